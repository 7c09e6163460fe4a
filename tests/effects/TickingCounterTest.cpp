#include <gtest/gtest.h>

#include <climits>

#include "effects/TickingCounter.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "support/EngineFixture.h"

using TickingCounterTest = EngineFixture;

// The shown number passes through even steps and lands exactly on the target,
// whichever way it goes and however far apart the two balances are.
TEST_F(TickingCounterTest, CountsInTenStepsAndLandsOnTheTarget) {
    struct Case {
        int from, to;
        int halfway;  // shown after a little over half the count: its fifth step
    };
    const Case cases[] = {{100000, 100520, 100260}, {520, 0, 260}, {1, 2, 1}, {INT_MIN, INT_MAX, -1}};
    for (const Case& t : cases) {
        GameObject* o = GameObject::Create("Counter");
        auto* counter = o->AddComponent<TickingCounter>();
        counter->text = o->AddComponent<Text>();
        counter->Set(t.from);
        EXPECT_EQ(counter->text->text, std::to_string(t.from));
        counter->TickTo(t.to);
        Frames(33);
        EXPECT_EQ(counter->shown(), t.halfway) << t.from << " to " << t.to;
        Frames(30);
        EXPECT_EQ(counter->text->text, std::to_string(t.to)) << t.from << " to " << t.to;
        GameObject::Destroy(o);
        Frames(1);
    }
}
