/*
 * Prepares a contest scene and keeps its item buttons in step with the save. Start resets the
 * shared state and launches a coroutine that sets up the wardrobe category by category: it gathers
 * the buttons, matches their locks with the save, attaches the click handlers and sets the icons.
 * One index ties an item's button, its lock entry and its sprite together, so the three orders
 * must agree. When the last category is done the progress is saved, the badges are shown and a
 * contest kept from before a reload is dressed again.
 */
#include "contest/ContestModeController.h"

#include "contest/ItemInfo.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/io/Prefs.h"
#include "platform/services/Audio.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/GameSlicing_SaveLoad.h"
#include "state/LoadOnce.h"
#include "state/PrefKeys.h"
#include "state/SaveData.h"

namespace {
// Item buttons switched on under their scroller, in hierarchy order. The
// scroller itself may be hidden at that moment (a category button hides them
// all), which must not leave the category empty for the rest of the contest.
std::vector<ItemInfo*> GatherItems(GameObject* scroller) {
    std::vector<ItemInfo*> out;
    for (ItemInfo* item : scroller->GetComponentsInChildren<ItemInfo>(true)) {
        bool on = item->enabled();
        // Climbs from the item to just below the scroller and stops at the first object switched
        // off. The scroller's own state is left out on purpose, so a hidden scroller still yields
        // its items.
        for (GameObject* o = item->gameObject(); on && o && o != scroller; o = o->parent()) on = o->activeSelf();
        if (on) out.push_back(item);
    }
    return out;
}
}  // namespace

// Only the address of the config is stored, so it must outlive the controller.
ContestModeController::ContestModeController(const ModeConfig& config) : config_(&config) {
    // Indexing alone creates an empty list for each category of the mode.
    for (const auto& row : config.categories) itemLists_[row.category];

    // Op registers the string, so a method renamed in C++ must keep its string here for lookups by
    // that name to go on working.
    Op("Indian_Game_InitializeValues", &ContestModeController::Indian_Game_InitializeValues);
    Op("Indian_Game_GetItemsInfo", &ContestModeController::Indian_Game_GetItemsInfo);
    Op("Indian_Game_SelectCategory", &ContestModeController::Indian_Game_SelectCategory);
    Op("Indian_Game_SelectItem", &ContestModeController::Indian_Game_SelectItem);
    Op("Indian_Game_DisableScroller", &ContestModeController::Indian_Game_DisableScroller);
    Op("Indian_Game_UnlockSingleItem", &ContestModeController::Indian_Game_UnlockSingleItem);
    Op("Indian_Game_CheckVideoStatus", &ContestModeController::Indian_Game_CheckVideoStatus);
    Op("Indian_Game_GetRewardedCoins", &ContestModeController::Indian_Game_GetRewardedCoins);
    Op("Indian_Game_GetDoubleRewarded", &ContestModeController::Indian_Game_GetDoubleRewarded);
    Op("Indian_Game_BackgroundFun", &ContestModeController::Indian_Game_BackgroundFun);
    Op("Indian_Game_SurpriseMe", &ContestModeController::Indian_Game_SurpriseMe);
    Op("Indian_Game_Undo", &ContestModeController::Indian_Game_Undo);
    Op("Indian_Game_Submit", &ContestModeController::Indian_Game_Submit);
    Op("Indian_Game_Judgement", &ContestModeController::Indian_Game_Judgement);
    Op("Indian_Game_DressupOpponent", &ContestModeController::Indian_Game_DressupOpponent);
    Op("Indian_Game_StartPlaying", &ContestModeController::Indian_Game_StartPlaying);
    Op("Indian_Game_ShowInitialValues", &ContestModeController::Indian_Game_ShowInitialValues);
    Op("Indian_Game_Back", &ContestModeController::Indian_Game_Back);
    Op("Indian_Game_Next", &ContestModeController::Indian_Game_Next);
    Op("wait1", &ContestModeController::wait1);
    Op("wait2", &ContestModeController::wait2);
    Op("Indian_Game_Preview", &ContestModeController::Indian_Game_Preview);
    Op("Indian_Game_Restyle", &ContestModeController::Indian_Game_Restyle);
    Op("Indian_Game_TakeScreenShot", &ContestModeController::Indian_Game_TakeScreenShot);
    Op("TakeScreenShotNow", &ContestModeController::TakeScreenShotNow);
    Op("DownloadImage", &ContestModeController::DownloadImage);
    Op("PictureSaved", &ContestModeController::PictureSaved);
    Op("Indian_Game_Share", &ContestModeController::Indian_Game_Share);
}

