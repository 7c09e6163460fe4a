/*
 * Slides a row of cards by index and opens the scene that belongs to the chosen one. Start builds
 * mRS_Managers from the cards that exist, Slide moves two of them and stores the new index as the
 * session's selected player, and SelectItem turns its argument into a scene through SceneOf.
 * SelectItem, Menu and ChooseModel share LoadAfterBar and check loading_ first, while Back_fun
 * loads the menu at once without the bar.
 */
#include "levels/GameSlicing_LevelSelection.h"

#include "effects/Mover.h"
#include "levels/LevelUi.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "state/GameManager.h"
#include "state/LoadOnce.h"
#include "state/Scenes.h"

std::string GameSlicing_LevelSelection::SceneOf(LoadLevel level) {
    switch (level) {
        case LoadLevel::QueenDressUpModeOne: return "QueenDressUpModeOne";
        case LoadLevel::PartyNightModeTwo: return "PartyNightModeTwo";
        case LoadLevel::BeachDressupModeThree: return "BeachDressupModeThree";
        case LoadLevel::WeddingDressUpModeFour: return "WeddingDressUpModeFour";
    }
    // Reached only by a value outside the enum, which then opens the first card's scene.
    return "QueenDressUpModeOne";
}

GameSlicing_LevelSelection::GameSlicing_LevelSelection() {
    Op("SelectItem", &GameSlicing_LevelSelection::SelectItem);
    Op("RightSeletionBtn", &GameSlicing_LevelSelection::RightSeletionBtn);
    Op("LeftSelectionBtn", &GameSlicing_LevelSelection::LeftSelectionBtn);
    Op("Menu", &GameSlicing_LevelSelection::Menu);
    Op("Back_fun", &GameSlicing_LevelSelection::Back_fun);
    Op("ChooseModel", &GameSlicing_LevelSelection::ChooseModel);
}

void GameSlicing_LevelSelection::Start() {
    Time::SetTimeScale(1);
    AudioListener::SetPause(false);
    AudioListener::SetVolume(1);
    LoadOnce::Apply();
    // Cleared first so a second Start would not list the cards twice. Gaps close up: if the second
    // of four cards is missing, index 1 here is the third entry of modesInfo.
    mRS_Managers.clear();
    for (auto& card : modesInfo)
        if (card) mRS_Managers.push_back(card);
    if (mRS_Managers.size() != modesInfo.size())
        Log::Warning("level carousel: " + std::to_string(modesInfo.size() - mRS_Managers.size()) +
                     " card(s) missing; sliding over the others");
}

void GameSlicing_LevelSelection::RightSeletionBtn() { Slide(+1); }
void GameSlicing_LevelSelection::LeftSelectionBtn() { Slide(-1); }

// The centred card leaves on the far side and the next one comes in from the near side.
void GameSlicing_LevelSelection::Slide(int direction) {
    // Wraps over the cards that are really there, so a missing card never gets indexed.
    const int count = static_cast<int>(mRS_Managers.size());
    if (count == 0) {
        Log::Warning("level carousel has no cards to slide");
        return;
    }
    selectedIndex = LevelUi::CheckedIndex(selectedIndex, mRS_Managers.size(), "carousel card");
    const float out = direction > 0 ? -kOffstageX : kOffstageX;
    if (Mover* leaving = mRS_Managers[selectedIndex].get()) leaving->MoveTo({out, kCardY, 0}, kSlideSeconds);
    // Adding count keeps the remainder from going negative. With 4 cards, a step left from 0 gives
    // (0 - 1 + 4) % 4 = 3, and a step right from 3 gives 0.
    selectedIndex = (selectedIndex + direction + count) % count;
    if (Mover* arriving = mRS_Managers[selectedIndex].get()) {
        // Earlier slides may have parked this card on either side, so it is placed before it
        // moves: at x 1300 for a step right, at -1300 for a step left.
        arriving->gameObject()->transform.localPosition = {-out, kCardY, 0};
        arriving->MoveTo({0, kCardY, 0}, kSlideSeconds);
    }
    GameManager::Instance().selectedPlayer = selectedIndex;
}

void GameSlicing_LevelSelection::SelectItem(int index) {
    if (loading_) return;  // one bar at a time; a second tap must not queue a second scene
    // The bound is the number of enum members, not of cards present, which keeps the cast to
    // LoadLevel below valid.
    index = LevelUi::CheckedIndex(index, kLoadLevelCount, "carousel card");
    // The card's model is the one its level shows, whichever card a slide last centred
    // in an earlier visit (the carousel always opens on its first card).
    GameManager::Instance().selectedPlayer = index;
    Show(loadingPanel, true);
    StartCoroutine(LoadAfterBar(SceneOf(static_cast<LoadLevel>(index)), kLoadSeconds));
    Play(selectionSFX);
}

void GameSlicing_LevelSelection::Menu() {
    if (loading_) return;
    StartCoroutine(LoadAfterBar(std::string(SceneName(Scenes::MyMainMenu)), kLoadSeconds));
}

void GameSlicing_LevelSelection::ChooseModel() {
    if (loading_) return;
    StartCoroutine(LoadAfterBar(std::string(SceneName(Scenes::MyPlayerSelection)), kLoadSeconds));
}

void GameSlicing_LevelSelection::Back_fun() { SceneManager::LoadScene(std::string(SceneName(Scenes::MyMainMenu))); }

Routine GameSlicing_LevelSelection::LoadAfterBar(std::string sceneName, float delay) {
    // Nothing in this class clears the flag, so once a load has begun, later choices that check it
    // are ignored.
    loading_ = true;
    float fill = 0;
    LevelUi::SetFill(fillBar, fill);
    while (fill < 1) {
        // With a delay of 4 seconds, a frame of 0.02 seconds adds 0.005, about 200 frames in all.
        // A delay of 0 or less fills the bar in one step and avoids the division.
        fill += delay > 0 ? Time::deltaTime() / delay : 1;
        LevelUi::SetFill(fillBar, fill);
        if (fill >= 1) break;
        co_await NextFrame();
    }
    SceneManager::LoadScene(sceneName);
}
