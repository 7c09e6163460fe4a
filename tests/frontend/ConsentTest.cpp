/*
 * Runs the consent scene as a player meets it: asked on the first start, then sent on to the
 * splash scene by either button. The answer lives in one preference, kIsFirstTime, where 0 means
 * ask again and 1 means accepted. Tests of a later start reset the engine and reload that
 * preference from its file before opening the scene again.
 */
#include "frontend/GSF_ConsentScript.h"
#include "platform/io/Config.h"
#include "platform/io/Prefs.h"
#include "scenes/SceneOrder.h"
#include "state/PrefKeys.h"
#include "frontend/FrontendFixture.h"

namespace {
class ConsentTest : public FrontendFixture {
protected:
    void Open() {
        ASSERT_TRUE(SceneManager::LoadNow(SceneOrder::kConsentScene));
        Frames(1);
    }
    // A new start of the game: the preference store read again from its file.
    void Restart() {
        // The reload makes the new start depend on what reached the preferences file, not on
        // values still in memory.
        Engine::Reset();
        PlayerPrefs::Reload();
        Open();
    }
};

TEST_F(ConsentTest, FirstStartCreatesTheKeyAndAsks) {
    Open();
    EXPECT_TRUE(PlayerPrefs::HasKey(PrefKeys::kIsFirstTime));
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::kIsFirstTime), 0);
    EXPECT_TRUE(Active("dialog"));
    // Half a second without an answer must not move the scene on by itself.
    Frames(30);
    EXPECT_EQ(SceneManager::ActiveSceneName(), SceneOrder::kConsentScene);
}

TEST_F(ConsentTest, AcceptIsRememberedAndLaterStartsPassThrough) {
    Open();
    Tap("YesButton");
    Frames(1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "MySplashScreen");
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::kIsFirstTime), 1);

    Restart();
    // The first frame already moved on: the question was never put.
    EXPECT_EQ(SceneManager::ActiveSceneName(), "MySplashScreen");
}

// Declining leaves the key at 0, the same value a first start writes, which is why the next start
// puts the question again.
TEST_F(ConsentTest, DeclineGoesOnButAsksAgainNextStart) {
    Open();
    Tap("NoButton");
    Frames(1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "MySplashScreen");
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::kIsFirstTime), 0);

    Restart();
    EXPECT_EQ(SceneManager::ActiveSceneName(), SceneOrder::kConsentScene);
    EXPECT_TRUE(Active("dialog"));
}

TEST_F(ConsentTest, LinksOpenTheConfiguredPagesAndKeepTheDialog) {
    Open();
    Tap("PrivacyButton");
    Tap("TermsButton");
    Frames(1);
    ASSERT_EQ(openedLinks.size(), 2u);
    EXPECT_EQ(openedLinks[0], Config::Get("links.privacyPolicy"));
    EXPECT_EQ(openedLinks[1], Config::Get("links.terms"));
    // Two missing settings would compare equal as empty strings, so the equality checks alone
    // would not show that a page is configured.
    EXPECT_FALSE(openedLinks[0].empty());
    EXPECT_TRUE(Active("dialog"));
    EXPECT_EQ(SceneManager::ActiveSceneName(), SceneOrder::kConsentScene);
}

TEST_F(ConsentTest, SceneHandsOverToTheSplashSceneByItsRealName) {
    // Loaded without Open's frame, so the component is looked at before it can leave the scene.
    ASSERT_TRUE(SceneManager::LoadNow(SceneOrder::kConsentScene));
    auto* consent = Find("ConsentRoot")->GetComponent<GSF_ConsentScript>();
    ASSERT_NE(consent, nullptr);
    EXPECT_EQ(consent->SplashScreen, "MySplashScreen");
    EXPECT_TRUE(SceneManager::Exists(consent->SplashScreen));
}
}  // namespace
