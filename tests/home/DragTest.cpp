/*
 * Picks up, moves and releases a draggable piece with queued pointer events and checks where it
 * ends up and how it looks on the way. Build makes a sheet holding a tile holding the piece, and
 * Pointer sends one event and runs one frame, so a test can check the result straight after each
 * call. OnScreen turns the piece's world position into the canvas point to press. Releasing brings
 * the piece back to its place in the tile, wherever it was dropped.
 */
#include <gtest/gtest.h>

#include "contest/ItemInfo.h"
#include "effects/ScalePingPong.h"
#include "home/Drag.h"
#include "platform/core/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Collider2D.h"
#include "platform/ui/Image.h"
#include "support/EngineFixture.h"

namespace {
// Canvas pixels of a world point at depth 0 (origin top left, y down).
Vec2 OnScreen(Vec3 world) { return {world.x + 540, 960 - world.y}; }
}  // namespace

// An item button with a piece in it, the way the room's sheets hold them.
class DragTest : public EngineFixture {
protected:
    GameObject* tile = nullptr;
    GameObject* piece = nullptr;
    Drag* drag = nullptr;
    Image* art = nullptr;

    void Build(bool canvasMode, bool withExtras) {
        // The whole tree and Drag's fields are set up inside one BeginBuild and EndBuild pair, and
        // a frame runs before a test queues its first event.
        Engine::Instance().BeginBuild();
        GameObject* sheet = GameObject::Create("Sheet");
        // The offsets add up: 100 - 200 + 0 across and -500 + 0 - 3 up put the piece at world
        // (-100, -503), which OnScreen turns into canvas point (440, 1463).
        sheet->transform.localPosition = {100, -500, 0};
        tile = GameObject::Create("Tile", sheet);
        tile->transform.localPosition = {-200, 0, 0};
        tile->transform.size = {230, 230};
        tile->AddComponent<Image>();
        auto* button = tile->AddComponent<Button>();
        tile->AddComponent<ItemInfo>()->itemBtn = button;
        piece = GameObject::Create("Piece", tile);
        piece->transform.size = {180, 180};
        piece->transform.localPosition = {0, -3, 0};
        art = piece->AddComponent<Image>();
        piece->AddComponent<BoxCollider2D>();
        drag = piece->AddComponent<Drag>();
        drag->isCanvasObject = canvasMode;
        drag->downSortingOrder = 60;
        drag->upSortinggOrder = 2;
        // The extras are optional for Drag: without them its two indicator fields are not assigned
        // here and the piece has no ScalePingPong to switch off.
        if (withExtras) {
            piece->AddComponent<ScalePingPong>();
            GameObject* down = GameObject::Create("MouseDownIndicator", piece);
            down->AddComponent<Image>();
            down->SetActive(false);
            GameObject* up = GameObject::Create("MouseUpIndicator", piece);
            up->AddComponent<Image>();
            drag->MouseDownIndicator = down;
            drag->MouseUpIndicator = up;
        }
        Engine::Instance().EndBuild();
        Frames(1);
    }

    // Queued input is handled when a frame runs, so the frame belongs to the event; queuing
    // several before one frame would leave no chance to check the steps between them.
    void Pointer(Input::PointerEvent::Kind kind, Vec2 at) {
        Input::Queue({kind, at});
        Frames(1);
    }
};

