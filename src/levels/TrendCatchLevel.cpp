#include "levels/TrendCatchLevel.h"

#include <algorithm>

#include "effects/CardRank.h"
#include "effects/MyEnemySpawner.h"
#include "levels/FallingPiece.h"
#include "levels/GSF_GameController.h"
#include "platform/core/Random.h"
#include "platform/io/Texts.h"
#include "state/GameManager.h"
#include "state/SafeMath.h"

TrendCatchLevel::TrendCatchLevel() {
    Op("DropWave", &TrendCatchLevel::SpawnWave);  // a wave at once, for the driver and tests
    Op("LevelRevived", &TrendCatchLevel::LevelRevived);
}

void TrendCatchLevel::Start() {
    livesLeft_ = lives;
    caught_ = 0;
    zapped_ = 0;
    finished_ = false;
    if (CardRank* stars = rank.get()) stars->SetRank(livesLeft_);
    ShowProgress();
    StartWaves();
}

void TrendCatchLevel::StartWaves() {
    if (wavesId_) StopCoroutine(wavesId_);
    wavesId_ = StartCoroutine(Waves());
}

// A revived level goes on with what is packed, all its stars back and the rain again.
void TrendCatchLevel::LevelRevived() {
    if (!finished_) return;
    finished_ = false;
    livesLeft_ = lives;
    if (CardRank* stars = rank.get()) stars->SetRank(livesLeft_);
    Say(Texts::Get("levels.backInTheGame"));
    StartWaves();
}

void TrendCatchLevel::Update() {
    // Time running out is the controller's call; once it is made the rain stops.
    if (!finished_)
        if (GSF_GameController* c = controller.get(); c && c->outcomeReported()) finished_ = true;
}

Routine TrendCatchLevel::Waves() {
    co_await WaitForSeconds(firstWave);
    while (!finished_) {
        SpawnWave();
        co_await WaitForSeconds(waveInterval);
    }
}

void TrendCatchLevel::SpawnWave() {
    MyEnemySpawner* s = spawner.get();
    GameObject* layer = pieceLayer.get();
    if (finished_ || !s || !layer) return;
    // Different pieces and lanes every wave.
    auto shuffle = [](std::vector<Ref<GameObject>>& list) {
        for (int i = static_cast<int>(list.size()) - 1; i > 0; --i) std::swap(list[i], list[Random::Range(0, i + 1)]);
    };
    shuffle(s->Robots);
    shuffle(s->Animals);
    shuffle(s->spawnPoint);
    s->Spawn(themePerWave, 0, fauxPasPerWave);

    // Templates stay switched off; the copies beside them are the new pieces.
    auto isTemplate = [s](GameObject* o) {
        for (auto* list : {&s->Robots, &s->Vehicles, &s->Animals})
            for (auto& t : *list)
                if (t.get() == o) return true;
        return false;
    };
    for (int i = 0; i < layer->transform.childCount(); ++i) {
        GameObject* child = layer->transform.GetChild(i);
        if (child->activeSelf() || isTemplate(child)) continue;
        if (FallingPiece* piece = child->GetComponent<FallingPiece>()) {
            piece->level = this;
            piece->fallSpeed = fallSpeed * Random::Range(0.85f, 1.2f);
            child->SetActive(true);
        }
    }
}

void TrendCatchLevel::PieceTapped(FallingPiece* piece) {
    if (finished_ || !piece) return;
    GameObject::Destroy(piece->gameObject());
    if (piece->onTheme) {
        LoseLife(Texts::Get("levels.wasOnTrend"));
        return;
    }
    GameManager& session = GameManager::Instance();
    session.totalKills = SaturatingAdd(session.totalKills, 1);
    ++zapped_;
    Say(Texts::Get("levels.fauxPasZapped"));
    FinishIfPacked();
}

void TrendCatchLevel::PieceLanded(FallingPiece* piece) {
    if (finished_ || !piece) return;
    GameObject::Destroy(piece->gameObject());
    if (!piece->onTheme) {
        LoseLife(Texts::Get("levels.fauxPasGotIn"));
        return;
    }
    GameManager& session = GameManager::Instance();
    session.objectivesAchieved = SaturatingAdd(session.objectivesAchieved, 1);
    ++caught_;
    ShowProgress();
    Say(Texts::Get("levels.packed"));
    FinishIfPacked();
}

// Pieces land by themselves, so a full suitcase alone is no win: the player must
// have zapped a faux pas too. Left alone, the faux pas get in and the level is lost.
void TrendCatchLevel::FinishIfPacked() {
    if (caught_ < objectiveTarget) return;
    if (zapped_ > 0) Finish(true);
    else Say(Texts::Get("levels.zapToFinish"));
}

void TrendCatchLevel::LoseLife(const std::string& why) {
    livesLeft_ = std::max(0, livesLeft_ - 1);
    if (CardRank* stars = rank.get()) stars->SetRank(livesLeft_);
    Say(why);
    if (livesLeft_ == 0) Finish(false);
}

void TrendCatchLevel::Finish(bool won) {
    finished_ = true;
    if (GSF_GameController* c = controller.get()) c->ReportOutcome(won);
}

void TrendCatchLevel::ShowProgress() {
    if (Text* t = progressText.get())
        t->text = Texts::Format("levels.packedProgress", {{"done", std::to_string(std::min(caught_, objectiveTarget))},
                                                          {"target", std::to_string(objectiveTarget)}});
}

void TrendCatchLevel::Say(const std::string& line) {
    if (Text* t = feedbackText.get()) t->text = line;
}
