#include <gtest/gtest.h>

#include "home/FurnitureMover.h"
#include "platform/core/Input.h"
#include "platform/io/Prefs.h"
#include "platform/ui/Image.h"
#include "support/EngineFixture.h"

// A category's group with one piece at the room's centre, as the home room holds its furniture.
class FurnitureMoverTest : public EngineFixture {
protected:
    GameObject* group = nullptr;
    FurnitureMover* mover = nullptr;

    void Build() {
        Engine::Instance().BeginBuild();
        group = GameObject::Create("Beds");
        group->transform.size = {1080, 1920};
        GameObject* piece = GameObject::Create("Bed", group);
        piece->transform.size = {300, 200};
        mover = group->AddComponent<FurnitureMover>();
        mover->key = "MoveBeds";
        mover->reach = {300, 200};
        mover->pieces.push_back(piece->AddComponent<Image>());
        Engine::Instance().EndBuild();
        Frames(1);
    }

    void Pointer(Input::PointerEvent::Kind kind, Vec2 at) {
        Input::Queue({kind, at});
        Frames(1);
    }
};

// A place kept from before, or written by hand, never puts the piece out of the room's reach.
TEST_F(FurnitureMoverTest, AKeptPlaceIsTakenWithinReach) {
    struct Case {
        int x, y;
        Vec3 placed;
    } cases[] = {{-120, 80, {-120, 80, 0}}, {5000, -5000, {300, -200, 0}}, {-2147483647, 2147483647, {-300, 200, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        Restart();
        PlayerPrefs::SetInt("MoveBedsX", c.x);
        PlayerPrefs::SetInt("MoveBedsY", c.y);
        Build();
        EXPECT_EQ(group->transform.localPosition, c.placed);
    }
}

// Dragged past the edge, the piece stops at its reach and that place is what is kept.
TEST_F(FurnitureMoverTest, ADragStopsAtTheReachAndKeepsThatPlace) {
    Build();
    using K = Input::PointerEvent::Kind;
    Pointer(K::Down, {540, 960});
    Pointer(K::Move, {1040, 1500});
    EXPECT_TRUE(mover->held());
    Pointer(K::Up, {1040, 1500});
    EXPECT_FALSE(mover->held());
    EXPECT_EQ(group->transform.localPosition, (Vec3{300, -200, 0}));
    EXPECT_EQ(PlayerPrefs::GetInt("MoveBedsX"), 300);
    EXPECT_EQ(PlayerPrefs::GetInt("MoveBedsY"), -200);
}
