/*
 * Checks that SideControls flips the x position of its listed controls when the save record says
 * left hand, and leaves them alone otherwise. Both hands run through the same small screen,
 * rebuilt for each pass.
 */
#include <gtest/gtest.h>

#include "effects/SideControls.h"
#include "platform/core/GameObject.h"
#include "state/GameManager.h"
#include "state/SaveData.h"
#include "support/EngineFixture.h"

namespace {
class SideControlsTest : public EngineFixture {};

TEST_F(SideControlsTest, ControlsMirrorOnlyForTheLeftHand) {
    for (bool right : {true, false}) {
        SCOPED_TRACE(right ? "right hand" : "left hand");
        Restart();
        GameManager::Instance().Initialized = true;  // the record is the one in memory
        SaveData::Instance().isRightControls = right;
        GameObject* root = GameObject::Create("Screen");
        GameObject* done = GameObject::Create("Done", root);
        // The two controls sit at opposite x, so a swap shows plainly: for the left hand 410
        // becomes -410 and -410 becomes 410, while y stays 280.
        done->transform.localPosition = {410, 280, 0};
        GameObject* back = GameObject::Create("Back", root);
        back->transform.localPosition = {-410, 280, 0};
        auto* side = root->AddComponent<SideControls>();
        side->controls = {done, back};
        Frames(2);  // a second frame must not turn them back
        EXPECT_EQ(side->mirrored(), !right);
        EXPECT_EQ(done->transform.localPosition, Vec3(right ? 410.0f : -410.0f, 280, 0));
        EXPECT_EQ(back->transform.localPosition, Vec3(right ? -410.0f : 410.0f, 280, 0));
    }
}
}  // namespace
