/*
 * Counts advert calls and holds each rewarded video's callback with its scripted result until Pump
 * reports it; ShowRewardedVideo never calls back itself.
 */
#include "platform/services/ScriptedAdverts.h"

#include "platform/core/Log.h"

void ScriptedAdverts::ShowBanner() {
    ++bannersShown_;
    bannerVisible_ = true;
}

void ScriptedAdverts::HideBanner() {
    ++bannersHidden_;
    bannerVisible_ = false;
}

void ScriptedAdverts::ShowRewardedVideo(VideoDone done) {
    ++videosRequested_;
    if (!ready_) {
        Log::Info("adverts: rewarded video asked for while none is ready");
        // Returning here leaves nextOutcome_ untouched, so a scripted Close still waits for the
        // next video that is shown.
        pending_.push_back({std::move(done), false});
        return;
    }
    ++videosShown_;
    pending_.push_back({std::move(done), nextOutcome_ == AdvertOutcome::Complete});
    nextOutcome_ = AdvertOutcome::Complete;
}

void ScriptedAdverts::Pump() {
    // Videos asked for by these callbacks report on the following Pump.
    std::vector<Pending> due;
    due.swap(pending_);
    for (Pending& p : due)
        if (p.done) p.done(p.watched);
}
