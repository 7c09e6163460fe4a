/*
 * Drives the model carousel around one index, playerCounter: the handlers change it or a lock
 * state and then call Refresh, which redraws the stats, price and buttons. Start first brings the
 * scene's lock flags into line with the save record, because Refresh reads only the scene's copy.
 * A purchase therefore writes both copies before saving. PlayLevel hands the index to GameManager
 * and loads the next scene behind a progress bar.
 */
#include "levels/GSF_PlayerSelection.h"

#include "levels/LevelUi.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "state/GameManager.h"
#include "state/GameSlicing_SaveLoad.h"
#include "state/LoadOnce.h"
#include "state/SafeMath.h"
#include "state/SaveData.h"

using namespace LevelUi;

GSF_PlayerSelection::GSF_PlayerSelection() {
    Op("RightSeletionBtn", &GSF_PlayerSelection::RightSeletionBtn);
    Op("LeftSelectionBtn", &GSF_PlayerSelection::LeftSelectionBtn);
    Op("ScrollSelect", &GSF_PlayerSelection::ScrollSelect);
    Op("BuyBtn", &GSF_PlayerSelection::BuyBtn);
    Op("BuyWithCoins", &GSF_PlayerSelection::BuyWithCoins);
    Op("CancelPopup", &GSF_PlayerSelection::CancelPopup);
    Op("PlayLevel", &GSF_PlayerSelection::PlayLevel);
    Op("BackBtn", &GSF_PlayerSelection::BackBtn);
}

void GSF_PlayerSelection::Start() {
    // Time scale and audio pause are global, not owned by this scene, so a pause left on elsewhere
    // would otherwise carry over.
    Time::SetTimeScale(1);
    AudioListener::SetPause(false);
    LoadOnce::Apply();
    Show(uIElements.leftBtn, false);
    SyncLocks();

    const SaveData& save = SaveData::Instance();
    if (!save.isMusic) SwitchOff(soundProps.bgMusic);
    if (!save.isSound) {
        SwitchOff(soundProps.defaultBtnSFX);
        SwitchOff(soundProps.nextBtnSFX);
        SwitchOff(soundProps.backBtnSFX);
        SwitchOff(soundProps.selectionBtnSFX);
        SwitchOff(soundProps.purchasingSFX);
    }
    playerCounter = 0;
    Refresh();
    ShowProfile();
}

// The save record wins for models it knows; the scene's lock state seeds the rest.
void GSF_PlayerSelection::SyncLocks() {
    auto& players = SaveData::Instance().Players;
    // The record is only ever lengthened. With 2 saved entries and 4 models, entries 2 and 3 are
    // seeded from the scene, then all four flags are copied back, so a model bought earlier stays
    // unlocked even if the scene marks it locked.
    while (players.size() < playerProps.size()) {
        PlayerProps entry;
        entry.isLocked = playerProps[players.size()].isLocked;
        players.push_back(entry);
    }
    for (size_t i = 0; i < playerProps.size(); ++i) playerProps[i].isLocked = players[i].isLocked;
    GameSlicing_SaveLoad::SaveProgress();
}

void GSF_PlayerSelection::ShowProfile() {
    const SaveData& save = SaveData::Instance();
    SetText(uIElements.profileName, save.ProfileName);
    // The list is tested for emptiness first because CheckedIndex falls back to 0, which is no
    // valid index in an empty list.
    if (Image* img = uIElements.profileImg.get(); img && !playerAvatars.empty())
        img->sprite = playerAvatars[CheckedIndex(save.SelectedAvatar, playerAvatars.size(), "SelectedAvatar")];
}

void GSF_PlayerSelection::Refresh() {
    const int coins = SaveData::Instance().Coins;
    SetText(uIElements.totalCoins, coins <= 0 ? "000" : std::to_string(coins));
    if (playerProps.empty()) {
        Log::Warning("player selection has no models to show");
        return;
    }
    playerCounter = CheckedIndex(playerCounter, playerProps.size(), "player on show");
    // All the other models are hidden, not just a neighbour, because ScrollSelect can jump any
    // distance and would otherwise leave two on screen.
    for (int i = 0; i <= lastIndex(); ++i)
        if (i != playerCounter) Show(playerProps[i].playerObject, false);

    const PlayerProperties& current = playerProps[playerCounter];
    // Stats are given out of 100 and a fill runs from 0 to 1, so a health of 75 fills 0.75 of the
    // bar.
    SetFill(playerStats.healthFill, current.playerHealth / 100.0f);
    SetFill(playerStats.damageFill, current.playerDamage / 100.0f);
    SetFill(playerStats.rangeFill, current.playerRange / 100.0f);
    Show(current.playerObject, true);

    GameObject* coinSlot = uIElements.buyingCoinSlot ? uIElements.buyingCoinSlot->gameObject() : nullptr;
    auto showButton = [](const Ref<Button>& b, bool visible) {
        if (Button* button = b.get()) button->gameObject()->SetActive(visible);
    };
    Text* note = uIElements.unlockNote.get();
    if (note) {
        note->text = current.isLocked ? current.unlockNote : "";
        note->gameObject()->SetActive(current.isLocked && !current.unlockNote.empty());
    }
    // The buy and next buttons exclude each other: an unlocked model can be played, a locked one
    // has to be bought first.
    if (!current.isLocked) {
        if (coinSlot) coinSlot->SetActive(false);
        showButton(uIElements.buyBtn, false);
        showButton(uIElements.nextBtn, true);
        return;
    }
    if (coinSlot) {
        if (current.unlockType == PlayerProperties::UnlockType::withCoins) coinSlot->SetActive(true);
        // The price text is looked for on the slot's first child; a slot without a child or
        // without a Text there is left as it is.
        if (coinSlot->transform.childCount() > 0)
            if (Text* price = coinSlot->transform.GetChild(0)->GetComponent<Text>())
                price->text = std::to_string(current.unlockCoins);
    }
    showButton(uIElements.buyBtn, true);
    showButton(uIElements.nextBtn, false);
}

