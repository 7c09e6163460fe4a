#include <gtest/gtest.h>

#include <ctime>
#include <memory>

#include "contest/modes/IndianWeddingModeOne.h"
#include "platform/core/SceneManager.h"
#include "platform/io/PngCodec.h"
#include "contest/ContestTestSupport.h"

using P = ContestProbe;

namespace {
class ContestPhoto : public ContestFixture {};
}  // namespace

TEST_F(ContestPhoto, FileNameIsTheLocalTimeZeroPadded) {
    // mktime takes these fields as local time with months counted from 0, so 2 is March. The -1
    // lets the library decide on daylight saving. The name is built in the same zone, so the
    // expected text does not depend on where the test runs.
    std::tm t{};
    t.tm_year = 2024 - 1900;
    t.tm_mon = 2;
    t.tm_mday = 5;
    t.tm_hour = 14;
    t.tm_min = 7;
    t.tm_sec = 9;
    t.tm_isdst = -1;
    EXPECT_EQ(ContestModeController::ScreenShotFileName(std::mktime(&t)), "ScreenShot_2024-03-05_14-07-09.png");
}

TEST_F(ContestPhoto, PhotoOfTheFrameWithoutThePreviewThenSavedToTheAlbum) {
    auto* c = BuildScene<IndianWeddingModeOne>();
    StartAndSetUp();
    // The preview is opened and the photo's parent shrunk first, so that the checks below can only
    // pass if taking the shot changes both.
    c->uIElements.previewPanel->SetActive(true);
    c->uIElements.screenShotImg->gameObject()->parent()->transform.localScale = {0.2f, 0.2f, 1};
    c->Indian_Game_TakeScreenShot();
    EXPECT_FALSE(c->uIElements.previewPanel->activeSelf());
    EXPECT_EQ(c->uIElements.screenShotImg->gameObject()->parent()->transform.localScale, (Vec3{1, 1, 1}));
    Frames(1);
    ASSERT_TRUE(P::photo(*c));
    EXPECT_EQ(P::photo(*c)->pixels().width, 1080);
    EXPECT_EQ(P::photo(*c)->pixels().height, 1920);
    EXPECT_EQ(c->uIElements.screenShotImg->sprite, P::photo(*c));
    EXPECT_TRUE(c->uIElements.SS_Panel->activeSelf());

    // A second photo lets the first one go.
    std::weak_ptr<Sprite> first = P::photo(*c);
    // The weak pointer owns nothing, so it expires only once the controller and the image on
    // screen have both dropped the first photo.
    c->Indian_Game_TakeScreenShot();
    Frames(1);
    EXPECT_TRUE(first.expired());

    c->DownloadImage();
    EXPECT_EQ(gallery->saveCount(), 1);
    EXPECT_EQ(gallery->lastAlbum(), "My Pictures");
    EXPECT_EQ(gallery->lastFileName().rfind("ScreenShot_", 0), 0u);
    // The save's follow-up falls between 0.7 and 0.9 seconds after the save: it closes the photo
    // view, brings the preview back and drops the photo.
    Seconds(0.7);
    EXPECT_TRUE(c->uIElements.SS_Panel->activeSelf());
    Seconds(0.2);
    EXPECT_FALSE(c->uIElements.SS_Panel->activeSelf());
    EXPECT_TRUE(c->uIElements.previewPanel->activeSelf());
    EXPECT_FALSE(P::photo(*c));
}

TEST_F(ContestPhoto, SavingWithoutAPhotoDoesNothingHarmful) {
    auto* c = BuildScene<IndianWeddingModeOne>();
    StartAndSetUp();
    c->DownloadImage();
    c->PictureSaved();
    Seconds(1);
    EXPECT_EQ(gallery->saveCount(), 0);
    EXPECT_FALSE(c->uIElements.previewPanel->activeSelf());  // no photo view was open to close
    EXPECT_TRUE(Log::Contains("no photo to save"));
}

