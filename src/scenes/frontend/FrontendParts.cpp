/*
 * Assembles pieces that several front-end scenes need: a coin display, a closable notice, a
 * loading screen and a scale animation. Each builder hangs its objects under the given parent and
 * returns what the caller must keep, so controllers can fill in texts or switch panels later. The
 * notice and the loading screen are switched off once complete, and Pulse works on any object,
 * including the loading logo.
 */
#include "scenes/frontend/FrontendParts.h"

#include "frontend/PanelSwitch.h"
#include "platform/io/Texts.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LoadingScreen.h"
#include "platform/ui/Text.h"
#include "scenes/SceneKit.h"

using namespace SceneKit;

namespace FrontendParts {
Text* CoinBar(GameObject* parent, Vec3 at, const std::string& textName) {
    GameObject* bar = Panel("CoinBar", parent, {360, 104}, at, Color(1, 1, 1, 0.92f), 52)->gameObject();
    Picture("CoinIcon", bar, "art/ui/coin.svg", {92, 92}, {-128, 0, 0})->raycastTarget = false;
    // Shows "0" until the caller's controller writes the real balance through the returned
    // pointer.
    Text* text = Label(textName, bar, "0", {240, 90}, {40, 0, 0}, 50, kInk, true);
    return text;
}

GameObject* Notice(const std::string& name, GameObject* parent, const std::string& title, const std::string& body,
                   const std::string& buttonLabel) {
    GameObject* notice = Backdrop(name, parent, Color::Rgb(0x2a0f26, 0.55f))->gameObject();
    auto* closer = notice->AddComponent<PanelSwitch>();
    closer->panel = notice;
    Picture("Card", notice, "art/ui/panel.svg", {860, 620}, {0, 0, 0});
    Label("Title", notice, title, {760, 110}, {0, 170, 0}, 64, kInk, true);
    Label("Body", notice, body, {700, 200}, {0, 10, 0}, 42, kInk);
    TextButton("OkButton", notice, buttonLabel, {380, 130}, {0, -190, 0}, kGreen, closer, "Close");
    notice->SetActive(false);
    return notice;
}

GameObject* LoadingScreen(const std::string& name, GameObject* parent, const std::string& barName, Image** bar) {
    GameObject* screen = Picture(name, parent, "art/frontend/splash_bg.svg", {1080, 1920})->gameObject();
    Image* logo = Picture("LoadingLogo", screen, "art/frontend/logo.svg", {420, 420}, {0, 260, 0});
    Pulse(logo->gameObject(), 0.05f, 1.4f);
    Label("LoadingText", screen, Texts::Get("common.loading"), {800, 100}, {0, -120, 0}, 64, kInk, true);
    *bar = LoadingBar(barName, screen, {760, 48}, {0, -260, 0});
    // The leading colons select the component type; inside this namespace the plain name means
    // this function.
    screen->AddComponent<::LoadingScreen>();
    screen->SetActive(false);
    return screen;
}

void Pulse(GameObject* object, float amount, float period) {
    auto* animator = object->AddComponent<Animator>();
    // The first and last keys are equal, so the loop restarts without a jump. With amount 0.05 and
    // period 1.4 the scale goes from 1 to 1.05 at 0.7 seconds and back to 1 at 1.4.
    AnimationClip clip;
    clip.name = "Pulse";
    clip.length = period;
    clip.loop = true;
    float big = 1 + amount;
    clip.tracks.push_back(
        {"", AnimationTrack::Property::Scale, {{0, {1, 1, 1}}, {period / 2, {big, big, 1}}, {period, {1, 1, 1}}}});
    animator->clips.push_back(clip);
}
}  // namespace FrontendParts
