#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Screen.h"
#include "platform/draw/DrawList.h"

class Engine;
class GameObject;
class Graphic;

// From the scene to a frame's draw list: what is drawn, in which order, where. The
// backends read only the list; nothing else walks the scene to draw it.
namespace SceneDrawing {
// One thing to draw this frame, in drawing order.
struct Item {
    Graphic* graphic;
    Rect clip;
    bool clipped;
};

// Which part of the screen lands where on a canvas, scaled alike both ways: the whole
// screen as it is, unless a picture is drawn smaller.
struct View {
    Rect area = Screen::Whole();
    Rect into = Screen::Whole();
};

// What is drawn, back to front: hierarchy order, then sorting order.
std::vector<Item> Collect(const Engine& engine);
// `object` and what is under it, even while it is hidden itself.
std::vector<Item> CollectUnder(const GameObject& object);
// Changes whenever anything drawn would look different; 0 when something animates by itself.
uint64_t Signature(const Engine& engine);

// The frame of the whole scene.
DrawList Record(const Engine& engine);
// A picture of one thing, such as the model: drawn small, its art is made at the size
// it is drawn, not the size the screen shows it.
DrawList RecordUnder(const GameObject& object, const View& view = {});
}  // namespace SceneDrawing
