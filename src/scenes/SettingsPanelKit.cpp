/*
 * Builds the settings card from top to bottom and hands its parts back in Built. Each line helper
 * makes one row at a given height and binds its control to SettingsHandler, VolumeSliders or the
 * row's own switch component. Build adds the first two to the card before any row, because the
 * rows bind to them, and afterwards gives them the knobs and sliders they work with. A single
 * running height places all rows and actions, so the order of the calls is the order on screen.
 */
#include "scenes/SettingsPanelKit.h"

#include "effects/PanelAppear.h"
#include "effects/ReducedMotionSwitch.h"
#include "effects/VolumeSliders.h"
#include "frontend/PanelSwitch.h"
#include "frontend/SettingsHandler.h"
#include "platform/io/Texts.h"
#include "platform/services/Vibration.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "scenes/SceneKit.h"

using namespace SceneKit;

namespace SettingsPanelKit {
namespace {
// Tall enough for eight rows and two rows of actions with their captions, inside the canvas.
constexpr Vec2 kCard{900, 1820};
constexpr Color kDim = Color(0.16f, 0.05f, 0.15f, 0.6f);
// Every row: its name from the left edge, its control centred at the right.
constexpr float kNameLeft = -370, kControlX = 240, kRowWidth = 760;
constexpr int kNameSize = 52;
constexpr float kTrackWidth = 460;
constexpr float kActionGap = 280;  // between the centres of two actions in a row

Text* RowName(GameObject* line, const std::string& title) {
    // Half the width of 380 is added because a label is placed by its centre: -370 + 190 = -180,
    // with the left edge at -370.
    Text* name = Label("Title", line, title, {380, 100}, {kNameLeft + 190, 0, 0}, kNameSize, kInk, true);
    name->align = Text::Align::Left;
    return name;
}

Image* Track(GameObject* line, const std::string& name, SettingsHandler* handler, SwitchRow& row) {
    Image* track = Panel(name + "Track", line, {250, 110}, {kControlX, 0, 0}, kPink, 55);
    row.track = track->gameObject();
    // Built on the right, the on side. The knob spans 16 to 112 in a track that ends at 125. It
    // takes no presses, so the whole track acts as the button.
    Image* knob = Panel(name, row.track, {96, 96}, {64, 0, 0}, Color(1, 1, 1), 48);
    knob->raycastTarget = false;
    row.knob = knob->gameObject();
    auto* button = row.track->AddComponent<Button>();
    button->targetGraphic = track;
    // The four switches share one operation; the knob passed along tells which of them was
    // pressed.
    button->Bind(handler, "onSwitchClicked", row.knob);
    return track;
}

SwitchRow SwitchLine(GameObject* card, SettingsHandler* handler, const std::string& title, const std::string& knobName,
                     float y) {
    SwitchRow row;
    GameObject* line = Node(knobName + "Row", card, {kRowWidth, 130}, {0, y, 0});
    RowName(line, title);
    Track(line, knobName, handler, row);
    // Each word stands on the side the knob leaves free: "On" at the left while the knob is right,
    // "Off" at the right while it is left. Both are left active here.
    row.onLabel = Label("On", row.track, Texts::Get("settings.on"), {110, 80}, {-62, 0, 0}, 38, Color(1, 1, 1), true)
                      ->gameObject();
    row.offLabel = Label("Off", row.track, Texts::Get("settings.off"), {110, 80}, {62, 0, 0}, 38, Color(1, 1, 1), true)
                       ->gameObject();
    return row;
}

// Which hand the side controls are for: a hand at each end of the track and the knob under
// the chosen one, drawn bright there and faint at the other end.
SwitchRow HandLine(GameObject* card, SettingsHandler* handler, float y) {
    SwitchRow row;
    GameObject* line = Node("ControlsBtnRow", card, {kRowWidth, 130}, {0, y, 0});
    RowName(line, Texts::Get("common.hand"));
    Track(line, "ControlsBtn", handler, row);
    // Makes one hand picture on the track. The bright and faint pictures of a hand share the same
    // place, so only one of the two is meant to be seen at a time.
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
    // A knob on the right means the right hand, so that hand plays the part of "on" and the left
    // one of "off". ShowIn relies on this when it maps onLabel to rightControlOn.
    row.onLabel = handler->rightControlOn.get();
    row.offLabel = handler->leftControlOn.get();
    return row;
}

// A volume under its switch: quiet at the left, loud at the right, with a thumb a finger covers.
Slider* VolumeLine(GameObject* card, const std::string& name, const char* glyph, float y, VolumeSliders* volumes,
                   const std::string& operation) {
    GameObject* line = Node(name + "Row", card, {kRowWidth, Slider::kMinHeight}, {0, y, 0});
    const std::string art = std::string("art/home/glyph_") + glyph;
    // The glyph's centre is 32, half its width, inside the row's edge: it spans -380 to -316, well
    // clear of the track that begins at -230.
    Picture("Quiet", line, art + "_off.svg", {64, 64}, {-kRowWidth / 2 + 32, 0, 0})->raycastTarget = false;
    Picture("Loud", line, art + "_on.svg", {64, 64}, {kRowWidth / 2 - 32, 0, 0})->raycastTarget = false;
    // The slider itself is clear: it takes presses along the whole row's height.
    GameObject* along = Panel(name, line, {kTrackWidth, Slider::kMinHeight}, {}, Color(1, 1, 1, 0))->gameObject();
    // Groove, fill, thumb and face are created from back to front. None of them takes presses, so
    // a touch anywhere on the strip belongs to the slider.
    Panel("Groove", along, {kTrackWidth, 24}, {}, Color::Rgb(0xf3c6da), 12)->raycastTarget = false;
    Image* fill = Panel("Fill", along, {kTrackWidth, 24}, {}, kPink, 12);
    fill->fillMethod = Image::FillMethod::Horizontal;
    fill->raycastTarget = false;
    Image* thumb = Panel("Thumb", along, {Slider::kThumb, Slider::kThumb}, {}, kPink, Slider::kThumb / 2);
    thumb->raycastTarget = false;
    // A white disc 36 smaller than the pink thumb leaves a pink ring 18 wide.
    Panel("Face", thumb->gameObject(), {Slider::kThumb - 36, Slider::kThumb - 36}, {}, Color(1, 1, 1),
          (Slider::kThumb - 36) / 2)
        ->raycastTarget = false;
    auto* slider = along->AddComponent<Slider>();
    slider->thumb = thumb->gameObject();
    slider->fill = fill;
    slider->Bind(volumes, operation);
    return slider;
}

void ReducedMotionLine(GameObject* card, float y) {
    GameObject* line = Node("ReducedMotionRow", card, {kRowWidth, 130}, {0, y, 0});
    RowName(line, Texts::Get("motion.reduced"));
    auto* setting = line->AddComponent<ReducedMotionSwitch>();
    Button* pill = TextButton("ReducedMotionButton", line, ReducedMotionSwitch::NameOf(ReducedMotionSwitch::Saved()),
                              {280, 110}, {kControlX, 0, 0}, kPurple, setting, "SwitchReducedMotion");
    // The switch gets the pill's own text, so the word shown can follow the setting.
    setting->label = pill->gameObject()->FindChild("Label")->GetComponent<Text>();
}
}  // namespace

Built Build(GameObject* root, const std::string& name, const std::string& closeName,
            const std::vector<Action>& actions) {
    Built b;
    b.panel = Backdrop(name, root, kDim)->gameObject();
    b.panel->AddComponent<PanelAppear>();
    b.card = Picture("Card", b.panel, "art/ui/panel.svg", kCard)->gameObject();
    Label("Title", b.card, Texts::Get("common.settings"), {600, 100}, {0, kCard.y / 2 - 100, 0}, 64, kInk, true);

    b.handler = b.card->AddComponent<SettingsHandler>();
    auto* volumes = b.card->AddComponent<VolumeSliders>();
    // The centre of the current row. It starts at 910 - 230 = 680 and each `y -=` inside a call
    // moves it down before the row is built: volume 555, music 425, its volume 300, vibration 170,
    // hand 40, text size -90, reduced motion -220. A new row needs its own step here and enough
    // room below.
    float y = kCard.y / 2 - 230;
    b.sound = SwitchLine(b.card, b.handler, Texts::Get("settings.sound"), "SoundBtn", y);
    b.soundVolume = VolumeLine(b.card, "SoundVolume", "speaker", y -= 125, volumes, "SetSoundVolume");
    volumes->sound = b.soundVolume;
    b.music = SwitchLine(b.card, b.handler, Texts::Get("settings.music"), "MusicBtn", y -= 130);
    b.musicVolume = VolumeLine(b.card, "MusicVolume", "note", y -= 125, volumes, "SetMusicVolume");
    volumes->music = b.musicVolume;
    b.vibration = SwitchLine(b.card, b.handler, Texts::Get("settings.vibration"), "VibrationBtn", y -= 130);
    // A switch for what the device cannot do would be a button that does nothing.
    if (!Vibration::Available()) b.vibration.track->parent()->SetActive(false);
    b.controls = HandLine(b.card, b.handler, y -= 130);
    // HandLine has stored the faint hands in the handler, so these two lines must come after it.
    // SwitchRow has no fields for them.
    b.leftControlOff = b.handler->leftControlOff.get();
    b.rightControlOff = b.handler->rightControlOff.get();
    // These are the same knobs that the track buttons pass to onSwitchClicked.
    b.handler->SoundBtn = b.sound.knob;
    b.handler->MusicBtn = b.music.knob;
    b.handler->VibrationBtn = b.vibration.knob;
    b.handler->ControlsBtn = b.controls.knob;
    TextSizeRow(b.card, {0, y -= 130, 0}, kNameLeft, kControlX, kNameSize, kPurple);
    ReducedMotionLine(b.card, y -= 130);

    // The actions, three to a row.
    y -= 155;
    for (size_t i = 0; i < actions.size(); ++i) {
        const Action& a = actions[i];
        // Columns stand at -280, 0 and 280. The first row is at -375 and the second at -630; a
        // third, at -885, would pass the card's lower edge at -910, so six actions are the limit.
        Vec3 at{-kActionGap + kActionGap * static_cast<float>(i % 3), y, 0};
        Button* button = IconButton(a.name, b.card, a.icon, a.caption, at, a.target, a.operation, {}, kInk);
        // A caption as wide as the row allows, with room under the icon for a second line where the
        // browser's letters run wider.
        Transform& caption = button->gameObject()->FindChild("Caption")->transform;
        // The width of 270 leaves 10 between neighbouring captions. At height 100 and centre -122
        // the box starts at -72, about where IconButton had it, and grows downwards only.
        caption.size = {kActionGap - 10, 100};
        caption.localPosition.y = -122;
        b.actions.push_back(button);
        // Moves down after every third action, so a list of three or fewer stays in one row.
        if (i % 3 == 2) y -= 255;
    }

    // Made without a target because its PanelSwitch sits on the button itself and can only be
    // added once the button exists. The centre is 40 inside the card's corner, so the 100 wide
    // picture reaches 10 past both edges.
    b.close = PictureButton(closeName, b.card, "art/home/close.svg", {100, 100},
                            {kCard.x / 2 - 40, kCard.y / 2 - 40, 0}, nullptr, "");
    auto* closer = b.close->gameObject()->AddComponent<PanelSwitch>();
    closer->panel = b.panel;
    b.close->Bind(closer, "Close");
    // Hidden last, once all is built and bound; the scene decides when to open it.
    b.panel->SetActive(false);
    return b;
}
}  // namespace SettingsPanelKit
