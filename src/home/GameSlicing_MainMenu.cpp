/*
 * Runs the home room and the menu around it. The furnishing handlers do not touch the pictures:
 * they write flags and choice numbers to the preferences, and ShowRoom, called on each update,
 * turns those into what is on show. Stars are spent from the save record, which is kept apart from
 * those preferences. Loading bars run as coroutines that advance one step per frame, and links are
 * opened by their configuration key.
 */
#include "home/GameSlicing_MainMenu.h"

#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/io/Application.h"
#include "platform/io/Config.h"
#include "platform/io/Prefs.h"
#include "platform/services/Adverts.h"
#include "platform/ui/Animator.h"
#include "platform/ui/SceneHelpers.h"
#include "state/AudioSettings.h"
#include "state/GameSlicing_SaveLoad.h"
#include "state/LoadOnce.h"
#include "state/PrefKeys.h"
#include "state/SafeMath.h"
#include "state/SaveData.h"
#include "state/Scenes.h"

namespace {
constexpr float kStarTaskSeconds = 2;
constexpr float kShortLoadSeconds = 2;
constexpr Vec3 kModelArrived{-50, -150, 0};
constexpr Vec3 kModelByTheBed{300, -300, 0};
constexpr Vec3 kModelScale{0.6f, 0.6f, 0.6f};

// Sets position and scale outright instead of adding to them, so calling it again on every frame
// gives the same result.
void PlaceModel(GameObject* model, Vec3 at) {
    if (!model) return;
    model->transform.localPosition = at;
    model->transform.localScale = kModelScale;
}
}  // namespace

GameSlicing_MainMenu::GameSlicing_MainMenu() {
    Op("check_Star", &GameSlicing_MainMenu::check_Star);
    Op("Clean_Room", &GameSlicing_MainMenu::Clean_Room);
    Op("BedPlayerPref", &GameSlicing_MainMenu::BedPlayerPref);
    Op("RugsPlayerPref", &GameSlicing_MainMenu::RugsPlayerPref);
    Op("windowsPlayerPref", &GameSlicing_MainMenu::windowsPlayerPref);
    Op("wallDecPlayerPref", &GameSlicing_MainMenu::wallDecPlayerPref);
    Op("wallsPlayerPref", &GameSlicing_MainMenu::wallsPlayerPref);
    Op("curtainPlayerPref", &GameSlicing_MainMenu::curtainPlayerPref);
    Op("sofaPlayerPref", &GameSlicing_MainMenu::sofaPlayerPref);
    Op("ManageBed", &GameSlicing_MainMenu::ManageBed);
    Op("ManageRugs", &GameSlicing_MainMenu::ManageRugs);
    Op("ManageWall", &GameSlicing_MainMenu::ManageWall);
    Op("ManageWallDec", &GameSlicing_MainMenu::ManageWallDec);
    Op("ManageWindows", &GameSlicing_MainMenu::ManageWindows);
    Op("ManageSofa", &GameSlicing_MainMenu::ManageSofa);
    Op("ManageCurtain", &GameSlicing_MainMenu::ManageCurtain);
    Op("PlayBtn", &GameSlicing_MainMenu::PlayBtn);
    Op("Loading", &GameSlicing_MainMenu::Loading);
    Op("RateUs", &GameSlicing_MainMenu::RateUs);
    Op("MoreFunBtn", &GameSlicing_MainMenu::MoreFunBtn);
    Op("privacy", &GameSlicing_MainMenu::privacy);
    Op("Exit", &GameSlicing_MainMenu::Exit);
    Op("ResetSaveData", &GameSlicing_MainMenu::ResetSaveData);
}

GameSlicing_MainMenu::~GameSlicing_MainMenu() = default;

void GameSlicing_MainMenu::Start() {
    *instance = this;
    // Time scale, audio pause and volume are global settings, so values left behind by the scene
    // before would still hold in the menu.
    Time::SetTimeScale(1);
    AudioListener::SetPause(false);
    AudioListener::SetVolume(1);
    LoadOnce::Apply();
    Input::SetMultiTouchEnabled(false);
    Adverts::Instance().ShowBanner();
}

void GameSlicing_MainMenu::Update() { ShowRoom(); }

