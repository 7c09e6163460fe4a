// What the judgement and its result show around the rules: each round's title,
// the judges' cards and reactions, a tie said as such, the kind panel of a
// contest lost, the counters paid into and an unlock's sparkle. Nothing here
// changes a score, a payment or a wait.
#include <algorithm>
#include <string>

#include "contest/ContestModeController.h"
#include "contest/ItemInfo.h"
#include "effects/ModelIdle.h"
#include "effects/TickingCounter.h"
#include "platform/core/Bitmap.h"
#include "platform/draw/Sprite.h"
#include "platform/io/Texts.h"
#include "platform/services/Audio.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/SceneHelpers.h"
#include "platform/ui/ScreenCapture.h"
#include "platform/ui/Text.h"
#include "state/Haptics.h"
#include "state/SaveData.h"

namespace {
// Shows a moment again from its start: its pop-in, its animation and its sound.
void Replay(GameObject* moment) {
    if (!moment) return;
    moment->SetActive(false);
    moment->SetActive(true);
    // Plays just the first clip; the check for empty clips matters because front() needs at least
    // one.
    if (auto* animator = moment->GetComponent<Animator>(); animator && !animator->clips.empty())
        animator->Play(animator->clips.front().name);
    if (auto* sound = moment->GetComponent<AudioSource>()) sound->Play();
}

// How far apart the cards go up, and when the judges react: after the count-up.
constexpr float kCardGap = 0.2f;
// Measured from the start of the round, not from the last card; RaiseCards() subtracts the time
// the cards took.
constexpr float kReactAfter = 1.1f;
}  // namespace

ContestModeController::Reaction ContestModeController::ReactionTo(int playerPoints, int opponentPoints) {
    if (playerPoints > opponentPoints) return Reaction::Applause;
    return playerPoints == opponentPoints ? Reaction::Nod : Reaction::Frown;
}

std::string ContestModeController::TipFor(const Rounds& rounds) {
    static constexpr std::array<std::string_view, 3> kTips{Texts::Key("contest.tip.dressing"),
                                                           Texts::Key("contest.tip.makeup"),
                                                           Texts::Key("contest.tip.jewellery")};
    // Jewellery first on a level shortfall: it is the round a look can always raise.
    int worst = 2;
    // Makeup is tried before dressing, and only a strictly larger gap takes over. With gaps of 5
    // in dressing, 5 in makeup and 2 in jewellery, makeup replaces jewellery and dressing's equal
    // 5 does not replace makeup.
    for (int r : {1, 0}) {
        // Negative where the player led, so a tip is still picked when she fell behind in no
        // round: the one with her smallest lead.
        int gap = rounds[r].opponent - rounds[r].player;
        if (gap > rounds[worst].opponent - rounds[worst].player) worst = r;
    }
    return Texts::Get(kTips[worst]);
}

// The round must be 0 to 2, as it indexes the scores and titles unchecked. The points are stored
// because ShowResult() lists them and picks the tip from them later; the cards then go up in a
// coroutine of their own.
void ContestModeController::StageRound(int round, int playerPoints, int opponentPoints) {
    rounds_[round] = {playerPoints, opponentPoints};
    if (Text* title = uIElements.roundTitle.get()) {
        title->text = Texts::Get(kRoundTitles[round]);
        Replay(title->gameObject());
    }
    StartCoroutine(RaiseCards(playerPoints, opponentPoints));
}

// Clears what the previous round left up, raises the cards one after another, then lets all the
// judges react together.
Routine ContestModeController::RaiseCards(int playerPoints, int opponentPoints) {
    for (const JudgeRefs& judge : uIElements.judges)
        for (const Ref<GameObject>& o : {judge.card, judge.applause, judge.nod, judge.frown}) Show(o, false);
    for (const JudgeRefs& judge : uIElements.judges) {
        co_await WaitForSeconds(kCardGap);
        if (Text* t = judge.cardPoints.get()) t->text = std::to_string(playerPoints);
        Replay(judge.card.get());
    }
    // Waits out what is left of kReactAfter. Three judges have used 3 * 0.2 = 0.6 s, leaving 0.5
    // s, so the reaction comes at 1.1 s.
    co_await WaitForSeconds(kReactAfter - kCardGap * static_cast<float>(uIElements.judges.size()));
    // Worked out once from the points, so the whole desk shows the same reaction.
    Reaction reaction = ReactionTo(playerPoints, opponentPoints);
    for (const JudgeRefs& judge : uIElements.judges) {
        const Ref<GameObject>& shown = reaction == Reaction::Applause ? judge.applause
                                       : reaction == Reaction::Nod    ? judge.nod
                                                                      : judge.frown;
        Replay(shown.get());
    }
}

