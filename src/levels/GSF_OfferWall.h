#pragma once
#include <vector>

#include "levels/GameplayRecords.h"
#include "platform/core/Behaviour.h"

class GSF_GameController;

// The level's rewarded-video offers. A finished video pays the offer chosen
// last through the controller: the coins doubled, the level revived, or the
// level skipped.
class GSF_OfferWall : public Behaviour {
public:
    GSF_OfferWall();

    std::vector<Rewarded_Videos_Properties> videosProperties;
    int rewardIndex = 0;

    void Start() override;
    void RewardedVideoCompleted();
    // Shows one offer (its panel, else its button); our result panels call it as they open.
    void ShowOffer(int index);
    // The offer buttons' own action: asks for a video and pays once it was watched to the end.
    void WatchVideo();

private:
    void HideAll();
    Routine SettleIn();
    GSF_GameController* FindController() const;
};
