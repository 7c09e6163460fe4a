// The opponent's look, the three judged rounds, the winner and the coin reward.
#include "contest/ContestModeController.h"
#include "effects/ModelIdle.h"
#include "platform/core/Random.h"
#include "platform/core/Tweens.h"
#include "platform/io/Prefs.h"
#include "platform/io/Texts.h"
#include "platform/services/Audio.h"
#include "platform/ui/Image.h"
#include "platform/ui/SceneHelpers.h"
#include "platform/ui/Text.h"
#include "state/GameSlicing_SaveLoad.h"
#include "state/PrefKeys.h"
#include "state/SafeMath.h"
#include "state/SaveData.h"

namespace {
// Null at any level gives null, so callers need a single check. The area switched on and off for
// the judges sits two levels above judgesPanel.
GameObject* Grandparent(GameObject* o) {
    GameObject* parent = o ? o->parent() : nullptr;
    return parent ? parent->parent() : nullptr;
}
}  // namespace

// Leads into the judging by a chain: she steps aside, the callback sets IsTimeRunning, Update
// counts down and at zero starts Indian_Game_Judgement.
void ContestModeController::Indian_Game_Submit() {
    if (submitted) return;  // one look, one judgement, one reward
    // Set before the record is emptied: KeepProgress returns once this is true, so no later
    // styling call can write the contest back.
    submitted = true;
    ForgetProgress();      // judged, the contest is over: a reload does not bring it back
    wearHistory_.clear();  // the judges see this look; there is no going back
    ShowUndoState();
    Show(uIElements.coinSlot, false);
    Show(uIElements.videoSlot, false);
    Show(uIElements.AllScrollers, false);
    Ref<ContestModeController> self(this);
    // Runs when the step aside ends, or at once when there is no player object to move; without it
    // the countdown would never begin.
    auto stepped = [self] {
        ContestModeController* c = self.get();
        if (!c) return;
        if (Image* wait = c->uIElements.WaitImage.get()) wait->gameObject()->SetActive(true);
        c->IsTimeRunning = true;
    };
    if (GameObject* player = uIElements.PlayerCharacter.get())
        Tweens::MoveLocal(player, kStepAside, 0.5f, Ease::Default, stepped);
    else stepped();
    ReleasePhoto();
}

// Integer division: three ranks of 1 give 300 / 30 = 10, two give 200 / 30 = 6, one gives 3.
// eyesRank counts in this round and in the makeup round.
int ContestModeController::DressingPoints() const { return (longDressRank + eyesRank + shoesRank) * 100 / 30; }
int ContestModeController::MakeupPoints() const { return (lipsRank + hairsRank + eyesRank) * 100 / 30; }
// Only two ranks count here, hence the divisor of 20: both at 1 give 10, one alone gives 5.
int ContestModeController::JewelleryPoints() const { return (necklaceRank + earringsRank) * 100 / 20; }

// Runs the whole show in order, each wait leaving time for the move or count-up begun before it.
// The opponent is dressed first, while her holder has yet to be switched on here.
Routine ContestModeController::Indian_Game_Judgement() {
    Indian_Game_DressupOpponent();
    co_await WaitForSeconds(0.5f);

    if (GameObject* opponent = uIElements.OpponentCharacter.get()) {
        // Shifted aside before the holder is switched on, so she slides in to kOpponentPlace
        // instead of appearing on it.
        opponent->transform.localPosition.x += 1000;
        if (GameObject* holder = opponent->parent()) holder->SetActive(true);
        Tweens::MoveLocal(opponent, kOpponentPlace, 0.5f);
    }
    co_await WaitForSeconds(0.5f);

    if (GameObject* judges = uIElements.judgesPanel.get()) {
        if (GameObject* area = Grandparent(judges)) area->SetActive(true);
        judges->transform.localPosition.y -= 500;
        Tweens::MoveLocal(judges, kJudgesPlace, 0.5f);
    }
    co_await WaitForSeconds(2.0f);

    PlayRound(0, DressingPoints(), OP_DressingPoints);
    co_await WaitForSeconds(2.5f);
    PlayRound(1, MakeupPoints(), OP_MakeupPoints);
    co_await WaitForSeconds(2.5f);
    PlayRound(2, JewelleryPoints(), OP_JewellertPoints);
    co_await WaitForSeconds(2.0f);

    // The scores are compared from here on, so the count-ups must be over. The last one takes
    // about a second at most, ten steps of 0.1, within the two seconds just waited.
    CrownWinner();
    co_await WaitForSeconds(1.0f);
    bool won = playerScore >= opponentScore;
    Show(uIElements.trophyPanel, true);
    ShowOutcome(won);
    if (AudioSource* verdict = (won ? winSfx : loseSfx).get()) verdict->Play();
    co_await WaitForSeconds(2.0f);

    // Taken before PayReward changes both totals, as ShowResult is given the old values.
    const SaveData& save = SaveData::Instance();
    int coinsBefore = save.Coins, starsBefore = save.Star;
    PayReward();
    HandOverLook();
    co_await WaitForSeconds(won ? 3.0f : 1.0f);
    if (Text* t = uIElements.resultScores.get())
        t->text = Texts::Format("result.scores",
                                {{"you", std::to_string(playerScore)}, {"rival", std::to_string(opponentScore)}});
    Show(uIElements.levelComplete, true);
    ShowResult(won, coinsBefore, starsBefore);
    co_await NextFrame();
}