// The room is rebuilt from the keys on every frame: each furnished category shows
// its stored choice alone, and the bed step comes after the arrival so the model
// ends up by the bed.
void GameSlicing_MainMenu::ShowRoom() {
    MainMenu_UI& ui = menu_UI;
    // The flag only hides the dirty room; nothing in this method shows it again.
    if (PlayerPrefs::GetInt(PrefKeys::kRoomClean) == 1) Show(ui.dirtyRoom, false);
    if (PlayerPrefs::GetInt(PrefKeys::kModelArrive) == 1) {
        // An Animator left running could overwrite the placement made just below if it drives the
        // model.
        if (GameObject* arrival = ui.ModelandPrompt.get())
            if (auto* animator = arrival->GetComponent<Animator>()) animator->SetEnabled(false);
        if (GameObject* model = ui.model.get()) {
            PlaceModel(model, kModelArrived);
            if (model->transform.childCount() > 0) model->transform.GetChild(0)->SetActive(false);
        }
        Show(ui.taskBtn, true);
        Show(ui.newGameBtn, true);
    }
    // With both flags set, the model is put at (-50, -150) above and moved to (300, -300) here
    // within the same update, so only the second place is seen.
    if (PlayerPrefs::GetInt(PrefKeys::kBed) == 1) PlaceModel(ui.model.get(), kModelByTheBed);
    // The first argument is the category's own slot in reportedBadChoice_. Two categories sharing
    // a number would let the warning of one silence the other's.
    ShowChoice(0, PrefKeys::kBed, PrefKeys::kManageBed, ui.Beds);
    ShowChoice(1, PrefKeys::kRugs, PrefKeys::kManageRugs, ui.Rugs);
    ShowChoice(2, PrefKeys::kWindows, PrefKeys::kManageWindow, ui.Windows);
    ShowChoice(3, PrefKeys::kWalls, PrefKeys::kManageWalls, ui.Walls);
    ShowChoice(4, PrefKeys::kWallDec, PrefKeys::kManageWallDec, ui.Walldecoration);
    ShowChoice(5, PrefKeys::kSofa, PrefKeys::kManageSofa, ui.Sofas);
    ShowChoice(6, PrefKeys::kCurtains, PrefKeys::kManageCurtain, ui.Curtain);
}

// Leaves the pictures as the scene has them until the category's flag is 1. From then on the
// stored choice is an index into pictures, counted from 0.
void GameSlicing_MainMenu::ShowChoice(size_t category, const char* flagKey, const char* choiceKey,
                                      const std::vector<Ref<Image>>& pictures) {
    if (PlayerPrefs::GetInt(flagKey) != 1) return;
    int choice = PlayerPrefs::GetInt(choiceKey);
    // With 4 pictures, choices 0 to 3 are valid, and 4 or -1 is turned away before it can be used
    // as an index.
    if (choice < 0 || static_cast<size_t>(choice) >= pictures.size()) {
        // This runs on every update, so without the mark a single bad stored value would fill the
        // log with the same warning.
        if (!reportedBadChoice_[category]) {
            reportedBadChoice_[category] = true;
            Log::Warning(std::string("room: stored ") + choiceKey + " " + std::to_string(choice) + " has no picture (" +
                         std::to_string(pictures.size()) + " designs); showing none");
        }
        return;
    }
    // The choice just made replaces the one before it, so only it stands in the room.
    for (size_t i = 0; i < pictures.size(); ++i)
        if (Image* picture = pictures[i].get()) picture->gameObject()->SetActive(i == static_cast<size_t>(choice));
}

// Each successful call costs one star. With 1 star the count drops to 0 and the given panel opens;
// with 0 the notice shows, nothing is saved and the panel is left as it is.
void GameSlicing_MainMenu::check_Star(GameObject* panel) {
    Show(menu_UI.starSlot, true);
    SaveData& save = SaveData::Instance();
    if (save.Star < 1) {
        Show(menu_UI.notEnoughStarsPanel, true);
        return;
    }
    Show(menu_UI.starAnim, true);
    StartCoroutine(StarRoutine());
    // Saved at once, so quitting never hands the star back.
    save.Star = SaturatingSubtract(save.Star, 1);
    GameSlicing_SaveLoad::SaveProgress();
    if (panel) panel->SetActive(true);
}

// The two-second wait is inside the coroutine, so check_Star carries on to take the star and open
// the panel at the press, and TaskManager is hidden afterwards.
Routine GameSlicing_MainMenu::StarRoutine() {
    co_await WaitForSeconds(kStarTaskSeconds);
    Show(menu_UI.TaskManager, false);
}

// Only starts the animation. No key is written here, and it is kRoomClean being 1 that makes
// ShowRoom hide the dirty room.
void GameSlicing_MainMenu::Clean_Room() {
    GameObject* room = menu_UI.dirtyRoom.get();
    Animator* animator = room ? room->GetComponent<Animator>() : nullptr;
    if (!animator) {
        Log::Warning("room: the dirty room has no cleaning animation");
        return;
    }
    animator->SetEnabled(true);
}

