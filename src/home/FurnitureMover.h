#pragma once
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/ui/Image.h"

// Furniture once placed can be moved again: a finger pressed on the piece on
// show drags its whole category about the room, within `reach` of where the
// room puts it, and where it is let go is kept in two preference keys.
class FurnitureMover : public Behaviour {
public:
    std::vector<Ref<Image>> pieces;
    std::string key;  // "<key>X" and "<key>Y" hold the offset, in canvas pixels
    Vec2 reach{300, 300};

    void Start() override;
    void Update() override;

    bool held() const { return held_; }

private:
    bool PressedOnPiece() const;
    Vec3 FingerWorld() const;
    void Place(Vec3 local);

    bool held_ = false;
    float depth_ = 0;
    Vec3 grab_{};  // the piece's world position minus the finger's
};