void ContestModeController::ShowOutcome(bool won) {
    for (const Ref<GameObject>& o : uIElements.winOnly) Show(o, won);
}

// Expects the reward to be in the save already: the counters start from the balances passed in and
// run up to the saved ones.
void ContestModeController::ShowResult(bool won, int coinsBefore, int starsBefore) {
    bool tie = playerScore == opponentScore;
    Haptics::Buzz(Haptics::Kind::Result);
    // A tie is checked first, so level totals are announced as a tie whatever won says; won alone
    // decides whether the loss panel shows.
    if (Text* t = uIElements.resultWinner.get()) t->text = Texts::Get(tie ? kTieText : won ? kWinText : kLossText);
    Show(uIElements.tieBanner, false);
    Show(uIElements.lossPanel, !won);
    if (!won) {
        // Stops at the shorter of the two lists, so a panel with fewer than three rows fills just
        // those it has.
        for (size_t r = 0; r < uIElements.lossRounds.size() && r < rounds_.size(); ++r)
            if (Text* t = uIElements.lossRounds[r].get())
                t->text = Texts::Format("contest.roundScores", {{"round", Texts::Get(kRoundTitles[r])},
                                                                {"you", std::to_string(rounds_[r].player)},
                                                                {"rival", std::to_string(rounds_[r].opponent)}});
        if (Text* t = uIElements.lossTip.get()) t->text = TipFor(rounds_);
    }
    const SaveData& save = SaveData::Instance();
    // Set to the old balance first, so that CountCoinsIn() sees a difference to count. From 500 to
    // a saved 1100 it ticks up by 600; with no coins earned nothing flies.
    if (TickingCounter* coins = uIElements.resultCoins.get()) coins->Set(coinsBefore);
    CountCoinsIn();
    if (TickingCounter* stars = uIElements.resultStars.get()) {
        stars->Set(starsBefore);
        // Without a change in stars the counter stays still and no star flies.
        if (save.Star != starsBefore) {
            stars->TickTo(save.Star);
            Replay(uIElements.starFly.get());
        }
    }
}

void ContestModeController::CountCoinsIn() {
    TickingCounter* coins = uIElements.resultCoins.get();
    int balance = SaveData::Instance().Coins;
    // Compares the target and not the figure on show, so a call while the counter is still running
    // to the same balance does not replay the flight.
    if (!coins || coins->target() == balance) return;
    coins->TickTo(balance);
    Replay(uIElements.coinsFly.get());
}

// The gift's coins fly up to the styling bar's counter.
void ContestModeController::FlyCoins() {
    Haptics::Buzz(Haptics::Kind::Reward);
    Replay(uIElements.Coins.get());
}

void ContestModeController::ShowPlayerLook(const Bitmap& playerLook) {
    // With an empty picture the image keeps the sprite it has.
    if (Image* mine = uIElements.lossPlayerLook.get())
        if (!playerLook.empty()) mine->sprite = Sprite::FromBitmap("PlayerLook", playerLook);
}

// Taken where the rival stands for the judges, before she moves to the spotlight.
void ContestModeController::KeepRivalLook() {
    Image* theirs = uIElements.lossRivalLook.get();
    GameObject* rival = uIElements.OpponentCharacter.get();
    if (!theirs || !rival) return;
    // Puts her in her rest pose before the capture, so the picture does not catch her partway
    // through an idle movement.
    ModelIdle::ShowRestOf(*rival);
    Bitmap picture =
        ScreenCapture::CaptureObject(*rival, kLookPictureWidth, kLookPictureHeight, kLookPictureBackground);
    if (!picture.empty()) theirs->sprite = Sprite::FromBitmap("RivalLook", std::move(picture));
}

// The buzz comes before the sparkle is checked, so an unlock is felt even in a scene without one.
void ContestModeController::CelebrateUnlock() {
    Haptics::Buzz(Haptics::Kind::Reward);
    GameObject* sparkle = uIElements.unlockSparkle.get();
    ItemInfo* item = tempItem.get();
    if (!sparkle) return;
    // Moved before the replay so that it bursts at the item's button; with no item or button it
    // plays where it last stood.
    if (Button* button = item ? item->itemBtn.get() : nullptr)
        sparkle->transform.SetPosition(button->gameObject()->transform.position());
    Replay(sparkle);
}
