/*
 * Turns a finished rewarded video into one call on the level controller. A click on an offer's
 * button stores that offer's index in rewardIndex, WatchVideo asks the advert service for a video,
 * and RewardedVideoCompleted reads rewardIndex to choose between doubling, reviving and skipping.
 * Offers start hidden, are put up one at a time by ShowOffer, and are all hidden again once a
 * video has been completed.
 */
#include "levels/GSF_OfferWall.h"

#include "levels/GSF_GameController.h"
#include "levels/LevelUi.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/services/Adverts.h"

GSF_OfferWall::GSF_OfferWall() {
    Op("RewardedVideoCompleted", &GSF_OfferWall::RewardedVideoCompleted);
    Op("ShowOffer", &GSF_OfferWall::ShowOffer);
    Op("WatchVideo", &GSF_OfferWall::WatchVideo);
}

void GSF_OfferWall::Start() {
    for (int i = 0; i < static_cast<int>(videosProperties.size()); ++i)
        if (Button* button = videosProperties[i].AdVideoBtn.get()) {
            // The listener looks the wall up at click time, so a click that outlives the wall does
            // nothing. The index is captured by value, which gives each button its own number.
            Ref<GSF_OfferWall> self(this);
            button->AddListener([self, i] {
                if (GSF_OfferWall* wall = self.get()) wall->rewardIndex = i;
            });
        }
    HideAll();
    StartCoroutine(SettleIn());
}

Routine GSF_OfferWall::SettleIn() { co_await WaitForSecondsRealtime(2); }

void GSF_OfferWall::HideAll() {
    for (auto& offer : videosProperties) {
        // An offer with a panel has only the panel switched; its button is touched only when there
        // is no panel. ShowOffer follows the same order, so whatever is hidden here can be shown
        // again there.
        if (offer.rewardPanel) offer.rewardPanel->SetActive(false);
        else if (Button* button = offer.AdVideoBtn.get()) button->gameObject()->SetActive(false);
    }
}

void GSF_OfferWall::ShowOffer(int index) {
    if (index < 0 || index >= static_cast<int>(videosProperties.size())) {
        Log::Warning("offer " + std::to_string(index) + " is not on the offer wall");
        return;
    }
    auto& offer = videosProperties[index];
    // A skip on the last level would have nowhere to go: it is not offered.
    if (offer.rewardType == Rewarded_Videos_Properties::RewardType::skipLevel)
        if (GSF_GameController* controller = FindController(); controller && !controller->CanSkipLevel()) return;
    if (offer.rewardPanel) offer.rewardPanel->SetActive(true);
    else if (Button* button = offer.AdVideoBtn.get()) button->gameObject()->SetActive(true);
}

void GSF_OfferWall::WatchVideo() {
    IAdverts& adverts = Adverts::Instance();
    if (!adverts.IsRewardedVideoReady()) {
        Log::Info("no rewarded video ready");
        return;
    }
    Ref<GSF_OfferWall> self(this);
    // The outcome arrives on a later frame; the scene may be gone by then.
    adverts.ShowRewardedVideo([self](bool watched) {
        GSF_OfferWall* wall = self.get();
        // A video that was not watched to the end pays nothing and leaves the offers up, since
        // hiding them is part of RewardedVideoCompleted.
        if (wall && watched) wall->RewardedVideoCompleted();
    });
}

GSF_GameController* GSF_OfferWall::FindController() const {
    GSF_GameController* found = nullptr;
    Engine::Instance().ForEachObject([&](GameObject* o) {
        // The walk visits the remaining objects even after a match, so the null test is what keeps
        // the first controller met.
        if (!found) found = o->GetComponent<GSF_GameController>();
    });
    return found;
}

void GSF_OfferWall::RewardedVideoCompleted() {
    if (rewardIndex < 0 || rewardIndex >= static_cast<int>(videosProperties.size())) {
        Log::Warning("rewardIndex " + std::to_string(rewardIndex) + " names no offer; nothing paid");
    } else {
        switch (videosProperties[rewardIndex].rewardType) {
            case Rewarded_Videos_Properties::RewardType::coinsBoost:
                if (GSF_GameController* controller = FindController()) controller->DoubleYourReward();
                break;
            case Rewarded_Videos_Properties::RewardType::revivePlayer:
                Log::Info("Revive Player");
                if (GSF_GameController* controller = FindController()) controller->RevivePlayer();
                break;
            case Rewarded_Videos_Properties::RewardType::skipLevel:
                Log::Info("Skip Level");
                if (GSF_GameController* controller = FindController()) controller->SkipLevel();
                break;
        }
    }
    // Runs for a bad index too, so the wall is cleared whether or not anything was paid.
    HideAll();
}
