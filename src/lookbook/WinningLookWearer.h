#pragma once
#include <string>

#include "lookbook/LookbookFile.h"
#include "platform/core/Behaviour.h"

// On a model made of paper-doll layers: when she starts, she takes off the
// layers named `outfitName` and wears the player's last winning look instead.
// With no win kept she stays as the scene dressed her.
class WinningLookWearer : public Behaviour {
public:
    std::string outfitName = "Outfit";
    Vec2 layerSize{500, 1000};  // the model's frame, which every layer shares

    void Start() override;
    LookId wornLook() const { return wornLook_; }

private:
    LookId wornLook_ = 0;
};
