// The pause panel that back opens, and the scene's back key. Shared by every
// scene where leaving makes sense.
#include "scenes/PausePanelKit.h"

#include <utility>

#include "effects/PanelAppear.h"
#include "effects/PausePanel.h"
#include "effects/SoundSwitches.h"
#include "platform/io/Texts.h"
#include "platform/ui/BackKey.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/SceneKit.h"

using namespace SceneKit;

namespace PausePanelKit {
namespace {
constexpr Color kDim = Color(0.16f, 0.05f, 0.15f, 0.6f);
constexpr Color kBlush = Color::Rgb(0xfde4ef);

// A round switch showing its on or off glyph, with a caption under it.
void Switch(const std::string& name, GameObject* card, const std::string& caption, const char* glyph, Vec3 at,
            SoundSwitches* switches, const std::string& operation, Ref<GameObject>& on, Ref<GameObject>& off) {
    // TextButton rounds by half the height, so 180 by 180 with radius 90 gives a circle. Its own
    // text stays empty because the glyphs stand in its place.
    Button* b = TextButton(name + "Btn", card, "", {180, 180}, at, kBlush, switches, operation);
    Image* onGlyph =
        Picture(name + "On", b->gameObject(), std::string("art/home/glyph_") + glyph + "_on.svg", {110, 110});
    Image* offGlyph =
        Picture(name + "Off", b->gameObject(), std::string("art/home/glyph_") + glyph + "_off.svg", {110, 110});
    onGlyph->raycastTarget = offGlyph->raycastTarget = false;
    // The references are fields of the SoundSwitches component, filled here. Both glyphs are left
    // active, one over the other; Build does not choose between them.
    on = onGlyph->gameObject();
    off = offGlyph->gameObject();
    Label(name + "Caption", card, caption, {260, 60}, {at.x, at.y - 140, 0}, 40, kInk, true);
}
}  // namespace

Built Build(GameObject* root, const std::string& name, const std::vector<Choice>& choices) {
    Built b;
    b.panel = Backdrop(name, root, kDim)->gameObject();
    b.panel->AddComponent<PanelAppear>();  // real time: it plays while the game stands still
    auto* switches = b.panel->AddComponent<SoundSwitches>();
    // Each choice adds 150 to the card, the same step as between buttons, so the last button's
    // centre stays 150 above the bottom edge for one choice or more. Two choices give height 910
    // and top 455: the buttons stand at -155 and -305, the card ends at -455.
    const float height = 610 + 150.0f * static_cast<float>(choices.size()), top = height / 2;
    GameObject* card = Picture("Card", b.panel, "art/ui/panel.svg", {800, height})->gameObject();
    Label("Title", card, Texts::Get("pause.paused"), {600, 90}, {0, top - 120, 0}, 64, kInk, true);
    Switch("PauseSound", card, Texts::Get("settings.sound"), "speaker", {-150, top - 320, 0}, switches, "SwitchSound",
           switches->SoundOn, switches->SoundOff);
    Switch("PauseMusic", card, Texts::Get("settings.music"), "note", {150, top - 320, 0}, switches, "SwitchMusic",
           switches->MusicOn, switches->MusicOff);
    float y = top - 610;
    for (const Choice& c : choices) {
        // A choice without a target gives an unbound button. The order is kept, so a caller can
        // find its buttons by index.
        b.buttons.push_back(TextButton(c.name, card, c.label, {460, 120}, {0, y, 0}, c.color, c.target, c.operation));
        y -= 150;
    }
    b.panel->SetActive(false);
    return b;
}
}  // namespace PausePanelKit

namespace SceneKit {
// The order of the buttons is their priority, so it is copied as given.
BackKey* AddBackKey(GameObject* root, const std::vector<Button*>& buttons, GameObject* panel) {
    auto* back = root->AddComponent<BackKey>();
    for (Button* b : buttons) back->buttons.emplace_back(b);
    back->panel = panel;
    return back;
}

GameObject* AddPausePanel(GameObject* root, const std::string& leaveScene, const std::vector<Button*>& first) {
    PausePanelKit::Built built =
        PausePanelKit::Build(root, "PausePanel",
                             {{"PauseResumeBtn", Texts::Get("common.resume"), kGreen, nullptr, ""},
                              {"PauseLeaveBtn", Texts::Get("pause.leave"), kPurple, nullptr, ""}});
    // PausePanel sits on the panel that Build creates, so it cannot be a target beforehand. That
    // is why both choices go in with a null target and are bound here, by their position in the
    // list.
    auto* pause = built.panel->AddComponent<PausePanel>();
    pause->LeaveScene = leaveScene;
    built.buttons[0]->Bind(pause, "Resume");
    built.buttons[1]->Bind(pause, "Leave");
    std::vector<Button*> buttons = first;
    buttons.push_back(built.buttons[0]);
    // Resume comes after the caller's buttons, so a close button in `first` wins over it. With the
    // pause panel open, back presses Resume; with it hidden and nothing else to press, back opens
    // it.
    AddBackKey(root, buttons, built.panel)->pausesOnReturn = true;
    return built.panel;
}
}  // namespace SceneKit
