#pragma once
#include "platform/core/Math.h"

// How fast a finger moves: the distance it moved each frame over that frame's real time,
// smoothed over a few frames, and fading while it holds still.
struct DragVelocity {
    Vec2 pending{}, velocity{};
    bool moved = false;

    void Add(Vec2 distance) {
        pending = pending + distance;
        moved = true;
    }
    void EndFrame(float seconds) {
        if (seconds <= 0) return;
        velocity = moved ? velocity * 0.4f + pending * (0.6f / seconds) : velocity * 0.5f;
        pending = {};
        moved = false;
    }
    void Reset() { *this = {}; }
};
