/*
 * Drives two advert services through rewarded videos, banners and interstitials, and records what
 * their callbacks report. In both, ShowRewardedVideo returns before the outcome is known; the
 * report comes from a later Pump on the scripted service or Advance on the desktop one. The
 * desktop service also counts down through a panel, replaced here by a recorder. A video gives one
 * report, true when watched to the end and false when closed, refused or not ready.
 */
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/services/DesktopAdverts.h"
#include "platform/services/ScriptedAdverts.h"

namespace {
// The callback captures this, so the object must stay alive and in place until the report has
// arrived.
struct Outcomes {
    std::vector<bool> seen;
    IAdverts::VideoDone Callback() {
        return [this](bool watched) { seen.push_back(watched); };
    }
};

struct RecordingPanel : IAdvertPanel {
    std::vector<int> shown;
    std::vector<bool> rewardedShown;
    int hides = 0;
    void Show(int secondsLeft, bool rewarded) override {
        shown.push_back(secondsLeft);
        rewardedShown.push_back(rewarded);
    }
    void Hide() override { ++hides; }
};
}  // namespace

TEST(ScriptedAdverts, VideoReportsOnceOnPumpNeverSynchronously) {
    ScriptedAdverts ads;
    Outcomes out;
    ads.SetNextOutcome(AdvertOutcome::Close);
    ads.ShowRewardedVideo(out.Callback());
    EXPECT_TRUE(out.seen.empty());  // not from inside the call
    ads.Pump();
    // The second Pump shows that a delivered report is dropped from the queue and not repeated.
    ads.Pump();
    EXPECT_EQ(out.seen, std::vector<bool>{false});

    ads.ShowRewardedVideo(out.Callback());  // "next" was used up: this one completes
    ads.Pump();
    EXPECT_EQ(out.seen, (std::vector<bool>{false, true}));
    EXPECT_EQ(ads.videosShown(), 2);
}

TEST(ScriptedAdverts, NotReadyShowsNothingAndReportsNotWatched) {
    Log::SetQuiet(true);
    ScriptedAdverts ads;
    ads.SetReady(false);
    EXPECT_FALSE(ads.IsRewardedVideoReady());
    Outcomes out;
    ads.ShowRewardedVideo(out.Callback());
    EXPECT_TRUE(out.seen.empty());
    ads.Pump();
    EXPECT_EQ(out.seen, std::vector<bool>{false});
    // Requests and showings are counted apart: the refused video raises the first count and leaves
    // the second at zero.
    EXPECT_EQ(ads.videosShown(), 0);
    EXPECT_EQ(ads.videosRequested(), 1);
    Log::SetQuiet(false);
}

TEST(ScriptedAdverts, VideoAskedForInsideACallbackWaitsForTheNextPump) {
    ScriptedAdverts ads;
    Outcomes out;
    // The inner request is made while Pump is delivering. If the same Pump also served it, a
    // callback that always asks again could keep it looping, so one report is expected per Pump.
    ads.ShowRewardedVideo([&](bool w) {
        out.seen.push_back(w);
        ads.ShowRewardedVideo(out.Callback());
    });
    ads.Pump();
    EXPECT_EQ(out.seen.size(), 1u);
    ads.Pump();
    EXPECT_EQ(out.seen.size(), 2u);
}

TEST(ScriptedAdverts, CountsBannersAndInterstitials) {
    ScriptedAdverts ads;
    ads.Initialize();
    ads.ShowBanner();
    ads.HideBanner();
    ads.ShowBanner();
    ads.ShowInterstitial();
    EXPECT_EQ(ads.initializeCount(), 1);
    EXPECT_EQ(ads.bannersShown(), 2);
    EXPECT_EQ(ads.bannersHidden(), 1);
    EXPECT_TRUE(ads.bannerVisible());
    EXPECT_EQ(ads.interstitialsShown(), 1);
}

TEST(DesktopAdverts, VideoCountsDownRealSecondsThenReportsWatched) {
    Log::SetQuiet(true);
    RecordingPanel panel;
    DesktopAdverts ads(&panel, 3.0);
    Outcomes out;
    EXPECT_TRUE(ads.IsRewardedVideoReady());
    ads.ShowRewardedVideo(out.Callback());
    for (int i = 0; i < 5; ++i) ads.Advance(0.5);  // 2.5 s
    EXPECT_TRUE(out.seen.empty());
    // Six moments, from 3.0 down to 0.5 seconds left, give three calls: the seconds are rounded
    // up, so 2.5 still reads 3, and the panel is told just when the number changes.
    EXPECT_EQ(panel.shown, (std::vector<int>{3, 2, 1}));
    ads.Advance(0.5);
    EXPECT_EQ(out.seen, std::vector<bool>{true});
    EXPECT_EQ(panel.hides, 1);
    // Time passing after the end must not report the finished video again.
    ads.Advance(10);
    EXPECT_EQ(out.seen.size(), 1u);
    Log::SetQuiet(false);
}

TEST(DesktopAdverts, ClosingEarlyReportsNotWatchedOnTheNextPump) {
    Log::SetQuiet(true);
    RecordingPanel panel;
    DesktopAdverts ads(&panel, 3.0);
    Outcomes out;
    ads.ShowRewardedVideo(out.Callback());
    ads.Advance(1.0);
    ads.Close();
    EXPECT_EQ(panel.hides, 1);
    EXPECT_TRUE(out.seen.empty());
    // No time needs to pass: a zero step is enough to deliver the report that Close left waiting.
    ads.Advance(0.0);
    EXPECT_EQ(out.seen, std::vector<bool>{false});

    // An interstitial is a short panel that may be closed; it reports nothing.
    ads.ShowInterstitial();
    EXPECT_TRUE(ads.showing());
    ads.Close();
    EXPECT_FALSE(ads.showing());
    // This step would deliver a waiting report, so the unchanged count shows the interstitial
    // queued none.
    ads.Advance(0.0);
    EXPECT_EQ(out.seen.size(), 1u);
    Log::SetQuiet(false);
}

TEST(DesktopAdverts, SecondVideoWhilePlayingIsNotWatched) {
    Log::SetQuiet(true);
    // A null panel is accepted: the countdown and the reports work without one.
    DesktopAdverts ads(nullptr, 2.0);
    Outcomes first, second;
    ads.ShowRewardedVideo(first.Callback());
    ads.ShowRewardedVideo(second.Callback());
    // The refusal arrives at the next step while the first video runs on; that one ends at 2.1 of
    // its 2.0 seconds and still counts as watched.
    ads.Advance(0.1);
    EXPECT_EQ(second.seen, std::vector<bool>{false});
    ads.Advance(2.0);
    EXPECT_EQ(first.seen, std::vector<bool>{true});
    Log::SetQuiet(false);
}
