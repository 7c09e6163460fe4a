#pragma once
#include "platform/core/Behaviour.h"

class TrendCatchLevel;

// A fashion piece dropping through a catch challenge. Tapping it or letting it
// land is reported to its level, which decides what that means.
class FallingPiece : public Behaviour {
public:
    FallingPiece() = default;
    FallingPiece(const FallingPiece& other)
        : Behaviour(other), onTheme(other.onTheme), fallSpeed(other.fallSpeed), level(other.level) {}

    bool onTheme = true;
    float fallSpeed = 250;  // canvas units per second of game time
    Ref<TrendCatchLevel> level;

    void Start() override;
    void Update() override;

private:
    void Tapped();
    bool done_ = false;
};
