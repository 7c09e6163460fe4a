// The player back after a while away (a browser page hidden, then shown): where the back key
// opens a pause panel the game waits under it; a dialog's close or the home room's question is
// never answered by it.
#include "platform/core/Input.h"
#include "platform/ui/BackKey.h"
#include "platform/ui/Button.h"
#include "support/EngineFixture.h"

namespace {
class ComingBackTest : public EngineFixture {};
}  // namespace

TEST_F(ComingBackTest, OnlyAPausePanelOpensAndNoButtonIsPressed) {
    for (bool pauses : {true, false}) {
        GameObject* root = GameObject::Create("root");
        GameObject* panel = GameObject::Create("panel", root);
        panel->SetActive(false);
        int closed = 0;
        auto* close = GameObject::Create("close", root)->AddComponent<Button>();
        close->AddListener([&] { ++closed; });
        auto* back = root->AddComponent<BackKey>();
        back->buttons.emplace_back(close);
        back->panel = panel;
        back->pausesOnReturn = pauses;
        Frames(1);
        Input::QueueReturn();
        Frames(1);
        EXPECT_EQ(panel->activeSelf(), pauses) << "pause panel " << pauses;
        EXPECT_EQ(closed, 0) << "coming back presses nothing";
        panel->SetActive(false);
        Frames(3);
        EXPECT_FALSE(panel->activeSelf()) << "seen for one frame only";
        Engine::Reset();
    }
}
