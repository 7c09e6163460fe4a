// The consent dialog, the first scene of a start.
#include "frontend/GSF_ConsentScript.h"
#include "platform/core/SceneManager.h"
#include "platform/io/Config.h"
#include "platform/io/Texts.h"
#include "platform/ui/Image.h"
#include "scenes/SceneKit.h"
#include "scenes/SceneOrder.h"
#include "state/Scenes.h"

using namespace SceneKit;

namespace {
// Creates the controller before the dialog, because each button is bound to it as it is made. The
// buttons give their handlers as text, such as "openPrivacyPolicy", so renaming a method on the
// controller means changing the string here too.
void Build() {
    GameObject* root = Node("ConsentRoot", nullptr, {1080, 1920});
    Picture("Background", root, "art/frontend/splash_bg.svg", {1080, 1920});
    auto* consent = root->AddComponent<GSF_ConsentScript>();
    consent->PrivacyPolicyLink = Config::Get("links.privacyPolicy");
    consent->TermConditionsLink = Config::Get("links.terms");
    // The next scene is handed over by name, not as an enum value.
    consent->SplashScreen = std::string(SceneName(Scenes::MySplashScreen));

    GameObject* dialog = Backdrop("dialog", root, Color::Rgb(0x2a0f26, 0.35f))->gameObject();
    // The controller needs this reference to show the dialog, which is switched off at the end of
    // the build.
    consent->dialog = dialog;
    Picture("Card", dialog, "art/ui/panel.svg", {920, 1240}, {0, -20, 0});
    Picture("Badge", dialog, "art/frontend/consent_badge.svg", {230, 230}, {0, 440, 0});
    Label("Title", dialog, Texts::Get("consent.welcome"), {800, 110}, {0, 260, 0}, 76, kInk, true);
    Label("Body", dialog, Texts::Get("consent.beforeYouStartStyling"), {760, 260}, {0, 80, 0}, 44, kInk);
    TextButton("PrivacyButton", dialog, Texts::Get("consent.privacyPolicy"), {620, 110}, {0, -110, 0}, kPurple, consent,
               "openPrivacyPolicy");
    TextButton("TermsButton", dialog, Texts::Get("consent.termsConditions"), {620, 110}, {0, -240, 0}, kPurple, consent,
               "openTermPolicy");
    // Positions are centres: 360 wide at -195 and 195, the two answers leave a gap of 30 between
    // them.
    TextButton("YesButton", dialog, Texts::Get("consent.accept"), {360, 140}, {-195, -450, 0}, kGreen, consent, "Yes");
    TextButton("NoButton", dialog, Texts::Get("consent.decline"), {360, 140}, {195, -450, 0}, kGrey, consent, "No");
    // Hidden until the controller knows whether to ask.
    dialog->SetActive(false);
}

// The constant exists for its initialiser, which registers the scene during static initialisation.
const bool registered = SceneManager::Register(SceneOrder::kConsentScene, Build);
}  // namespace