TEST_F(DragTest, PickUpMoveAndReleaseHomeInBothModes) {
    for (bool canvasMode : {false, true}) {
        SCOPED_TRACE(canvasMode ? "world mode" : "local-plane mode");
        Restart();
        Build(canvasMode, true);
        Vec3 start = piece->transform.position();
        Vec2 grab = OnScreen(start) + Vec2{20, 10};  // off-centre: the offset must be kept
        using K = Input::PointerEvent::Kind;
        Pointer(K::Down, grab);
        ASSERT_TRUE(drag->held());
        EXPECT_EQ(art->sortingOrder, 60);
        EXPECT_TRUE(drag->MouseDownIndicator->activeSelf());
        EXPECT_FALSE(drag->MouseUpIndicator->activeSelf());
        EXPECT_FALSE(piece->GetComponent<ScalePingPong>()->enabled());

        // Canvas y runs down and world y runs up, so -400 here is a rise of 400 in the world. The
        // piece moves by the pointer's travel and does not jump to centre itself under it.
        Pointer(K::Move, grab + Vec2{150, -400});
        Vec3 moved = piece->transform.position();
        EXPECT_NEAR(moved.x - start.x, 150, 0.01);
        EXPECT_NEAR(moved.y - start.y, 400, 0.01);

        Pointer(K::Up, grab + Vec2{150, -400});
        EXPECT_FALSE(drag->held());
        EXPECT_EQ(piece->transform.parent(), tile);
        EXPECT_EQ(piece->transform.localPosition, Vec3(0, -3, 0));
        EXPECT_EQ(art->sortingOrder, 2);
        EXPECT_FALSE(drag->MouseDownIndicator->activeSelf());
        EXPECT_TRUE(drag->MouseUpIndicator->activeSelf());
        EXPECT_TRUE(piece->GetComponent<ScalePingPong>()->enabled());
        EXPECT_EQ(drag->InitialPosition, Vec2(0, -3));
    }
}

TEST_F(DragTest, APieceWithNoExtrasStillWorksAndKeepsItsFirstPosition) {
    Build(false, false);
    using K = Input::PointerEvent::Kind;
    // Moved after Build so that two positions can be told apart: InitialPosition takes the (10,
    // 20) the piece was first picked up from, while the release puts it at (0, -3).
    piece->transform.localPosition = {10, 20, 0};
    Vec2 at = OnScreen(piece->transform.position());
    Pointer(K::Down, at);
    Pointer(K::Move, at + Vec2{300, 0});
    Pointer(K::Up, at + Vec2{300, 0});
    EXPECT_EQ(drag->InitialPosition, Vec2(10, 20));
    EXPECT_EQ(piece->transform.localPosition, Vec3(0, -3, 0));

    // A later pick-up from elsewhere does not replace the first position.
    at = OnScreen(piece->transform.position());
    Pointer(K::Down, at);
    Pointer(K::Up, at);
    EXPECT_EQ(drag->InitialPosition, Vec2(10, 20));
    EXPECT_EQ(drag->orignalParent.get(), tile);
}

TEST_F(DragTest, ATriggerHidesTheHeldIndicatorWhileTheContactLasts) {
    Build(true, true);
    GameObject* zone = GameObject::Create("RoomDropZone");
    // Centred at world y 400 and 600 high, the zone covers canvas y 260 to 860. The pointer goes
    // to its centre, (540, 560), and the piece starts far below it.
    zone->transform.size = {1080, 600};
    zone->transform.localPosition = {0, 400, 0};
    zone->AddComponent<BoxCollider2D>()->isTrigger = true;
    Frames(1);
    using K = Input::PointerEvent::Kind;
    Vec2 at = OnScreen(piece->transform.position());
    Pointer(K::Down, at);
    EXPECT_TRUE(drag->MouseDownIndicator->activeSelf());
    Pointer(K::Move, Vec2{540, 560});  // into the zone
    // The move has already run one frame; this further one gives the contact time to be noticed
    // with the piece at its new place.
    Frames(1);
    EXPECT_FALSE(drag->MouseDownIndicator->activeSelf());
    // Release sends it home, out of the zone: the exit shows the indicator again.
    Pointer(K::Up, Vec2{540, 560});
    Frames(1);
    EXPECT_EQ(piece->transform.localPosition, Vec3(0, -3, 0));
    EXPECT_TRUE(drag->MouseDownIndicator->activeSelf());
}

TEST_F(DragTest, HidingThePieceSwitchesOffItsColliderAndIndicators) {
    Build(true, true);
    piece->SetActive(false);
    EXPECT_FALSE(piece->GetComponent<BoxCollider2D>()->enabled());
    // activeSelf is the indicator's own flag, which hiding its parent would not be enough to
    // clear. The indicator is created active, so false here means it was switched off itself.
    EXPECT_FALSE(drag->MouseUpIndicator->activeSelf());
    piece->SetActive(true);
    EXPECT_TRUE(piece->GetComponent<BoxCollider2D>()->enabled());
}
