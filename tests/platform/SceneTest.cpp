/*
 * Registers two one-object scenes and drives scene changes through the engine's frames. LoadNow
 * puts SceneA in place at once, while LoadScene and LoadSceneAsync only ask for a change that
 * takes effect as frames run. Each test therefore makes its request, steps frames, then looks at
 * the active scene's name.
 */
#include "platform/core/Behaviour.h"
#include "platform/core/SceneManager.h"
#include "support/EngineFixture.h"

namespace {
class SceneTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        SceneManager::Register("SceneA", [] { GameObject::Create("a-object"); });
        SceneManager::Register("SceneB", [] { GameObject::Create("b-object"); });
        // The order gives the positions that LoadScene takes as a number: SceneA is 0 and SceneB
        // is 1.
        SceneManager::SetBuildOrder({"SceneA", "SceneB"});
    }
};
}  // namespace

TEST_F(SceneTest, LoadSwitchesAtTheEndOfTheFrameAndKeepsSurvivors) {
    ASSERT_TRUE(SceneManager::LoadNow("SceneA"));
    GameObject* music = GameObject::Create("music");
    GameObject::DontDestroyOnLoad(music);
    // Held through a Ref, as it must read false once the object is destroyed; a plain pointer
    // would dangle.
    Ref<GameObject> old(Engine::Instance().Find("a-object"));
    SceneManager::LoadScene("SceneB");
    EXPECT_EQ(SceneManager::ActiveSceneName(), "SceneA");  // not yet
    Frames(1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "SceneB");
    EXPECT_FALSE(old);
    EXPECT_NE(Engine::Instance().Find("b-object"), nullptr);
    EXPECT_NE(Engine::Instance().Find("music"), nullptr);
}

TEST_F(SceneTest, LoadByBuildPositionAndMissingNames) {
    ASSERT_TRUE(SceneManager::LoadNow("SceneA"));
    SceneManager::LoadScene(1);
    Frames(1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "SceneB");
    SceneManager::LoadScene("Nowhere");
    // Both bad requests go into the same frame, and each must leave its own log line.
    SceneManager::LoadScene(99);
    Frames(1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "SceneB");
    EXPECT_TRUE(Log::Contains("there is no scene named \"Nowhere\""));
    EXPECT_TRUE(Log::Contains("no scene at position 99"));
}

TEST_F(SceneTest, BackgroundLoadReportsProgressAndReadsPointNineWhenReady) {
    ASSERT_TRUE(SceneManager::LoadNow("SceneA"));
    auto op = SceneManager::LoadSceneAsync("SceneB");
    // Set before a frame runs, so the switch can't happen while the loop samples progress.
    op->allowSceneActivation = false;
    std::vector<float> seen;
    for (int i = 0; i < 5; ++i) {
        Frames(1);
        seen.push_back(op->progress);
    }
    EXPECT_LT(seen.front(), 0.9f);
    EXPECT_FLOAT_EQ(seen.back(), 0.9f);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "SceneA");
    op->allowSceneActivation = true;
    Frames(1);
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "SceneB");
}
