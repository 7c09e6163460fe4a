#pragma once
#include <vector>

#include "platform/services/Adverts.h"

// Desktop stand-in for a real advert network: a rewarded video is always ready
// and is an in-game panel counting down real seconds; it counts as watched
// when the countdown ends, and as not watched when closed early. An
// interstitial is a log line and a shorter panel that may be closed.
class DesktopAdverts : public IAdverts {
public:
    static constexpr double kDefaultVideoSeconds = 5.0;
    static constexpr double kDefaultInterstitialSeconds = 2.0;

    // The panel is not owned and may be null (log only); it must outlive this.
    explicit DesktopAdverts(IAdvertPanel* panel = nullptr, double videoSeconds = kDefaultVideoSeconds,
                            double interstitialSeconds = kDefaultInterstitialSeconds);

    void SetPanel(IAdvertPanel* panel) { panel_ = panel; }

    void Initialize() override;
    void ShowBanner() override;
    void HideBanner() override;
    void ShowInterstitial() override;
    bool IsRewardedVideoReady() override { return true; }
    void ShowRewardedVideo(VideoDone done) override;
    // Advances by the frame's real (unscaled) time.
    void Pump() override;

    // Real seconds since the last call; Pump() calls it with the frame's real time.
    void Advance(double realSeconds);
    // The panel's close button. The video's outcome (not watched) comes on the next Pump.
    void Close();

    bool showing() const { return showing_ != Showing::Nothing; }
    bool showingVideo() const { return showing_ == Showing::Video; }
    bool bannerVisible() const { return bannerVisible_; }

private:
    enum class Showing { Nothing, Video, Interstitial };
    struct Pending {
        VideoDone done;
        bool watched;
    };

    void Begin(Showing what, double seconds);
    void End(bool watched);
    void Deliver();

    IAdvertPanel* panel_;
    double videoSeconds_;
    double interstitialSeconds_;
    Showing showing_ = Showing::Nothing;
    double secondsLeft_ = 0;
    int shownWholeSeconds_ = -1;
    VideoDone videoDone_;
    std::vector<Pending> pending_;
    bool bannerVisible_ = false;
};
