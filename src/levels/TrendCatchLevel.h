#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/ui/Text.h"

class CardRank;
class FallingPiece;
class GSF_GameController;
class MyEnemySpawner;

// Catch the trend: pieces rain down; the ones that fit the theme must land in
// the suitcase (objectives), the faux pas must be tapped away before they land
// (kills). A faux pas landing, or a theme piece tapped away, costs a star. The
// level is won once the target is packed and the player has zapped a faux pas.
class TrendCatchLevel : public Behaviour {
public:
    TrendCatchLevel();

    Ref<GSF_GameController> controller;
    Ref<MyEnemySpawner> spawner;  // theme pieces as its first templates, faux pas as its third
    Ref<GameObject> pieceLayer;   // where the templates, and so the copies, live
    Ref<CardRank> rank;           // the stars left
    Ref<Text> progressText;
    Ref<Text> feedbackText;

    int objectiveTarget = 6;
    int lives = 3;
    int themePerWave = 2;
    int fauxPasPerWave = 1;
    float firstWave = 0.6f;
    float waveInterval = 1.8f;
    float fallSpeed = 260;
    float landY = -560;  // local y of the suitcase's lid in the piece layer

    void Start() override;
    void Update() override;

    // The controller's revive: the stars come back and the pieces fall again.
    void LevelRevived();
    void PieceTapped(FallingPiece* piece);
    void PieceLanded(FallingPiece* piece);
    bool finished() const { return finished_; }
    int livesLeft() const { return livesLeft_; }
    int caught() const { return caught_; }

private:
    Routine Waves();
    void StartWaves();
    void SpawnWave();
    void FinishIfPacked();
    void LoseLife(const std::string& why);
    void Finish(bool won);
    void ShowProgress();
    void Say(const std::string& line);

    int livesLeft_ = 0;
    int caught_ = 0;
    int zapped_ = 0;
    bool finished_ = false;
    RoutineId wavesId_ = 0;
};
