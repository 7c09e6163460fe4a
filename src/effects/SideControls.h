#pragma once
#include <vector>

#include "platform/core/Behaviour.h"

// Keeps a screen's side controls under the player's thumb. They are laid out
// for the right hand; for a left-handed player (the save record's
// isRightControls off) each one moves to the mirror place across its parent's
// centre when the screen starts.
//
// Use: on the screen's root; list the controls, each a child of a centred parent.
class SideControls : public Behaviour {
public:
    std::vector<Ref<GameObject>> controls;

    void Start() override;
    bool mirrored() const { return mirrored_; }

private:
    bool mirrored_ = false;
};
