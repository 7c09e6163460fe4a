/*
 * Decides at start whether to ask, by a stored number: 0 shows the dialog, anything else goes
 * straight on to the splash scene. Both answers hide the dialog and load that scene; only Yes
 * changes the stored number.
 */
#include "frontend/GSF_ConsentScript.h"

#include "state/SceneStart.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/io/Application.h"
#include "platform/io/Prefs.h"
#include "state/PrefKeys.h"

GSF_ConsentScript::GSF_ConsentScript() {
    Op("Yes", &GSF_ConsentScript::Yes);
    Op("No", &GSF_ConsentScript::No);
    Op("openPrivacyPolicy", &GSF_ConsentScript::openPrivacyPolicy);
    Op("openTermPolicy", &GSF_ConsentScript::openTermPolicy);
}

void GSF_ConsentScript::Start() {
    StartScreen();
    if (!PlayerPrefs::HasKey(PrefKeys::kIsFirstTime)) PlayerPrefs::SetInt(PrefKeys::kIsFirstTime, 0);
    if (PlayerPrefs::GetInt(PrefKeys::kIsFirstTime) == 0) ShowDialog(true);
    else No();
}

void GSF_ConsentScript::Yes() {
    // The store writes itself on every change, so the consent is on disk before the scene moves on.
    PlayerPrefs::SetInt(PrefKeys::kIsFirstTime, 1);
    SceneManager::LoadScene(SplashScreen);
    ShowDialog(false);
}

// Start calls this too for a player who has already accepted. It writes nothing, so a stored 1
// stays 1, while after a refusal the 0 stays and brings the dialog back.
void GSF_ConsentScript::No() {
    ShowDialog(false);
    SceneManager::LoadScene(SplashScreen);
}

void GSF_ConsentScript::openPrivacyPolicy() { OpenLink(PrivacyPolicyLink, "privacy policy"); }

void GSF_ConsentScript::openTermPolicy() { OpenLink(TermConditionsLink, "terms"); }

void GSF_ConsentScript::ShowDialog(bool shown) {
    if (GameObject* d = dialog.get()) d->SetActive(shown);
    else Log::Warning("consent scene has no dialog to show or hide");
}

void GSF_ConsentScript::OpenLink(const std::string& link, const char* what) {
    // The links are empty until they are set, so a press on an unset one ends in a warning.
    if (link.empty()) {
        Log::Warning(std::string("no link is configured for the ") + what);
        return;
    }
    Application::OpenURL(link);
}
