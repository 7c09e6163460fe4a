// The pause panel that back opens, and the scene's back key. Shared by every
// scene where leaving makes sense.
#include "effects/PanelAppear.h"
#include "effects/PausePanel.h"
#include "platform/ui/BackKey.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/Texts.h"
#include "scenes/SceneKit.h"

namespace SceneKit {
namespace {
constexpr Color kDim = Color(0.16f, 0.05f, 0.15f, 0.6f);
constexpr Color kBlush = Color::Rgb(0xfde4ef);

// A round switch showing its on or off glyph, with a caption under it.
Button* Switch(const std::string& name, GameObject* card, const std::string& caption, const char* glyph, float x,
               PausePanel* pause, const std::string& operation, Ref<GameObject>& on, Ref<GameObject>& off) {
    Button* b = TextButton(name + "Btn", card, "", {180, 180}, {x, 130, 0}, kBlush, pause, operation);
    Image* onGlyph =
        Picture(name + "On", b->gameObject(), std::string("art/home/glyph_") + glyph + "_on.svg", {110, 110});
    Image* offGlyph =
        Picture(name + "Off", b->gameObject(), std::string("art/home/glyph_") + glyph + "_off.svg", {110, 110});
    onGlyph->raycastTarget = offGlyph->raycastTarget = false;
    on = onGlyph->gameObject();
    off = offGlyph->gameObject();
    Label(name + "Caption", card, caption, {260, 60}, {x, -10, 0}, 40, kInk, true);
    return b;
}
}  // namespace

BackKey* AddBackKey(GameObject* root, const std::vector<Button*>& buttons, GameObject* panel) {
    auto* back = root->AddComponent<BackKey>();
    for (Button* b : buttons) back->buttons.emplace_back(b);
    back->panel = panel;
    return back;
}

GameObject* AddPausePanel(GameObject* root, const std::string& leaveScene, const std::vector<Button*>& first) {
    GameObject* panel = Backdrop("PausePanel", root, kDim)->gameObject();
    auto* pause = panel->AddComponent<PausePanel>();
    pause->LeaveScene = leaveScene;
    panel->AddComponent<PanelAppear>();  // real time: it plays while the game stands still
    GameObject* card = Picture("Card", panel, "art/ui/panel.svg", {800, 900})->gameObject();
    Label("Title", card, Texts::Get("pause.paused"), {600, 90}, {0, 330, 0}, 64, kInk, true);
    Switch("PauseSound", card, "Sound", "speaker", -150, pause, "SwitchSound", pause->SoundOn, pause->SoundOff);
    Switch("PauseMusic", card, "Music", "note", 150, pause, "SwitchMusic", pause->MusicOn, pause->MusicOff);
    Button* resume = TextButton("PauseResumeBtn", card, Texts::Get("common.resume"), {460, 120}, {0, -150, 0}, kGreen,
                                pause, "Resume");
    TextButton("PauseLeaveBtn", card, Texts::Get("pause.leave"), {460, 120}, {0, -300, 0}, kPurple, pause, "Leave");
    panel->SetActive(false);
    std::vector<Button*> buttons = first;
    buttons.push_back(resume);
    AddBackKey(root, buttons, panel)->pausesOnReturn = true;
    return panel;
}
}  // namespace SceneKit
