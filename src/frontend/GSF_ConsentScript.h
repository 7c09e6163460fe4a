#pragma once
#include <string>

#include "platform/core/Behaviour.h"

// Asks once for consent to the privacy policy and the terms. An acceptance is
// remembered in the preference store; a refusal lets the game go on but asks
// again at the next start.
class GSF_ConsentScript : public Behaviour {
public:
    GSF_ConsentScript();

    std::string PrivacyPolicyLink;
    std::string TermConditionsLink;
    std::string SplashScreen = "SplashScreen";
    Ref<GameObject> dialog;

    void Start() override;
    void Yes();
    void No();
    void openPrivacyPolicy();
    void openTermPolicy();

private:
    void ShowDialog(bool shown);
    void OpenLink(const std::string& link, const char* what);
};
