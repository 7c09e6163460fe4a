#pragma once
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Behaviour.h"

class Button;
class SettingsHandler;
class Slider;

// The one settings panel every scene with settings shows: sound and music, each with its
// switch and its volume, vibration (where the device has it), the hand, text size and reduced
// motion, then the scene's own actions as a grid of icon buttons, and a close corner. It only
// builds and binds; the switches' rules live in SettingsHandler and the effects' settings.
namespace SettingsPanelKit {
struct SwitchRow {
    GameObject* track = nullptr;     // the button, bound to onSwitchClicked with the knob
    GameObject* knob = nullptr;      // named SoundBtn, MusicBtn, VibrationBtn or ControlsBtn
    GameObject* onLabel = nullptr;   // seen while the knob stands right
    GameObject* offLabel = nullptr;  // seen while the knob stands left
};
// One of the scene's actions: an icon (art/home/icon_<icon>.svg) with its caption under it,
// bound to `operation` of `target` (none: the scene binds it).
struct Action {
    Action(std::string name, const char* icon, std::string caption, Behaviour* target = nullptr,
           std::string operation = {})
        : name(std::move(name)),
          icon(icon),
          caption(std::move(caption)),
          target(target),
          operation(std::move(operation)) {}
    std::string name;
    const char* icon;
    std::string caption;
    Behaviour* target;
    std::string operation;
};
struct Built {
    GameObject* panel = nullptr;  // the dimmed backdrop, built hidden
    GameObject* card = nullptr;   // what the rows and actions stand on
    SettingsHandler* handler = nullptr;
    SwitchRow sound, music, vibration;
    SwitchRow controls;  // its on and off pictures are the right and left hands
    GameObject *leftControlOff = nullptr, *rightControlOff = nullptr;
    Slider *soundVolume = nullptr, *musicVolume = nullptr;
    std::vector<Button*> actions;  // in the order given
    Button* close = nullptr;
};
Built Build(GameObject* root, const std::string& name, const std::string& closeName,
            const std::vector<Action>& actions);

// Hands the switches' on and off pictures to a menu's record of them (each menu keeps the same ten).
template <class Props>
void ShowIn(const Built& b, Props& props) {
    props.soundOn = b.sound.onLabel;
    props.soundOff = b.sound.offLabel;
    props.musicOn = b.music.onLabel;
    props.musicOff = b.music.offLabel;
    props.vibrationOn = b.vibration.onLabel;
    props.vibrationOff = b.vibration.offLabel;
    props.leftControlOn = b.controls.offLabel;
    props.leftControlOff = b.leftControlOff;
    props.rightControlOn = b.controls.onLabel;
    props.rightControlOff = b.rightControlOff;
}
}  // namespace SettingsPanelKit