// The two count-ups run side by side and are not awaited; the caller's wait has to cover them
// before the next round adds to the same scores.
void ContestModeController::PlayRound(int round, int playerPoints, int opponentPoints) {
    StageRound(round, playerPoints, opponentPoints);
    if (Text* t = uIElements.playerPoints.get()) t->text = std::to_string(playerPoints);
    if (Text* t = uIElements.opponentPoints.get()) t->text = std::to_string(opponentPoints);
    StartCoroutine(Indian_Game_AddPlayerScore(playerPoints));
    StartCoroutine(Indian_Game_AddOpponentScore(opponentPoints));
    ManageStars(playerPoints, opponentPoints);
}

void ContestModeController::CrownWinner() {
    if (GameObject* judges = uIElements.judgesPanel.get())
        if (GameObject* area = Grandparent(judges)) area->SetActive(false);
    bool playerWins = playerScore >= opponentScore;  // a tie goes to the player
    if (!playerWins) KeepRivalLook();                // for the kind panel, as the judges saw her
    GameObject* winner = (playerWins ? uIElements.PlayerCharacter : uIElements.OpponentCharacter).get();
    GameObject* loser = (playerWins ? uIElements.OpponentCharacter : uIElements.PlayerCharacter).get();
    if (winner) {
        // Reparented before the move, because MoveLocal works in local coordinates and kSpotlight
        // is meant relative to the new parent.
        if (GameObject* spot = uIElements.characterParent.get()) winner->transform.SetParent(spot, true);
        Tweens::MoveLocal(winner, kSpotlight, 0.5f);
        if (auto* idle = winner->GetComponent<ModelIdle>()) idle->Win();
    }
    if (loser) loser->SetActive(false);
    Show(uIElements.judgesPanel, false);
    Show(finalParticles, true);
    Show(uIElements.tieBanner, playerScore == opponentScore);  // said before the reward
}

// Coins are paid for a loss too, in proportion to the player's score; only the star depends on the
// outcome. Coins and star are both changed before the single save at the end.
void ContestModeController::PayReward() {
    PlayerPrefs::SetInt(PrefKeys::kLevel, 2);
    int reward = SaturatingMultiply(playerScore, kRewardPerPoint);
    rewardPaid = SaturatingAdd(rewardPaid, reward);
    if (Text* t = uIElements.rewardCoins.get()) t->text = std::to_string(rewardPaid);
    SaveData& save = SaveData::Instance();
    save.Coins = SaturatingAdd(save.Coins, reward);
    // A contest won earns one star for the home room (a tie goes to the player).
    if (playerScore >= opponentScore) save.Star = SaturatingAdd(save.Star, 1);
    GameSlicing_SaveLoad::SaveProgress();
}

// A missing layer or an empty sprite list leaves the opponent as she was. The size is passed as
// the upper bound and the result used as an index, so Range has to leave that bound out.
void ContestModeController::WearItem(Image* targetImg, const SpriteArray& targetSprites) {
    if (!targetImg || targetSprites.empty()) return;
    targetImg->sprite = targetSprites[Random::Range(0, static_cast<int>(targetSprites.size()))];
    targetImg->gameObject()->SetActive(true);
}

