#pragma once
#include <string>
#include <vector>

#include "home/MainMenu_UI.h"
#include "platform/Animator.h"

class GameSlicing_MainMenu;

// The home scene is built in parts: the room with its dirt and model, the
// menu around it, and the decoration sheets with their draggable pieces.
namespace HomeScene {
// One decoration category: its pictures in the room and its sheet of designs.
struct Category {
    const char* key;    // object names: "<key>1", "<key>Panel"
    const char* asset;  // art/home/<asset>_<n>.svg
    int designs;
    Vec2 size;
    Vec3 at;
    const char* flagOperation;
    const char* choiceOperation;
    std::vector<Ref<Image>> MainMenu_UI::*pictures;
    const char* task;   // task panel line
    const char* title;  // sheet title
};
const std::vector<Category>& Categories();
std::string DesignAsset(const Category& c, int index);

// Room pictures (all hidden until chosen), drop zone, model and the dirty overlay.
void BuildRoom(GameObject* root, GameSlicing_MainMenu* menu);
// Top bar, bottom buttons, task panel, decoration sheets, star effects, settings,
// confirmations and the loading panel.
void BuildMenu(GameObject* root, GameSlicing_MainMenu* menu);
// One sheet of designs for a category; returns the sheet (hidden).
GameObject* BuildSheet(GameObject* parent, GameSlicing_MainMenu* menu, const Category& c);

// Opens or closes `panel` from `button`'s object through a panel switch on it.
void BindPanel(class Button* button, GameObject* panel, bool open);
AnimationTrack Track(const std::string& path, AnimationTrack::Property property, std::vector<AnimationKey> keys);
}  // namespace HomeScene
