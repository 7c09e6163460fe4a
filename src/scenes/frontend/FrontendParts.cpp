#include "scenes/frontend/FrontendParts.h"

#include "frontend/PanelSwitch.h"
#include "frontend/SettingsHandler.h"
#include "platform/Animator.h"
#include "platform/Vibration.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LoadingScreen.h"
#include "platform/ui/Text.h"
#include "platform/Texts.h"
#include "scenes/SceneKit.h"

using namespace SceneKit;

namespace FrontendParts {
namespace {
SwitchRow Row(GameObject* parent, SettingsHandler* handler, const std::string& title, const std::string& knobName,
              Vec3 at) {
    SwitchRow row;
    GameObject* line = Node(knobName + "Row", parent, {760, 130}, at);
    Text* name = Label("Title", line, title, {400, 100}, {-170, 0, 0}, 56, kInk, true);
    name->align = Text::Align::Left;
    Image* track = Panel(knobName + "Track", line, {250, 110}, {240, 0, 0}, kPink, 55);
    row.track = track->gameObject();
    row.onLabel = Label("On", row.track, Texts::Get("settings.on"), {110, 80}, {-62, 0, 0}, 38, Color(1, 1, 1), true)
                      ->gameObject();
    row.offLabel = Label("Off", row.track, Texts::Get("settings.off"), {110, 80}, {62, 0, 0}, 38, Color(1, 1, 1), true)
                       ->gameObject();
    Image* knob = Panel(knobName, row.track, {96, 96}, {64, 0, 0}, Color(1, 1, 1), 48);
    knob->raycastTarget = false;
    row.knob = knob->gameObject();
    auto* button = row.track->AddComponent<Button>();
    button->targetGraphic = track;
    button->Bind(handler, "onSwitchClicked", row.knob);
    return row;
}

// Which hand the side controls are for: a hand at each end of the track and the
// knob under the chosen one, drawn bright there and faint at the other end.
SwitchRow ControlsRow(GameObject* parent, SettingsHandler* handler, Vec3 at) {
    SwitchRow row;
    GameObject* line = Node("ControlsBtnRow", parent, {760, 130}, at);
    Text* name = Label("Title", line, Texts::Get("common.hand"), {400, 100}, {-170, 0, 0}, 56, kInk, true);
    name->align = Text::Align::Left;
    Image* track = Panel("ControlsBtnTrack", line, {250, 110}, {240, 0, 0}, kPink, 55);
    row.track = track->gameObject();
    Image* knob = Panel("ControlsBtn", row.track, {96, 96}, {64, 0, 0}, Color(1, 1, 1), 48);
    knob->raycastTarget = false;
    row.knob = knob->gameObject();
    auto hand = [&](const std::string& pictureName, const char* side, float x, float alpha) {
        Image* picture =
            Picture(pictureName, row.track, std::string("art/home/glyph_hand_") + side + ".svg", {70, 70}, {x, 0, 0});
        picture->color.a = alpha;
        picture->raycastTarget = false;
        return picture->gameObject();
    };
    handler->leftControlOn = hand("leftControlOn", "left", -64, 1);
    handler->leftControlOff = hand("leftControlOff", "left", -64, 0.45f);
    handler->rightControlOn = hand("rightControlOn", "right", 64, 1);
    handler->rightControlOff = hand("rightControlOff", "right", 64, 0.45f);
    row.onLabel = handler->rightControlOn.get();
    row.offLabel = handler->leftControlOn.get();
    auto* button = row.track->AddComponent<Button>();
    button->targetGraphic = track;
    button->Bind(handler, "onSwitchClicked", row.knob);
    return row;
}
}  // namespace

SettingsSwitches BuildSettingsSwitches(GameObject* parent, Vec3 firstRow, float rowGap) {
    SettingsSwitches s;
    s.handler = parent->AddComponent<SettingsHandler>();
    s.sound = Row(parent, s.handler, Texts::Get("settings.sound"), "SoundBtn", firstRow);
    s.music =
        Row(parent, s.handler, Texts::Get("settings.music"), "MusicBtn", {firstRow.x, firstRow.y - rowGap, firstRow.z});
    s.vibration = Row(parent, s.handler, Texts::Get("settings.vibration"), "VibrationBtn",
                      {firstRow.x, firstRow.y - 2 * rowGap, firstRow.z});
    s.handler->SoundBtn = s.sound.knob;
    s.handler->MusicBtn = s.music.knob;
    s.handler->VibrationBtn = s.vibration.knob;
    // A switch for what the device cannot do would be a button that does nothing.
    if (!Vibration::Available()) s.vibration.track->parent()->SetActive(false);
    s.controls = ControlsRow(parent, s.handler, {firstRow.x, firstRow.y - 3 * rowGap, firstRow.z});
    s.handler->ControlsBtn = s.controls.knob;
    return s;
}

Text* CoinBar(GameObject* parent, Vec3 at, const std::string& textName) {
    GameObject* bar = Panel("CoinBar", parent, {360, 104}, at, Color(1, 1, 1, 0.92f), 52)->gameObject();
    Picture("CoinIcon", bar, "art/ui/coin.svg", {92, 92}, {-128, 0, 0})->raycastTarget = false;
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
    screen->AddComponent<::LoadingScreen>();
    screen->SetActive(false);
    return screen;
}

void Pulse(GameObject* object, float amount, float period) {
    auto* animator = object->AddComponent<Animator>();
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