struct FollowUpCase {
    const char* path;
    bool secondSave;   // Save again half a second later instead of Close
    const char* then;  // the preview's button tapped next
    bool stylingShown;
};

// A save's follow-up closes the photo view it was made from and nothing else:
// once the view is closed (by its Close, or by an earlier save's follow-up) and
// the player has gone on, the preview stays where the player left it.
TEST_F(ContestPhoto, TheSaveFollowUpOnlyClosesAnOpenPhotoView) {
    const FollowUpCase cases[] = {
        {"Save, Save, Submit", true, "Indian_Game_Submit", false},
        {"Save, Close, Submit", false, "Indian_Game_Submit", false},
        {"Save, Close, Restyle", false, "Indian_Game_Restyle", true},
    };
    for (const auto& t : cases) {
        Restart();
        auto* c = BuildScene<IndianWeddingModeOne>();
        StartAndSetUp();
        c->Indian_Game_Preview();
        c->Indian_Game_TakeScreenShot();
        Frames(1);
        ASSERT_TRUE(c->uIElements.SS_Panel->activeSelf()) << t.path;
        c->DownloadImage();
        if (t.secondSave) {
            Seconds(0.5);
            c->DownloadImage();
            Seconds(0.3);  // the first save's follow-up
        } else {
            c->PictureSaved();  // the photo view's Close
        }
        EXPECT_FALSE(c->uIElements.SS_Panel->activeSelf()) << t.path;
        EXPECT_TRUE(c->uIElements.previewPanel->activeSelf()) << t.path;
        c->uIElements.previewPanel->SetActive(false);  // the preview's own button closes it
        c->CallOperation(t.then);
        Seconds(1);
        EXPECT_FALSE(c->uIElements.previewPanel->activeSelf()) << t.path;
        EXPECT_FALSE(c->uIElements.SS_Panel->activeSelf()) << t.path;
        EXPECT_EQ(c->uIElements.AllScrollers->activeSelf(), t.stylingShown) << t.path;
    }
}

TEST_F(ContestPhoto, SubmitReleasesThePhotoAndShareSendsTheMessage) {
    auto* c = BuildScene<IndianWeddingModeOne>();
    StartAndSetUp();
    c->Indian_Game_TakeScreenShot();
    Frames(1);
    ASSERT_TRUE(P::photo(*c));
    c->Indian_Game_Submit();
    EXPECT_FALSE(P::photo(*c));

    c->Indian_Game_Share();
    EXPECT_EQ(shareSheet->shareCount(), 1);
    EXPECT_EQ(shareSheet->lastSubject(), "Game Link");
    EXPECT_EQ(shareSheet->lastText(), "This is My Game");
    // Without a photo kept, the card of the look as it stands goes with the message.
    PngSize picture = PngCodec::ReadSize(shareSheet->lastPng());
    ASSERT_TRUE(picture.ok);
    EXPECT_EQ(picture.width, 1080);
    EXPECT_EQ(picture.height, 1920);
}

TEST_F(ContestPhoto, BackAndNextLeaveThroughTheBarAndAnInterstitial) {
    for (bool next : {false, true}) {
        Restart();
        auto* c = BuildScene<IndianWeddingModeOne>();
        StartAndSetUp();
        int adsBefore = adverts->interstitialsShown();
        next ? c->Indian_Game_Next() : c->Indian_Game_Back();
        EXPECT_TRUE(c->uIElements.loadingPanel->activeSelf());
        EXPECT_EQ(c->uIElements.fillbar->fillAmount, 0);
        Seconds(1);
        EXPECT_NEAR(c->uIElements.fillbar->fillAmount, 0.5f, 0.02f);
        Seconds(1.3);
        EXPECT_EQ(adverts->interstitialsShown(), adsBefore + 1);
        EXPECT_NE(SceneManager::ActiveSceneName(), "MyLevelSelection");
        Seconds(0.2);
        EXPECT_EQ(SceneManager::ActiveSceneName(), "MyLevelSelection") << next;
    }
}
