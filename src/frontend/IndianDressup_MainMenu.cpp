/*
 * Runs the menu's two guarded actions. Play swaps the menu for a loading panel and fills the bar
 * over loadTime before the next scene opens; reset goes from ResetSaveData, which only shows the
 * question, to ConfirmReset, which resets the record and refreshes what shows it. loading_ is the
 * shared gate: while it is set, PlayBtn, ResetSaveData and BackBtn do nothing.
 */
#include "frontend/IndianDressup_MainMenu.h"

#include "state/AudioSettings.h"
#include "frontend/CoinsAdder.h"
#include "frontend/FillStep.h"
#include "state/SceneStart.h"
#include "frontend/SettingsHandler.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/io/Application.h"
#include "platform/ui/Image.h"
#include "platform/ui/SceneHelpers.h"
#include "platform/ui/Text.h"
#include "state/GameSlicing_SaveLoad.h"
#include "state/SaveData.h"

IndianDressup_MainMenu::IndianDressup_MainMenu() {
    Op("PlayBtn", &IndianDressup_MainMenu::PlayBtn);
    Op("Exit", &IndianDressup_MainMenu::Exit);
    Op("ResetSaveData", &IndianDressup_MainMenu::ResetSaveData);
    Op("ConfirmReset", &IndianDressup_MainMenu::ConfirmReset);
    Op("CancelReset", &IndianDressup_MainMenu::CancelReset);
    Op("BackBtn", &IndianDressup_MainMenu::BackBtn);
    Op("RateUs", &IndianDressup_MainMenu::RateUs);
    Op("MoreFunBtn", &IndianDressup_MainMenu::MoreFunBtn);
    Op("PrivacyPolicy", &IndianDressup_MainMenu::PrivacyPolicy);
    Op("UpdateStatus", &IndianDressup_MainMenu::UpdateStatus);
}

void IndianDressup_MainMenu::Start() {
    StartScreen();
    Input::SetMultiTouchEnabled(false);
    if (Text* t = menu_UI.coinsText.get()) t->text = std::to_string(SaveData::Instance().Coins);
}

void IndianDressup_MainMenu::PlayBtn() {
    // A second press while the bar fills would race the first one on the same bar.
    if (loading_) return;
    loading_ = true;
    StartCoroutine(LoadScene());
}

Routine IndianDressup_MainMenu::LoadScene() {
    Show(menu_UI.uiPanel, false);
    float fill = 0;
    if (Image* bar = menu_UI.fillBar.get()) bar->fillAmount = 0;
    Show(menu_UI.loadingPanel, true);
    while (fill < 1) {
        // The bar runs on its own count, not on real loading progress: with loadTime at 4, a frame
        // of 0.02 s adds 0.005, so it takes about 200 frames.
        fill += FillStep(Time::deltaTime(), loadTime);
        if (Image* bar = menu_UI.fillBar.get()) bar->fillAmount = fill < 1 ? fill : 1;
        // Also waits after the last step, so the full bar is seen for a frame before the scene
        // changes.
        co_await NextFrame();
    }
    std::string next(SceneName(NextScene));
    if (next.empty() || !SceneManager::Exists(next)) {
        // Back to the menu rather than a loading screen that never ends.
        Log::Error("the dress-up menu's next scene \"" + next + "\" is not in this build");
        Show(menu_UI.loadingPanel, false);
        Show(menu_UI.uiPanel, true);
        // Only the failed path clears the flag, so that Play works again; once a scene load is
        // requested it stays set and further presses are ignored.
        loading_ = false;
        co_return;
    }
    SceneManager::LoadScene(next);
    co_await NextFrame();
}

void IndianDressup_MainMenu::Exit() { Application::Quit(); }

void IndianDressup_MainMenu::ResetSaveData() {
    if (loading_) return;
    // Without the panel the question can't be asked, and ConfirmReset would refuse as well.
    if (!menu_UI.resetPanel) {
        Log::Warning("reset refused: the menu has no confirmation panel");
        return;
    }
    Show(menu_UI.resetPanel, true);
}

void IndianDressup_MainMenu::ConfirmReset() {
    // This is bound as an operation of its own, so an open panel is what shows that the question
    // was asked.
    if (GameObject* panel = menu_UI.resetPanel.get(); !panel || !panel->activeInHierarchy()) {
        Log::Warning("reset refused: it was not confirmed on its panel");
        return;
    }
    GameSlicing_SaveLoad::ResetSaveData();
    Show(menu_UI.resetPanel, false);
    // Everything on screen that shows the record follows it back to the defaults;
    // a coin count in progress would go on showing the old balance.
    ApplyAudioSettings();
    // Must come after the reset: StopCount reads the balance from the record again and shows it.
    Engine::Instance().ForEachObject([](GameObject* o) {
        for (CoinsAdder* c : o->GetComponents<CoinsAdder>()) c->StopCount();
        for (SettingsHandler* s : o->GetComponents<SettingsHandler>()) s->ShowSavedState();
    });
    if (Text* t = menu_UI.coinsText.get()) t->text = std::to_string(SaveData::Instance().Coins);
}

void IndianDressup_MainMenu::CancelReset() { Show(menu_UI.resetPanel, false); }

void IndianDressup_MainMenu::BackBtn() {
    if (loading_) return;
    SceneManager::LoadScene(std::string(SceneName(Scenes::ModeSelection)));
}
