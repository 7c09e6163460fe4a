/*
 * Plays a pretend advert as a countdown: Begin opens the panel, Advance takes the frame's time
 * off, and End closes it and queues a video's outcome. Outcomes wait in pending_ until Deliver
 * runs at the end of Advance, so neither a request nor Close calls back into the game itself. One
 * advert shows at a time, and panel calls are skipped while panel_ is null.
 */
#include "platform/services/DesktopAdverts.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/Time.h"

DesktopAdverts::DesktopAdverts(IAdvertPanel* panel, double videoSeconds, double interstitialSeconds)
    : panel_(panel), videoSeconds_(videoSeconds), interstitialSeconds_(interstitialSeconds) {}

void DesktopAdverts::Initialize() { Log::Info("adverts: desktop adverts ready"); }

void DesktopAdverts::ShowBanner() {
    if (!bannerVisible_) Log::Info("adverts: banner shown at the top");
    bannerVisible_ = true;
}

void DesktopAdverts::HideBanner() {
    if (bannerVisible_) Log::Info("adverts: banner hidden");
    bannerVisible_ = false;
}

void DesktopAdverts::ShowInterstitial() {
    if (showing_ != Showing::Nothing) {
        Log::Info("adverts: interstitial skipped, another advert is showing");
        return;
    }
    Log::Info("adverts: interstitial shown");
    Begin(Showing::Interstitial, interstitialSeconds_);
}

void DesktopAdverts::ShowRewardedVideo(VideoDone done) {
    if (showing_ == Showing::Video) {
        Log::Warning("adverts: rewarded video asked for while one is playing");
        // The running video keeps its own callback and countdown; this second request is queued as
        // not watched.
        pending_.push_back({std::move(done), false});
        return;
    }
    // A video outranks an interstitial still on screen.
    if (showing_ == Showing::Interstitial) End(false);
    Log::Info("adverts: rewarded video started");
    videoDone_ = std::move(done);
    Begin(Showing::Video, videoSeconds_);
}

void DesktopAdverts::Begin(Showing what, double seconds) {
    showing_ = what;
    secondsLeft_ = seconds > 0 ? seconds : 0;
    // Rounded up, so 4.2 seconds left reads as 5, and 0 appears only for an advert without length.
    shownWholeSeconds_ = int(std::ceil(secondsLeft_));
    if (panel_) panel_->Show(shownWholeSeconds_, showing_ == Showing::Video);
}

void DesktopAdverts::End(bool watched) {
    const Showing was = showing_;
    showing_ = Showing::Nothing;
    if (panel_) panel_->Hide();
    if (was == Showing::Video) {
        Log::Info(watched ? "adverts: rewarded video watched" : "adverts: rewarded video closed early");
        pending_.push_back({std::move(videoDone_), watched});
        // A moved-from std::function is left in an unspecified state, so it is cleared explicitly.
        videoDone_ = nullptr;
    }
}

void DesktopAdverts::Close() {
    if (showing_ != Showing::Nothing) End(false);
}

void DesktopAdverts::Pump() { Advance(Time::unscaledDeltaTime()); }

void DesktopAdverts::Advance(double realSeconds) {
    if (showing_ != Showing::Nothing) {
        if (realSeconds > 0) secondsLeft_ -= realSeconds;
        // Tested even when no time passed, so an advert of zero length ends on the next Advance.
        if (secondsLeft_ <= 0) {
            End(true);
        } else if (int whole = int(std::ceil(secondsLeft_)); whole != shownWholeSeconds_) {
            // Going from 4.1 to 3.9 changes the whole number from 5 to 4 and tells the panel; 3.9
            // to 3.5 stays at 4 and sends nothing.
            shownWholeSeconds_ = whole;
            if (panel_) panel_->Show(whole, showing_ == Showing::Video);
        }
    }
    Deliver();
}

void DesktopAdverts::Deliver() {
    // Videos asked for by these callbacks report later, from their own countdown.
    std::vector<Pending> due;
    // Emptying pending_ first lets a callback queue new outcomes without disturbing the loop
    // below.
    due.swap(pending_);
    for (Pending& p : due)
        if (p.done) p.done(p.watched);
}
