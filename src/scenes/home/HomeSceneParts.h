#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "home/MainMenu_UI.h"
#include "platform/ui/Animator.h"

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
    std::string_view task;   // task panel line (a string-table key)
    std::string_view title;  // sheet title (a string-table key)
    const char* flagKey;     // the preference key that says the category is furnished
    bool movable;            // furniture the player may drag about the room
};
// The first room's categories, whose pictures are the menu's.
const std::vector<Category>& Categories();
// The second room's: no menu operations, a RoomCategory of their own.
const std::vector<Category>& SecondRoomCategories();
std::string DesignAsset(const Category& c, int index);

// Room pictures (all hidden until chosen), drop zone, the second room, model and
// the dirty overlay; returns the second room (hidden until the rooms show it).
GameObject* BuildRoom(GameObject* root, GameSlicing_MainMenu* menu);
// The second room's pictures, each category with its RoomCategory, under `room`.
void BuildSecondRoom(GameObject* room);
// Lets the player drag the category's pictures about the room once placed.
void MakeMovable(GameObject* group, const Category& c, const std::vector<Ref<Image>>& pictures);
// Top bar, bottom buttons, task panel, decoration sheets, star effects, settings,
// confirmations and the loading panel; the rooms' switch on `root`.
void BuildMenu(GameObject* root, GameSlicing_MainMenu* menu, GameObject* firstRoom, GameObject* secondRoom);
// One sheet of designs for a category, its buttons calling `target`'s
// operations; returns the sheet (hidden).
GameObject* BuildSheet(GameObject* parent, Behaviour* target, const Category& c);

// Opens or closes `panel` from `button`'s object through a panel switch on it.
void BindPanel(class Button* button, GameObject* panel, bool open);
AnimationTrack Track(const std::string& path, AnimationTrack::Property property, std::vector<AnimationKey> keys);
}  // namespace HomeScene
