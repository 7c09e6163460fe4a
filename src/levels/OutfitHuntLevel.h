#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/draw/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class CardRank;
class GSF_GameController;

// Find the piece: a client holds up the piece she wants; the player taps the
// matching one among the rail's options. Each right pick is an objective and
// the piece goes on the model; a wrong one costs a star.
class OutfitHuntLevel : public Behaviour {
public:
    OutfitHuntLevel();

    Ref<GSF_GameController> controller;
    Ref<Image> requestPicture;
    std::vector<Ref<Image>> options;  // their buttons call OutfitHunt_Pick with the slot
    std::vector<SpritePtr> pool;      // pieces to ask for and to fill the rail with
    std::vector<SpritePtr> worn;      // beside `pool`: each piece in the model's frame, null if it cannot be worn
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
    // Pieces found so far that the model wears, in the order found.
    const std::vector<Ref<GameObject>>& wornLayers() const { return wornLayers_; }

private:
    void NewRound();
    void Finish(bool won);
    void ShowProgress();
    void Wear(int piece);

    int correctSlot_ = -1;
    int wantedPiece_ = -1;
    std::vector<int> wornPieces_;
    std::vector<Ref<GameObject>> wornLayers_;
    int found_ = 0;
    int livesLeft_ = 0;
    bool finished_ = false;
};
