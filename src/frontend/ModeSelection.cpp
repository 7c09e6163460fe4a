/*
 * Takes the player from a press on a style to that style's scene. Setup fills out the save
 * record's lock list, copies the saved locks over the scene's and ties each style's button to its
 * index. A press then starts the loading bar, pays coins, or asks for a rewarded video whose
 * result comes back later through a callback. An unlock is written to both the panel's list and
 * the save record, since the screen reads the first and the next start reads the second. Update
 * does nothing until a style is accepted, then fills the bar and opens the scene.
 */
#include "frontend/ModeSelection.h"

#include "contest/ItemInfo.h"
#include "frontend/FillStep.h"
#include "frontend/ItemList.h"
#include "state/SceneStart.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/services/Adverts.h"
#include "platform/services/Audio.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/SceneHelpers.h"
#include "platform/ui/Text.h"
#include "state/GameManager.h"
#include "state/GameSlicing_SaveLoad.h"
#include "state/SafeMath.h"
#include "state/SaveData.h"
#include "state/Scenes.h"

ModeSelection::ModeSelection() {
    Op("SelectItem", &ModeSelection::SelectItem);
    Op("GetPlayerInfo", &ModeSelection::GetPlayerInfo);
    Op("GetRewardedCoins", &ModeSelection::GetRewardedCoins);
    Op("CheckVideoStatus", &ModeSelection::CheckVideoStatus);
    Op("OnRewardedVideoComplete", &ModeSelection::OnRewardedVideoComplete);
    Op("BackBtn", &ModeSelection::BackBtn);
}

void ModeSelection::Start() {
    StartScreen();
    ShowCoins();
    SetUp();
    GetPlayerInfo();
}

// The styles come from the ItemList component on the mode panel. Without one a warning is logged
// and no button is bound here, and the other methods test modeList before they use it.
void ModeSelection::SetUp() {
    if (GameObject* panel = uIElements.modePanel.get()) modeList = panel->GetComponent<ItemList>();
    if (ItemList* list = modeList.get()) {
        auto& styles = list->itemValues;
        auto& players = SaveData::Instance().Players;
        // Adds just the entries the save record lacks, each with the scene's lock value for its
        // own index. With 1 saved entry and 3 styles, entries 1 and 2 are made from styles 1 and
        // 2, and entry 0 keeps what was saved.
        while (players.size() < styles.size()) {
            PlayerProps entry;
            entry.isLocked = styles[players.size()].isLocked;
            players.push_back(entry);
        }
        for (size_t i = 0; i < styles.size(); ++i) {
            styles[i].isLocked = players[i].isLocked;
            ItemInfo* info = styles[i].itemInfo.get();
            Button* button = info ? info->itemBtn.get() : nullptr;
            if (!button) continue;
            // The listener looks the object up through a Ref at each press instead of holding a
            // bare pointer, so a press that finds nothing behind it is dropped. The index is
            // captured by value because i changes as the loop goes on.
            Ref<ModeSelection> self(this);
            int index = static_cast<int>(i);
            button->AddListener([self, index] {
                if (ModeSelection* s = self.get()) s->SelectItem(index);
            });
        }
    } else {
        Log::Warning("style selection has no style list on its mode panel");
    }
    GameSlicing_SaveLoad::SaveProgress();
}

void ModeSelection::SelectItem(int selectedIndex) {
    if (loadNow) return;
    Play(soundProps.selectionBtnSFX);
    // Set before the branches because CheckVideoStatus takes no argument: when the video ends, the
    // payout is worked out from rewardType and selectedMode alone.
    rewardType = RewardType::SelectionItem;
    ItemList* list = modeList.get();
    if (list && selectedIndex >= 0 && selectedIndex < static_cast<int>(list->itemValues.size())) {
        // Stored only past the loading guard: a press during loading must not change the scene that opens.
        selectedMode = selectedIndex;
        ItemValues& style = list->itemValues[selectedIndex];
        SaveData& save = SaveData::Instance();
        if (!style.LockedForReal()) {
            GameManager::Instance().selectedPlayer = selectedIndex;
            // Update adds to progress_ and copies it into the bar, so both restart here. After a
            // load that failed, progress_ is still at 1 or more and the next load would otherwise
            // finish on its first frame.
            progress_ = 0;
            if (Image* bar = uIElements.fillBar.get()) bar->fillAmount = 0;
            Show(uIElements.loadingPanel, true);
            Show(uIElements.modePanel, false);
            loadNow = true;
        } else if (!style.videoUnlock) {
            // A style that is locked for real and has no video must have coinsUnlock set, so the
            // price applies. With a price of 500, a player holding 500 coins gets the style, while
            // 499 brings up the notice and spends nothing.
            if (save.Coins >= style.requiredCoins) {
                style.isLocked = false;
                if (selectedIndex < static_cast<int>(save.Players.size())) save.Players[selectedIndex].isLocked = false;
                save.Coins = SaturatingSubtract(save.Coins, style.requiredCoins);
                // Saved once the lock and the coins have both changed, so the stored record does
                // not hold the payment without the style.
                GameSlicing_SaveLoad::SaveProgress();
                GetPlayerInfo();
                Play(soundProps.purchaseSFX);
            } else {
                Show(uIElements.notEnoughPanel, true);
            }
        } else {
            // Opened the way the contest opens its video items: the video starts from the press.
            CheckVideoStatus();
        }
    }
    ShowCoins();
}