// Each of these methods marks one category as furnished. The change appears at the next ShowRoom,
// and since they write only 1, pressing again does no harm and none of them takes furniture away.
void GameSlicing_MainMenu::BedPlayerPref() { PlayerPrefs::SetInt(PrefKeys::kBed, 1); }
void GameSlicing_MainMenu::RugsPlayerPref() { PlayerPrefs::SetInt(PrefKeys::kRugs, 1); }
void GameSlicing_MainMenu::windowsPlayerPref() { PlayerPrefs::SetInt(PrefKeys::kWindows, 1); }
void GameSlicing_MainMenu::wallDecPlayerPref() { PlayerPrefs::SetInt(PrefKeys::kWallDec, 1); }
void GameSlicing_MainMenu::wallsPlayerPref() { PlayerPrefs::SetInt(PrefKeys::kWalls, 1); }
void GameSlicing_MainMenu::curtainPlayerPref() { PlayerPrefs::SetInt(PrefKeys::kCurtains, 1); }
void GameSlicing_MainMenu::sofaPlayerPref() { PlayerPrefs::SetInt(PrefKeys::kSofa, 1); }

// These store the design's index unchecked; ShowChoice tests the range, because it has the list of
// pictures at hand. A choice stored for a category whose flag is not 1 stays unseen until that
// flag is set.
void GameSlicing_MainMenu::ManageBed(int i) { PlayerPrefs::SetInt(PrefKeys::kManageBed, i); }
void GameSlicing_MainMenu::ManageRugs(int i) { PlayerPrefs::SetInt(PrefKeys::kManageRugs, i); }
void GameSlicing_MainMenu::ManageWall(int i) { PlayerPrefs::SetInt(PrefKeys::kManageWalls, i); }
void GameSlicing_MainMenu::ManageWallDec(int i) { PlayerPrefs::SetInt(PrefKeys::kManageWallDec, i); }
void GameSlicing_MainMenu::ManageWindows(int i) { PlayerPrefs::SetInt(PrefKeys::kManageWindow, i); }
void GameSlicing_MainMenu::ManageSofa(int i) { PlayerPrefs::SetInt(PrefKeys::kManageSofa, i); }
void GameSlicing_MainMenu::ManageCurtain(int i) { PlayerPrefs::SetInt(PrefKeys::kManageCurtain, i); }

void GameSlicing_MainMenu::PlayBtn() { StartCoroutine(PlayLoading()); }

Routine GameSlicing_MainMenu::PlayLoading() {
    Show(menu_UI.uiPanel, false);
    if (Image* bar = menu_UI.fillBar.get()) bar->fillAmount = 0;
    Show(menu_UI.LoadingPanel, true);
    while (true) {
        // Fetched again after each wait, because the bar may have gone by the time the coroutine
        // resumes. Without a bar the loop ends at once and the scene loads directly.
        Image* bar = menu_UI.fillBar.get();
        if (!bar || bar->fillAmount >= 1) break;
        // The fill itself is the progress count, so the time taken does not depend on the frame
        // rate. With a loadTime of 4, a frame of 0.02 seconds adds 0.005, and about 200 such
        // frames fill the bar.
        bar->fillAmount += Time::deltaTime() / loadTime;
        co_await NextFrame();
    }
    SceneManager::LoadScene(std::string(SceneName(Scenes::MyLevelSelection)));
}

// The scene is asked for right after the coroutine has been started, so the bar does not hold the
// load back as it does in PlayLoading.
void GameSlicing_MainMenu::Loading(const std::string& sceneName) {
    StartCoroutine(ShortLoading());
    SceneManager::LoadScene(sceneName);
}

Routine GameSlicing_MainMenu::ShortLoading() {
    Show(menu_UI.LoadingPanel, true);
    // No frame passes between showing the panel and emptying the bar, so a fill left from an
    // earlier load is not drawn.
    if (Image* bar = menu_UI.fillBar.get()) bar->fillAmount = 0;
    while (true) {
        Image* bar = menu_UI.fillBar.get();
        if (!bar || bar->fillAmount >= 1) break;
        // Half a second adds a quarter, as the whole bar stands for kShortLoadSeconds.
        bar->fillAmount += Time::deltaTime() / kShortLoadSeconds;
        co_await NextFrame();
    }
}

// An empty address counts as not configured: the key is logged, so the missing setting can be
// found, and nothing is opened.
void GameSlicing_MainMenu::OpenLink(const char* configKey) {
    std::string url = Config::Get(configKey);
    if (url.empty()) {
        Log::Warning(std::string("no link configured for ") + configKey);
        return;
    }
    Application::OpenURL(url);
}

// The configured store address already names this game's package.
void GameSlicing_MainMenu::RateUs() { OpenLink("links.storePage"); }
void GameSlicing_MainMenu::MoreFunBtn() { OpenLink("links.developerPage"); }
void GameSlicing_MainMenu::privacy() { OpenLink("links.privacyPolicy"); }
void GameSlicing_MainMenu::Exit() { Application::Quit(); }

// Back to a fresh start; the room's keys live outside the save file and stay.
void GameSlicing_MainMenu::ResetSaveData() {
    GameSlicing_SaveLoad::ResetSaveData();
    // Comes after the reset so that sound and music follow the default switches and not the ones
    // just discarded.
    ApplyAudioSettings();
    Log::Info("save data reset to its defaults");
}