// Two draws in three dress the random part and add one point, whether or not each category had
// something to wear. The always-worn part follows regardless and adds its fixed bonus.
void ContestModeController::DressGroup(const OpponentGroup& group, int& points, int alwaysWornBonus) {
    if (Random::Range(0, 3) != 0) {
        for (Category c : group.randomPart) WearItem(uIElements.Opponent(c), Sprites(c));
        ++points;
    }
    for (Category c : group.alwaysWorn) WearItem(uIElements.Opponent(c), Sprites(c));
    points += alwaysWornBonus;
}

// Gives her a base look from the first sprite of each category, so a group whose random part is
// not drawn still leaves her dressed. DressGroup may replace these sprites afterwards.
void ContestModeController::DressOpponentDefaults() {
    for (Category c : {Category::LongDress, Category::Tops, Category::Jeans, Category::Hair, Category::Shoes}) {
        Image* layer = uIElements.Opponent(c);
        const SpriteArray& sprites = Sprites(c);
        if (!layer || sprites.empty() || !sprites.front()) continue;
        layer->sprite = sprites.front();
        layer->gameObject()->SetActive(true);
    }
}

// The three point fields serve first as counters and then as round points, so they must be 0 on
// entry and this must run once per contest.
void ContestModeController::Indian_Game_DressupOpponent() {
    DressOpponentDefaults();
    DressGroup(config_->dressing, OP_DressingPoints, 0);
    // With the random part drawn, (1 * 100 + 100) / 20 = 10; without it, 100 / 20 = 5. The makeup
    // round works out the same way.
    OP_DressingPoints = (OP_DressingPoints * 100 + 100) / 20;
    // The jewellery's always-worn part counts one, so the round is 10 or 6.
    DressGroup(config_->jewellery, OP_JewellertPoints, 1);
    OP_JewellertPoints = (OP_JewellertPoints * 100 + 100) / 30;
    DressGroup(config_->makeup, OP_MakeupPoints, 0);
    OP_MakeupPoints = (OP_MakeupPoints * 100 + 100) / 20;
}

namespace {
// Shared by both count-ups: steps of a tenth for two-digit points, else ones.
struct CountUpPlan {
    // For points of zero and up, step * steps + remainder equals the points to add.
    int step, remainder, steps;
};
CountUpPlan PlanCountUp(int scoreToAdd) {
    if (scoreToAdd >= -9 && scoreToAdd <= 9) return {1, 0, scoreToAdd};
    // 25 becomes ten steps of 2 and a remainder of 5, so a large score takes no longer to count
    // than 10 does.
    return {scoreToAdd / 10, scoreToAdd % 10, 10};
}
void ShowScore(const Ref<Text>& text, int total) {
    if (Text* t = text.get()) t->text = Texts::Format("contest.score", {{"score", std::to_string(total)}});
}
}  // namespace

Routine ContestModeController::Indian_Game_AddPlayerScore(int scoreToAdd) {
    return CountUp(playerScore, uIElements.playerScore, scoreToAdd);
}

Routine ContestModeController::Indian_Game_AddOpponentScore(int scoreToAdd) {
    return CountUp(opponentScore, uIElements.opponentScore, scoreToAdd);
}

// `total` is a field of this controller, which outlives the routine.
Routine ContestModeController::CountUp(int& total, Ref<Text> text, int scoreToAdd) {
    // The score itself grows with the display, so anything reading it during the count sees a
    // partial total.
    CountUpPlan plan = PlanCountUp(scoreToAdd);
    for (int i = 0; i < plan.steps; ++i) {
        total = SaturatingAdd(total, plan.step);
        ShowScore(text, total);
        co_await WaitForSecondsRealtime(0.1f);
    }
    // The remainder goes on in one piece after the last wait; it is 0 for single-digit points.
    total = SaturatingAdd(total, plan.remainder);
    ShowScore(text, total);
}

// Compares this round's points, not the running scores, and a tied round lights a star on both
// sides. The counts double as the index of the next unlit star, and the size check stops them at
// the end of the row.
void ContestModeController::ManageStars(int playerPoints, int opponentPoints) {
    if (playerPoints >= opponentPoints && playerStarCount < static_cast<int>(uIElements.playerStars.size()))
        Show(uIElements.playerStars[playerStarCount++], true);
    if (opponentPoints >= playerPoints && opponentStarCount < static_cast<int>(uIElements.opponentStars.size()))
        Show(uIElements.opponentStars[opponentStarCount++], true);
}
