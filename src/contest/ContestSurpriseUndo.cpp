// A surprise look from the unlocked items, and taking wears back one step at a time.
#include "contest/ContestModeController.h"
#include "contest/ItemInfo.h"
#include "platform/core/Random.h"
#include "platform/services/Audio.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

void ContestModeController::Indian_Game_SurpriseMe() {
    if (submitted) return;
    // Each category as if its item were tapped; then the category on show is
    // the one the player left, so her next tap lands where she sees it.
    const int shownCategory = selectedItem, shownIndex = selectedIndex;
    const Ref<ItemInfo> shownItem = tempItem;
    bool picked = false;
    wearHistory_.emplace_back();
    surpriseStep_ = true;
    for (const CategoryRow& row : config_->categories) {
        const ItemList& list = List(row.category);
        std::vector<int> open;
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i] && !list[i]->isLocked) open.push_back(static_cast<int>(i));
        if (open.empty()) continue;  // locked items are neither chosen nor opened
        picked = true;
        selectedItem = row.value;
        selectedIndex = open[Random::Range(0, static_cast<int>(open.size()))];
        Indian_Game_SelectItem(selectedIndex);
    }
    surpriseStep_ = false;
    if (wearHistory_.back().empty()) wearHistory_.pop_back();
    selectedItem = shownCategory;
    selectedIndex = shownIndex;
    tempItem = shownItem;
    Indian_Game_GetItemsInfo();
    ShowSelection();
    ShowUndoState();
    if (!picked) {
        // Nothing was worn, so nothing counts towards the look.
        if (GameObject* notice = uIElements.nothingToWearPanel.get()) notice->SetActive(true);
        return;
    }
    if (AudioSource* sfx = itemSelectSfx.get()) sfx->Play();
}

void ContestModeController::Indian_Game_Undo() {
    // At the look the contest started with there is nothing to take back.
    if (submitted || wearHistory_.empty()) return;
    UndoStep step = std::move(wearHistory_.back());
    wearHistory_.pop_back();
    for (auto it = step.rbegin(); it != step.rend(); ++it) {
        if (it->rank) *it->rank = it->rankBefore;
        Image* image = it->layer.get();
        if (!image) continue;
        image->sprite = it->sprite;
        GameObject* layer = image->gameObject();
        if (layer->transform.childCount() > 0) layer->transform.GetChild(0)->SetActive(it->firstChildShown);
        layer->SetActive(it->shown);
    }
    ShowSelection();
    ++readyCount;  // taking back is a styling action too
    if (AudioSource* sfx = itemSelectSfx.get()) sfx->Play();
    ShowUndoState();
    KeepProgress();
}

void ContestModeController::RememberWear(Image* layer) {
    if (!surpriseStep_ || wearHistory_.empty()) wearHistory_.emplace_back();
    GameObject* o = layer->gameObject();
    WornLayer before;
    before.layer = layer;
    before.sprite = layer->sprite;
    before.shown = o->activeSelf();
    before.firstChildShown = o->transform.childCount() > 0 && o->transform.GetChild(0)->activeSelf();
    before.rank = RankOf(selectedItem);
    before.rankBefore = before.rank ? *before.rank : 0;
    wearHistory_.back().push_back(std::move(before));
    if (static_cast<int>(wearHistory_.size()) > kUndoSteps) wearHistory_.pop_front();
    ShowUndoState();
}

void ContestModeController::ShowUndoState() {
    Button* button = uIElements.undoButton.get();
    if (!button) return;
    button->interactable = CanUndo();
    if (Image* face = button->targetGraphic.get()) face->color.a = CanUndo() ? 1.0f : 0.4f;
}
