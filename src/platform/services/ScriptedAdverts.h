#pragma once
#include <vector>

#include "platform/services/Adverts.h"

enum class AdvertOutcome { Complete, Close };

// Adverts for tests and automation: readiness and the next video's outcome are
// set by the script; the outcome arrives on the next Pump.
class ScriptedAdverts : public IAdverts {
public:
    void SetReady(bool ready) { ready_ = ready; }
    // Applies to the next video only; later videos complete again.
    void SetNextOutcome(AdvertOutcome outcome) { nextOutcome_ = outcome; }

    void Initialize() override { ++initializeCount_; }
    void ShowBanner() override;
    void HideBanner() override;
    void ShowInterstitial() override { ++interstitialsShown_; }
    bool IsRewardedVideoReady() override { return ready_; }
    // Not ready: nothing is shown and `done` gets false on the next Pump.
    void ShowRewardedVideo(VideoDone done) override;
    void Pump() override;

    int initializeCount() const { return initializeCount_; }
    int bannersShown() const { return bannersShown_; }
    int bannersHidden() const { return bannersHidden_; }
    bool bannerVisible() const { return bannerVisible_; }
    int interstitialsShown() const { return interstitialsShown_; }
    int videosRequested() const { return videosRequested_; }
    int videosShown() const { return videosShown_; }
    int pendingOutcomes() const { return int(pending_.size()); }

private:
    struct Pending {
        VideoDone done;
        bool watched;
    };

    bool ready_ = true;
    AdvertOutcome nextOutcome_ = AdvertOutcome::Complete;
    std::vector<Pending> pending_;
    int initializeCount_ = 0;
    int bannersShown_ = 0;
    int bannersHidden_ = 0;
    bool bannerVisible_ = false;
    int interstitialsShown_ = 0;
    int videosRequested_ = 0;
    int videosShown_ = 0;
};