// Redraws each style's badge from its current lock state, so it has to run again after every
// unlock. Video goes before coins, in the same order SelectItem tests them: a locked style with
// both ways set shows the video button and no price. An open style shows neither.
void ModeSelection::GetPlayerInfo() {
    ItemList* list = modeList.get();
    if (!list) return;
    for (ItemValues& style : list->itemValues) {
        ItemInfo* info = style.itemInfo.get();
        if (!info) continue;
        bool locked = style.LockedForReal();
        bool video = locked && style.videoUnlock;
        bool coinsPrice = locked && !style.videoUnlock;
        Show(info->videoBtn, video);
        Show(info->coinSlot, coinsPrice);
        if (coinsPrice)
            if (Text* price = info->unlockCoins.get()) price->text = std::to_string(style.requiredCoins);
    }
}

void ModeSelection::GetRewardedCoins() {
    rewardType = RewardType::Coins;
    CheckVideoStatus();
}

void ModeSelection::CheckVideoStatus() {
    if (videoShowing_) return;
    IAdverts& adverts = Adverts::Instance();
    if (!adverts.IsRewardedVideoReady()) {
        Show(uIElements.noVideoPanel, true);
        return;
    }
    // Raised before the call, so that a callback arriving at once would still be the one to clear
    // it.
    videoShowing_ = true;
    Ref<ModeSelection> self(this);
    adverts.ShowRewardedVideo([self](bool watched) {
        if (ModeSelection* s = self.get()) s->OnVideoClosed(watched);
    });
}

void ModeSelection::OnVideoClosed(bool watched) {
    videoShowing_ = false;
    // A video closed early pays nothing; the reward stays pending for the next try.
    if (watched) OnRewardedVideoComplete();
}

// Pays by rewardType and then resets it to none, so a repeated call without a new request changes
// neither coins nor locks. The lock is cleared before GetPlayerInfo runs, or the video button
// would stay on the opened style.
void ModeSelection::OnRewardedVideoComplete() {
    SaveData& save = SaveData::Instance();
    if (rewardType == RewardType::Coins) {
        save.Coins = SaturatingAdd(save.Coins, kVideoCoins);
        ShowCoins();
    } else if (rewardType == RewardType::SelectionItem) {
        ItemList* list = modeList.get();
        if (list && selectedMode >= 0 && selectedMode < static_cast<int>(list->itemValues.size()))
            list->itemValues[selectedMode].isLocked = false;
        if (selectedMode >= 0 && selectedMode < static_cast<int>(save.Players.size()))
            save.Players[selectedMode].isLocked = false;
    }
    GameSlicing_SaveLoad::SaveProgress();
    rewardType = RewardType::none;
    Play(soundProps.purchaseSFX);
    GetPlayerInfo();
}

void ModeSelection::BackBtn() {
    if (loadNow) return;
    SceneManager::LoadScene(std::string(SceneName(Scenes::MyMainMenu)));
}

void ModeSelection::Update() {
    if (!loadNow) return;
    progress_ += FillStep(Time::deltaTime(), loadTime);
    // The last step can carry progress_ past the end, so the bar is capped: 0.98 plus a step of
    // 0.05 gives 1.03 and is drawn as 1.
    if (Image* bar = uIElements.fillBar.get()) bar->fillAmount = progress_ < 1 ? progress_ : 1;
    if (progress_ < 1) return;
    // Cleared first, so the scene is asked for once, and so that presses and Back work again if
    // the scene turns out not to exist.
    loadNow = false;
    OpenSelectedStyle();
}

void ModeSelection::OpenSelectedStyle() {
    Scenes target;
    switch (selectedMode) {
        case 0: target = Scenes::FashionStyle; break;
        case 1: target = Scenes::IndianStyle; break;
        case 2: target = Scenes::RedCarpetStyle; break;
        default: return;
    }
    std::string name(SceneName(target));
    if (!SceneManager::Exists(name)) {
        // Back to the choice rather than a loading screen that never ends.
        Log::Error("style scene " + name + " is not in this build");
        Show(uIElements.loadingPanel, false);
        Show(uIElements.modePanel, true);
        return;
    }
    if (target == Scenes::RedCarpetStyle) SceneManager::LoadScene(name);
    else SceneManager::LoadSceneAsync(name);
}

void ModeSelection::ShowCoins() {
    if (Text* t = uIElements.totalCoins.get()) t->text = std::to_string(SaveData::Instance().Coins);
}
