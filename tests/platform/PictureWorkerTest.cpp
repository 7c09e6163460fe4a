#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/core/WorkerPool.h"
#include "platform/draw/DrawList.h"
#include "platform/draw/PictureJob.h"
#include "platform/draw/Sprite.h"

// How pictures handed to the worker share it with a frame's own: what a scene left behind
// is not made, and no two large pictures are made at once within a frame's allowance.
namespace {
// A picture a worker may make, counting how often it was made; it waits for `gate` first.
struct Counted {
    std::shared_future<void> gate;
    std::atomic<int> made{0};
};

SpritePtr Picture(const std::string& name, float width, float height, std::shared_ptr<Counted> counted) {
    return Sprite::InParts(name, width, height, [counted](int w, int h) {
        return std::make_unique<WholePicture>(
            [counted, w, h](std::string*) -> std::optional<Bitmap> {
                if (counted->gate.valid()) counted->gate.wait();
                ++counted->made;
                return Bitmap{w, h, std::vector<uint8_t>(static_cast<size_t>(w) * h * 4, 255)};
            },
            true);
    });
}

// The worker held on a large picture until the returned promise is kept.
struct HeldWorker {
    std::promise<void> open;
    std::shared_ptr<Counted> counted = std::make_shared<Counted>();
    SpritePtr picture;
    HeldWorker() {
        counted->gate = open.get_future().share();
        picture = Picture("held", 1080, 1920, counted);
        EXPECT_TRUE(picture->StartMaking(0));
        while (!picture->MakingElsewhere(0)) std::this_thread::yield();
    }
    ~HeldWorker() {
        open.set_value();
        WorkerPool::WaitIdle();
        WorkerPool::Stop();
    }
};

DrawList Showing(const Sprite& sprite) {
    DrawList list;
    list.DrawSprite(sprite, {0, 0, 1, 1}, {0, 0, 1080, 1920}, 0, Color{1, 1, 1, 1}, nullptr);
    return list;
}
}  // namespace

TEST(PictureWorkerTest, APictureQueuedForAWorkerIsNotMadeOnceItsSpriteIsGone) {
    auto left = std::make_shared<Counted>();
    {
        HeldWorker worker;
        SpritePtr gone = Picture("left behind", 1080, 1920, left);
        ASSERT_TRUE(gone->StartMaking(0));  // queued behind the held one
        gone.reset();                       // its scene ended
    }
    EXPECT_EQ(left->made, 0);  // an 8 MB picture nobody will draw is never made
}

TEST(PictureWorkerTest, WithinAnAllowanceALargePictureWaitsWhileAWorkerMakesAnotherAndASmallOneDoesNot) {
    struct Case {
        const char* name;
        float width, height;
        bool waits;
    } cases[] = {
        {"full screen", 1080, 1920, true},
        {"a quarter and more", 720, 1080, true},
        {"a button", 300, 200, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto counted = std::make_shared<Counted>();
        SpritePtr picture = Picture(c.name, c.width, c.height, counted);
        DrawList list = Showing(*picture);
        {
            HeldWorker worker;
            EXPECT_EQ(list.MakeArt(8), !c.waits);
            EXPECT_EQ(counted->made, c.waits ? 0 : 1);
        }
        // The worker done, it is made; a frame that must have it now never waits.
        EXPECT_TRUE(list.MakeArt(8));
        EXPECT_EQ(counted->made, 1);
        SpritePtr urgent = Picture(c.name, c.width, c.height, counted);
        HeldWorker worker;
        EXPECT_TRUE(Showing(*urgent).MakeArt(0));
        EXPECT_EQ(counted->made, 2);
    }
}
