#pragma once
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class CardRank;
class GSF_GameController;

// Find the piece: a client holds up the piece she wants; the player taps the
// matching one among the rail's options. Each right pick is an objective, a
// wrong one costs a star.
class OutfitHuntLevel : public Behaviour {
public:
    OutfitHuntLevel();

    Ref<GSF_GameController> controller;
    Ref<Image> requestPicture;
    std::vector<Ref<Image>> options;  // their buttons call OutfitHunt_Pick with the slot
    std::vector<SpritePtr> pool;      // pieces to ask for and to fill the rail with
    Ref<CardRank> rank;
    Ref<Text> progressText;
    Ref<Text> feedbackText;

    int rounds = 3;
    int lives = 3;

    void Start() override;
    void Update() override;

    // The controller's revive: the hunt goes on with its stars back.
    void LevelRevived();
    void OutfitHunt_Pick(int slot);

    bool finished() const { return finished_; }
    int correctSlot() const { return correctSlot_; }
    int found() const { return found_; }
    int livesLeft() const { return livesLeft_; }

private:
    void NewRound();
    void Finish(bool won);
    void ShowProgress();

    int correctSlot_ = -1;
    int found_ = 0;
    int livesLeft_ = 0;
    bool finished_ = false;
};
