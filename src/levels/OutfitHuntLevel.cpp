/*
 * Runs a matching game: one piece is requested, several are offered, and the player picks the slot
 * that holds it. NewRound deals the pieces, and OutfitHunt_Pick counts a find or takes a life
 * until Finish reports the outcome to the controller. finished_ closes the hunt to picks once
 * there is an outcome, and LevelRevived reopens it with full lives and the same deal.
 */
#include "levels/OutfitHuntLevel.h"

#include <algorithm>

#include "effects/CardRank.h"
#include "levels/GSF_GameController.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/io/Texts.h"
#include "state/GameManager.h"
#include "state/Haptics.h"
#include "state/SafeMath.h"

OutfitHuntLevel::OutfitHuntLevel() {
    Op("OutfitHunt_Pick", &OutfitHuntLevel::OutfitHunt_Pick);
    Op("LevelRevived", &OutfitHuntLevel::LevelRevived);
}

// A revived hunt goes on with the same request, what was found kept and its stars back.
void OutfitHuntLevel::LevelRevived() {
    // A revive during a running hunt is ignored, so lives cannot be refilled midway.
    if (!finished_) return;
    finished_ = false;
    livesLeft_ = lives;
    if (CardRank* stars = rank.get()) stars->SetRank(livesLeft_);
    if (Text* t = feedbackText.get()) t->text = Texts::Get("levels.backInTheGame");
}

void OutfitHuntLevel::Start() {
    livesLeft_ = lives;
    found_ = 0;
    finished_ = false;
    if (CardRank* stars = rank.get()) stars->SetRank(livesLeft_);
    NewRound();
}

void OutfitHuntLevel::Update() {
    // The level can also end without this hunt reporting it, so the controller's flag is polled
    // and picks stop then too.
    if (!finished_)
        if (GSF_GameController* c = controller.get(); c && c->outcomeReported()) finished_ = true;
}

void OutfitHuntLevel::NewRound() {
    ShowProgress();
    if (pool.empty() || options.empty()) {
        Log::Warning("outfit hunt has no pieces to show");
        // With -1 as the answer, OutfitHunt_Pick ignores every slot.
        correctSlot_ = -1;
        return;
    }
    // Distinct pieces on the rail, the wanted one among them.
    std::vector<int> order(pool.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    // A shuffle from the end; the upper bound of Range is exclusive, so i + 1 lets an entry stay
    // where it is.
    for (int i = static_cast<int>(order.size()) - 1; i > 0; --i) std::swap(order[i], order[Random::Range(0, i + 1)]);
    // With 3 options and 5 pieces, the first three of the shuffled order are shown; with only 2
    // pieces, the third option is hidden and cannot be the answer.
    const int slots = static_cast<int>(std::min(options.size(), pool.size()));
    correctSlot_ = Random::Range(0, slots);
    for (int s = 0; s < static_cast<int>(options.size()); ++s)
        if (Image* img = options[s].get()) {
            img->gameObject()->SetActive(s < slots);
            if (s < slots) img->sprite = pool[order[s]];
        }
    // The pool index is kept rather than the slot, because Wear looks the piece up in worn under
    // the same number.
    wantedPiece_ = order[correctSlot_];
    if (Image* request = requestPicture.get()) request->sprite = pool[wantedPiece_];
}

// The found piece goes on the model on show, over her look, once however often it is asked for.
void OutfitHuntLevel::Wear(int piece) {
    if (piece < 0 || static_cast<size_t>(piece) >= worn.size() || !worn[piece]) return;
    if (std::find(wornPieces_.begin(), wornPieces_.end(), piece) != wornPieces_.end()) return;
    GSF_GameController* c = controller.get();
    if (!c || c->currentPlayer < 0 || static_cast<size_t>(c->currentPlayer) >= c->playerProps.size()) return;
    GameObject* model = c->playerProps[c->currentPlayer].player.get();
    if (!model) return;
    GameObject* layer = GameObject::Create("Found" + std::to_string(wornPieces_.size() + 1), model);
    layer->transform.size = model->transform.size;
    auto* image = layer->AddComponent<Image>();
    image->sprite = worn[piece];
    // The layer covers the model, so it must not catch taps meant for what lies beneath.
    image->raycastTarget = false;
    wornPieces_.push_back(piece);
    wornLayers_.push_back(layer);
    Haptics::Buzz(Haptics::Kind::Pick);
}

void OutfitHuntLevel::OutfitHunt_Pick(int slot) {
    // A time scale of 0 means the game is paused, and a pick made then costs nothing.
    if (finished_ || correctSlot_ < 0 || Time::timeScale() == 0) return;
    if (slot < 0 || slot >= static_cast<int>(options.size())) {
        Log::Warning("outfit hunt: no option in slot " + std::to_string(slot));
        return;
    }
    GameManager& session = GameManager::Instance();
    if (slot == correctSlot_) {
        session.objectivesAchieved = SaturatingAdd(session.objectivesAchieved, 1);
        ++found_;
        // Has to come before NewRound, which overwrites wantedPiece_ with the next request.
        Wear(wantedPiece_);
        if (Text* t = feedbackText.get()) t->text = Texts::Get("levels.perfectMatch");
        if (found_ >= rounds) {
            ShowProgress();
            Finish(true);
        } else {
            NewRound();
        }
        return;
    }
    // A miss keeps the same deal. With 3 lives, the third miss brings the count to 0 and ends the
    // hunt as lost.
    livesLeft_ = std::max(0, livesLeft_ - 1);
    if (CardRank* stars = rank.get()) stars->SetRank(livesLeft_);
    if (Text* t = feedbackText.get()) t->text = Texts::Get("levels.notQuite");
    if (livesLeft_ == 0) Finish(false);
}

void OutfitHuntLevel::Finish(bool won) {
    // Set before the report, so anything the controller triggers in return finds the hunt already
    // closed.
    finished_ = true;
    if (GSF_GameController* c = controller.get()) c->ReportOutcome(won);
}

void OutfitHuntLevel::ShowProgress() {
    if (Text* t = progressText.get())
        t->text = Texts::Format("levels.foundProgress", {{"done", std::to_string(std::min(found_, rounds))},
                                                         {"target", std::to_string(rounds)}});
}