void GSF_PlayerSelection::RightSeletionBtn() {
    Play(soundProps.selectionBtnSFX);
    // At the last model the step is skipped. With three models, a press at index 1 moves to 2,
    // redraws, and then hides the right arrow below. An empty list has a lastIndex of -1, so
    // nothing moves.
    if (playerCounter < lastIndex()) {
        Show(uIElements.leftBtn, true);
        ++playerCounter;
        Refresh();
    }
    if (playerCounter == lastIndex()) Show(uIElements.rightBtn, false);
    GameManager::Instance().selectedPlayer = playerCounter;
}

void GSF_PlayerSelection::LeftSelectionBtn() {
    Play(soundProps.selectionBtnSFX);
    if (playerCounter > 0) {
        Show(uIElements.rightBtn, true);
        --playerCounter;
        Refresh();
    }
    if (playerCounter == 0) Show(uIElements.leftBtn, false);
    GameManager::Instance().selectedPlayer = playerCounter;
}

void GSF_PlayerSelection::ScrollSelect(int selectIndex) {
    // An index outside the list becomes 0 before it is stored, so the session does not receive the
    // raw value.
    playerCounter = CheckedIndex(selectIndex, playerProps.size(), "ScrollSelect index");
    GameManager::Instance().selectedPlayer = playerCounter;
    Play(soundProps.selectionBtnSFX);
    Refresh();
}

// Only opens the popup with the price; no coins move until BuyWithCoins is called.
void GSF_PlayerSelection::BuyBtn() {
    Play(soundProps.defaultBtnSFX);
    if (HasCurrent()) SetText(uIElements.requiredCoins, std::to_string(playerProps[playerCounter].unlockCoins));
    Show(uIElements.buyingPopup, true);
}

void GSF_PlayerSelection::BuyWithCoins() {
    Play(soundProps.defaultBtnSFX);
    if (!HasCurrent()) return;
    PlayerProperties& current = playerProps[playerCounter];
    // Stops a repeated call from charging twice, since the first purchase has already cleared this
    // flag.
    if (!current.isLocked) {
        Log::Warning("model " + std::to_string(playerCounter) + " is already unlocked; nothing to buy");
        return;
    }
    SaveData& save = SaveData::Instance();
    // Nothing is changed before this test passes. With 500 coins and a price of 300, the balance
    // drops to 200 and the model unlocks; with a price of 600, only the notice appears and the
    // popup stays open.
    if (save.Coins < current.unlockCoins) {
        if (Text* notice = uIElements.notEnoughCoins.get()) notice->gameObject()->SetActive(true);
        return;
    }
    Play(soundProps.purchasingSFX);
    Show(uIElements.buyingPopup, false);
    save.Coins = SaturatingSubtract(save.Coins, current.unlockCoins);
    // The record has to change along with the scene's flag, because SyncLocks copies the record
    // over the scene on the next visit.
    if (static_cast<size_t>(playerCounter) < save.Players.size()) save.Players[playerCounter].isLocked = false;
    current.isLocked = false;
    GameSlicing_SaveLoad::SaveProgress();
    Refresh();
    // Must follow Refresh, which writes "000" for an empty balance; this replaces it with the
    // plain number.
    SetText(uIElements.totalCoins, std::to_string(save.Coins));
}

void GSF_PlayerSelection::CancelPopup() {
    Play(soundProps.defaultBtnSFX);
    // The notice is put away with the popup, so an earlier refusal does not show at the next
    // opening.
    if (Text* notice = uIElements.notEnoughCoins.get()) notice->gameObject()->SetActive(false);
    Show(uIElements.buyingPopup, false);
}

void GSF_PlayerSelection::PlayLevel() {
    GameManager& session = GameManager::Instance();
    session.SessionStatus = 1;
    // Stored here as well as in the arrow handlers, because Start resets playerCounter without
    // telling the session; a player who never browses would otherwise play with an older choice.
    session.selectedPlayer = playerCounter;
    session.selectedTexture = playerCounter;
    Show(uIElements.loadingPanel, true);
    StartCoroutine(LoadNextScene());
}

Routine GSF_PlayerSelection::LoadNextScene() {
    Play(soundProps.nextBtnSFX);
    auto load = SceneManager::LoadSceneAsync(std::string(SceneName(NextScene)));
    // The load runs in the background, so the bar can be redrawn once a frame. A progress of 0.45
    // reads as 45%, and from 0.9 upwards the bar is full.
    while (!load->isDone) {
        LoadReading reading = ReadProgress(load->progress);
        SetText(uIElements.loadProgressText, reading.text);
        SetFill(uIElements.loadingFillBar, reading.fill);
        co_await NextFrame();
    }
}

void GSF_PlayerSelection::BackBtn() {
    Play(soundProps.backBtnSFX);
    SceneManager::LoadScene(std::string(SceneName(PreviousScene)));
}
