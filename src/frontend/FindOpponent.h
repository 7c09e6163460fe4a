#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/draw/Sprite.h"

class Image;

// The avatar flicker on its own, for any image: it shows the pictures in turn
// for four seconds and does nothing else.
class FindOpponent : public Behaviour {
public:
    FindOpponent();

    Ref<Image> targetImage;
    std::vector<SpritePtr> avatarImg;

    void Start() override;
    Routine FindingOpponent();

private:
    std::vector<SpritePtr> avatarList;
    int startIndex = 0;
    float findDelay = 0, nextDealy = 0;
};