// A category the mode lacks gives a shared empty list, so callers can loop over the result without
// a check and the lookup adds no entry.
const ContestModeController::ItemList& ContestModeController::Items(Category c) const {
    static const ItemList kNone;
    auto it = itemLists_.find(c);
    return it == itemLists_.end() ? kNone : it->second;
}

void ContestModeController::Start() {
    int avatar = PlayerPrefs::GetInt(PrefKeys::kOpponentAvatar);
    if (avatar >= 0 && avatar < static_cast<int>(opponentAvatars.size()) && opponentAvatars[avatar]) {
        if (Image* picture = uIElements.opponentAvatar_2.get()) picture->sprite = opponentAvatars[avatar];
    } else {
        // The picker stores an index into its own avatars; a stale one keeps the scene's picture.
        Log::Warning("OpponentAvatar " + std::to_string(avatar) + " is not one of the " +
                     std::to_string(opponentAvatars.size()) + " avatars; keeping the scene's picture");
    }

    // Time scale and listener settings reach beyond this controller, so they are set outright; a
    // pause left on by an earlier scene would otherwise carry into the contest.
    Time::SetTimeScale(1);
    AudioListener::SetPause(false);
    AudioListener::SetVolume(1);
    LoadOnce::Apply();

    ShowCoins();
    // These count before anything is picked: lips, hair and eyes at 1 already make the makeup
    // round (1 + 1 + 1) * 100 / 30 = 10.
    lipsRank = necklaceRank = longDressRank = MathPattiRank = hairsRank = eyesRank = 1;
    selectedItem = 1;
    ShowUndoState();
    ShowSelection();
    StartCoroutine(Indian_Game_InitializeValues());
    Input::SetMultiTouchEnabled(false);
    // Back after a reload: the contest goes on at once, and the look comes back once set up.
    if (TakeKeptProgress()) {
        // Must come before Indian_Game_StartPlaying, whose KeepProgress would otherwise replace
        // the stored look with the still undressed one. Indian_Game_InitializeValues reads the
        // flag only after its last category.
        resuming_ = true;
        Indian_Game_StartPlaying();
    }
}

// However the contest ends (a result, a way out, the pause panel's Leave), it is not come back to.
void ContestModeController::OnDestroy() { ForgetProgress(); }

// Setting up one category per step, with a wait after each, spreads the work over time instead of
// doing it all in one frame.
Routine ContestModeController::Indian_Game_InitializeValues() {
    for (Category c : config_->SetupOrder()) {
        SetupCategory(c);
        co_await WaitForSeconds(kSetupStepWait);
    }
    // Categories the mode keeps no step for are set up with the final step.
    for (Category c : config_->Unstepped()) SetupCategory(c);
    // Saved after the last category, because setting up may have added entries to the save's lock
    // lists.
    GameSlicing_SaveLoad::SaveProgress();
    Indian_Game_GetItemsInfo();
    ShowSelection();
    // Comes last, since a kept item is worn only if its sprite exists and its lock, settled above,
    // is open.
    if (resuming_) ResumeKept();
}

// Call once per category: the items are appended to the list and each button gains a listener, so
// a second call would double both.
void ContestModeController::SetupCategory(Category c) {
    ItemList& list = List(c);
    if (GameObject* scroller = uIElements.Scroller(c))
        for (ItemInfo* item : GatherItems(scroller)) list.emplace_back(item);
    // The pointer leads into the save itself, so entries added during setup land in the record
    // that is saved later.
    if (std::vector<bool>* locks = config_->LockListOf(SaveData::Instance(), c)) {
        Indian_Game_SetupItemData(*locks, list);
    } else {
        // No lock list in the mode's record: the category is designed open and
        // its state is kept nowhere, so the save file's layout stays as it is.
        std::vector<bool> open(list.size(), false);
        Indian_Game_SetupItemData(open, list);
    }
    Indian_Game_SetItemIcon(list, Sprites(c));
}

