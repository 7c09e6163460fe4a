#pragma once
#include "platform/core/Math.h"

// Pointer input as game code reads it. Positions are pixels of the screen (the
// 1080×1920 core and what a taller or wider one shows around it), origin top
// left. The mouse and the first finger are pointer 0.
namespace Input {
struct PointerEvent {
    enum class Kind { Down, Move, Up, Wheel } kind;
    Vec2 position;
    int pointerId = 0;
    float wheel = 0;
};

// Backends and the automation driver queue events; the frame consumes them.
void Queue(const PointerEvent& event);

bool GetMouseButtonDown(int button);  // went down this frame
bool GetMouseButton(int button);      // is held
bool GetMouseButtonUp(int button);    // went up this frame
Vec2 mousePosition();
int touchCount();
bool multiTouchEnabled();

// The phone's back key or gesture (Escape on the desktop). It never quits by
// itself: the scene decides what back means. Seen for one frame, one press a frame.
void QueueBack();
bool GetBackDown();
// The player comes back to the game after a while away (a browser page hidden and shown again):
// where leaving makes sense the game waits under its pause panel. Seen for one frame.
void QueueReturn();
bool GetReturned();
void SetMultiTouchEnabled(bool enabled);

// Used by the event system.
bool TakeQueued(PointerEvent& out);
void BeginFrame();
void Apply(const PointerEvent& event);
}  // namespace Input
