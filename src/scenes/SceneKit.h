#pragma once
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/draw/Sprite.h"

class BackKey;
class Button;
class Image;
class Text;
class ScrollView;

// Small builders shared by every scene: they create objects, set their look and
// bind buttons by operation name. No game rules live here.
namespace SceneKit {
// An empty object with a rectangle.
GameObject* Node(const std::string& name, GameObject* parent, Vec2 size, Vec3 at = {});
// An object showing a picture from assets/ (SVG or PNG); one as large as the core covers the screen.
Image* Picture(const std::string& name, GameObject* parent, const std::string& asset, Vec2 size, Vec3 at = {});
// A flat or rounded rectangle in one colour; one as large as the core covers the screen.
Image* Panel(const std::string& name, GameObject* parent, Vec2 size, Vec3 at, Color color, float radius = 0);
// A full-screen panel that blocks taps on what lies behind it.
Image* Backdrop(const std::string& name, GameObject* parent, Color color);
Text* Label(const std::string& name, GameObject* parent, const std::string& text, Vec2 size, Vec3 at, int fontSize,
            Color color = Color(1, 1, 1), bool bold = false);
// A pill button with a text label, bound to an operation of `target`.
// The colour a button label takes on its fill.
Color LabelColourOn(Color fill);

Button* TextButton(const std::string& name, GameObject* parent, const std::string& label, Vec2 size, Vec3 at,
                   Color color, Behaviour* target, const std::string& operation, OpArg argument = {});
// A button showing a picture, bound to an operation of `target` (target may be null: bind later).
Button* PictureButton(const std::string& name, GameObject* parent, const std::string& asset, Vec2 size, Vec3 at,
                      Behaviour* target, const std::string& operation, OpArg argument = {});
// A round icon button (art/home/icon_<icon>.svg) with a caption under it.
Button* IconButton(const std::string& name, GameObject* parent, const char* icon, const std::string& caption, Vec3 at,
                   Behaviour* target, const std::string& operation, OpArg argument = {},
                   Color captionColor = Color(1, 1, 1));
// The Text size setting's row: its name at the left, at the right a pill that steps through
// Normal, Large and Larger and shows the one chosen; the name and the pill line up with the
// panel's other rows (the name's left edge, the pill's centre and the name's size).
Button* TextSizeRow(GameObject* parent, Vec3 at, float nameLeft, float pillX, int nameSize, Color fill);
// A clipped horizontal (or vertical) scroller; returns it, its content is scroller->content.
ScrollView* Scroller(const std::string& name, GameObject* parent, Vec2 size, Vec3 at, bool horizontal = true,
                     float spacing = 20);
// A loading bar: frame and a horizontally filled bar, returned for tweening.
Image* LoadingBar(const std::string& name, GameObject* parent, Vec2 size, Vec3 at, Color fill = Color::Rgb(0xe85d9e));

// A scene's bar follows the screen's top or bottom edge on a taller screen: the children of
// `parent` of these names (each name must be there) move with that edge, and what is under them too.
void Anchor(GameObject* parent, ScreenAnchor anchor, std::initializer_list<const char*> names);

// What back does in a scene: press the first of `buttons` that can be pressed
// now, else open `panel`. A scene without it ignores back.
BackKey* AddBackKey(GameObject* root, const std::vector<Button*>& buttons, GameObject* panel = nullptr);
// Back opens a pause panel (resume, sound, music, leave to `leaveScene`), unless one of
// `first` (a panel's close) can be pressed. Call it last in a builder, so the panel
// draws above everything else.
GameObject* AddPausePanel(GameObject* root, const std::string& leaveScene, const std::vector<Button*>& first = {});

inline constexpr Color kInk = Color::Rgb(0x4a1942);
inline constexpr Color kPink = Color::Rgb(0xc2185b);
inline constexpr Color kGold = Color::Rgb(0xf0b429);
inline constexpr Color kGreen = Color::Rgb(0x1e7b45);
inline constexpr Color kPurple = Color::Rgb(0x6a48c9);
inline constexpr Color kGrey = Color::Rgb(0x6e5f6c);
// Gold reads on dark panels only; coins written on light ones take this.
inline constexpr Color kGoldText = Color::Rgb(0x8a5a00);
}  // namespace SceneKit