void ContestModeController::Indian_Game_SetupItemData(std::vector<bool>& unlockItems, ItemList& _ItemsInfo) {
    // With no items found, the saved locks stay untouched.
    if (_ItemsInfo.empty()) return;
    // Items beyond the saved list take the lock state set in the scene: with 5 saved entries and 7
    // items, entries 5 and 6 are added from the items. A longer saved list is not cut.
    for (size_t i = unlockItems.size(); i < _ItemsInfo.size(); ++i)
        unlockItems.push_back(_ItemsInfo[i] ? _ItemsInfo[i]->isLocked : false);
    // From here the save decides: an item unlocked earlier opens even if the scene marks it
    // locked.
    for (size_t i = 0; i < _ItemsInfo.size(); ++i)
        if (_ItemsInfo[i]) _ItemsInfo[i]->isLocked = unlockItems[i];

    Ref<ContestModeController> self(this);
    for (size_t i = 0; i < _ItemsInfo.size(); ++i) {
        ItemInfo* item = _ItemsInfo[i].get();
        Button* button = item ? item->itemBtn.get() : nullptr;
        if (!button) continue;
        int index = static_cast<int>(i);
        // The index is captured by value, so each button keeps its own position. selectedIndex is
        // set before Indian_Game_SelectItem runs, so code called from there already sees the new
        // choice.
        button->AddListener([self, index] {
            ContestModeController* c = self.get();
            if (!c) return;
            c->selectedIndex = index;
            c->Indian_Game_SelectItem(index);
            if (AudioSource* sfx = c->itemSelectSfx.get()) sfx->Play();
        });
    }
}

void ContestModeController::Indian_Game_SetItemIcon(const ItemList& refList, const SpriteArray& btnIcons) {
    // Stops at the shorter of the two lists; items past the last sprite, or with a null sprite,
    // keep the icon they have.
    for (size_t i = 0; i < refList.size() && i < btnIcons.size(); ++i) {
        ItemInfo* item = refList[i].get();
        if (item && btnIcons[i] && item->itemIcon) item->itemIcon->sprite = btnIcons[i];
    }
}

void ContestModeController::Indian_Game_GetItemsInfo() {
    if (const CategoryRow* row = Current()) Indian_Game_SetItemsInfo(List(row->category));
}

// Shows at most one badge per item whose state it recognises, by precedence: video, then coins,
// then rewarded. An item flagged for both video and coins shows only the video badge; a locked
// item with none of the flags keeps its badges as they stand.
void ContestModeController::Indian_Game_SetItemsInfo(const ItemList& _ItemInfo) {
    auto show = [](const Ref<GameObject>& badge, bool on) {
        if (GameObject* o = badge.get()) o->SetActive(on);
    };
    for (const auto& ref : _ItemInfo) {
        ItemInfo* item = ref.get();
        if (!item) continue;
        if (!item->isLocked) {
            show(item->videoBtn, false);
            show(item->coinSlot, false);
            show(item->RewardedSlot, false);
        } else if (item->videoUnlock) {
            show(item->videoBtn, true);
            show(item->coinSlot, false);
            show(item->RewardedSlot, false);
        } else if (item->coinsUnlock) {
            show(item->videoBtn, false);
            show(item->coinSlot, true);
            show(item->RewardedSlot, false);
            if (item->unlockCoins) item->unlockCoins->text = std::to_string(item->requiredCoins);
        } else if (item->RewardedUnlock) {
            show(item->videoBtn, false);
            show(item->coinSlot, false);
            show(item->RewardedSlot, true);
            // Two members differ only in the case of their first letter: RewardedCoins is the
            // label, rewardedCoins the number shown on it.
            if (item->RewardedCoins) item->RewardedCoins->text = std::to_string(item->rewardedCoins);
        }
    }
}

// The label gets a text copy of the balance, so it keeps the old number after a change until this
// is called again.
void ContestModeController::ShowCoins() {
    if (Text* t = uIElements.totalCoins.get()) t->text = std::to_string(SaveData::Instance().Coins);
}
