/*
 * Checks on which thread, at what width and how often a scene's pictures are made. The test
 * pictures note themselves in one list behind a mutex, as workers and the main thread both add to
 * it. The scenes are registered before the tests run; a test sets a canvas, loads a scene, waits
 * for the workers to go idle and reads the list. The order matters: with a canvas in place the
 * load starts pictures on workers, and without one they wait to be made as they are drawn.
 */
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/core/SceneManager.h"
#include "platform/core/WorkerPool.h"
#include "platform/draw/Canvas.h"
#include "platform/draw/OffscreenCanvas.h"
#include "platform/draw/Raster.h"
#include "platform/draw/Sprite.h"
#include "platform/ui/ScrollView.h"
#include "support/EngineFixture.h"
#include "support/ImageLayer.h"

namespace {
// Where each picture was made, and at what size.
struct Made {
    std::string name;
    int width;
    std::thread::id on;
};
std::mutex madeMutex;
std::vector<Made> made;

// An SVG made by librsvg, noting where and how large.
class Noted : public PictureJob {
public:
    Noted(std::string name, std::unique_ptr<PictureJob> inner, int width)
        : name_(std::move(name)), inner_(std::move(inner)), width_(width) {}
    // May be called many times for one picture; `noted_` keeps that to one entry, so the list
    // counts pictures and not steps.
    bool Continue(double ms) override {
        if (!noted_) {
            std::lock_guard lock(madeMutex);
            made.push_back({name_, width_, std::this_thread::get_id()});
            noted_ = true;
        }
        return inner_->Continue(ms);
    }
    std::optional<Bitmap> Take(std::string* error) override {
        // Notes a picture that is taken without having been stepped before.
        Continue(0);
        return inner_->Take(error);
    }
    // Noting takes the mutex, so the wrapped job alone decides where the picture may be made.
    bool AnyThread() const override { return inner_->AnyThread(); }

private:
    std::string name_;
    std::unique_ptr<PictureJob> inner_;
    int width_;
    bool noted_ = false;
};

// The pictures differ only in the gradient's first colour. The part-transparent stop makes the
// circle blend with the background, which gives the pixel comparison more than flat colour to
// check.
std::string Svg(const char* colour) {
    return std::string(
               "<svg xmlns='http://www.w3.org/2000/svg' width='400' height='300' viewBox='0 0 400 300'>"
               "<defs><linearGradient id='g'><stop offset='0' stop-color='") +
           colour +
           "'/><stop offset='1' stop-color='#fff' stop-opacity='0.3'/></linearGradient></defs>"
           "<rect width='400' height='300' fill='#223'/><circle cx='200' cy='150' r='120' fill='url(#g)'/></svg>";
}

SpritePtr Picture(const std::string& name, const char* colour) {
    // The text is kept by value because the job is created later, at whatever size is then asked
    // for.
    return Sprite::InParts(name, 400, 300, [name, text = Svg(colour)](int w, int h) {
        return std::make_unique<Noted>(name, Raster::SvgInParts(text, w, h), w);
    });
}

// A picture only the main thread may make.
SpritePtr MainThreadOnly(const std::string& name) {
    return std::make_shared<Sprite>(name, 200, 200, [name](int w, int h) -> std::optional<Bitmap> {
        std::lock_guard lock(madeMutex);
        made.push_back({name, w, std::this_thread::get_id()});
        // Four bytes a pixel. The cast comes first so that the product is computed as size_t and
        // not as int.
        return Bitmap{w, h, std::vector<uint8_t>(static_cast<size_t>(w) * h * 4, 200)};
    });
}

// Six layers: four SVGs in sight, one hidden and one for the main thread alone. Hence four
// pictures made ahead and five in all.
const bool registered = SceneManager::Register("SceneArtTest", [] {
    Layer("Backdrop", Picture("backdrop", "#c33"), {1080, 1920}, {});
    Layer("Full", Picture("full", "#3c3"), {400, 300}, {-200, 300, 0});
    Layer("Half", Picture("half", "#33c"), {200, 150}, {250, -300, 0});  // drawn at half: made at half
    Image* thumbnail = Layer("Thumbnail", Picture("thumbnail", "#cc3"), {80, 80}, {300, 600, 0});
    thumbnail->fitToVisibleBounds = true;
    Layer("Hidden", Picture("hidden", "#3cc"), {400, 300}, {0, 0, 0})->gameObject()->SetActive(false);
    Layer("Plain", MainThreadOnly("plain"), {200, 200}, {-300, -700, 0});
});

// A hidden list of two entries, one in its view and one a drag away.
const bool listRegistered = SceneManager::Register("SceneArtListTest", [] {
    Image* view = Layer("List", Picture("view", "#fff"), {400, 300}, {});
    auto* scroll = view->gameObject()->AddComponent<ScrollView>();
    GameObject* content = GameObject::Create("Content", view->gameObject());
    content->transform.size = {1200, 300};
    scroll->content = content;
    // Measured from the centre, the view spans -200 to 200. The entry at -100 covers -200 to 0,
    // inside it; the one at 500 covers 400 to 600, beyond its edge.
    for (auto [name, at] : {std::pair{"in view", -100.0f}, std::pair{"a drag away", 500.0f}})
        Layer(name, Picture(name, "#c3c"), {200, 200}, {at, 0, 0})->gameObject()->transform.SetParent(content, false);
    view->gameObject()->SetActive(false);
});

class SceneArtTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        std::lock_guard lock(madeMutex);
        made.clear();
    }
    void TearDown() override {
        // The canvas was a local of the test body, so the engine must let go of it before the base
        // class touches the engine.
        Engine::Instance().SetCanvas(nullptr);
        EngineFixture::TearDown();
    }
    static std::vector<Made> MadeSoFar() {
        // The caller gets a copy made under the lock and can loop over it while workers add more.
        std::lock_guard lock(madeMutex);
        return made;
    }
    // The scene's first whole frame, all its art made on the main thread as it is drawn.
    Bitmap DrawnOnTheMainThread() {
        auto canvas = CreateOffscreenCanvas();
        canvas->LimitArtPerFrame(Canvas::kInteractiveArtMs);
        EXPECT_TRUE(SceneManager::LoadNow("SceneArtTest"));  // no canvas yet: nothing started
        Engine::Instance().SetCanvas(canvas.get());
        // With art limited per frame, Render returns false until a frame is whole, so it is
        // repeated.
        while (!Engine::Instance().Render()) {}
        Engine::Instance().SetCanvas(nullptr);
        for (const Made& m : MadeSoFar()) EXPECT_EQ(m.on, std::this_thread::get_id()) << m.name;
        std::lock_guard lock(madeMutex);
        // Leaves the list empty, so that what the caller reads later comes from its own load.
        made.clear();
        return canvas->ReadPixels();
    }
};
}  // namespace

TEST_F(SceneArtTest, ALoadedScenesPicturesAreMadeOnWorkersAtTheirDrawnSizeAndDrawAsBefore) {
    ASSERT_TRUE(registered);
    Bitmap before = DrawnOnTheMainThread();
    // Removes the first scene; the next load builds new sprites, which have no pixels yet.
    Engine::Reset();

    auto canvas = CreateOffscreenCanvas();
    canvas->LimitArtPerFrame(Canvas::kInteractiveArtMs);
    Engine::Instance().SetCanvas(canvas.get());
    ASSERT_TRUE(SceneManager::LoadNow("SceneArtTest"));
    // Without this wait the list could still be growing, and the first frame might find pictures
    // unfinished.
    WorkerPool::WaitIdle();
    std::vector<Made> ahead = MadeSoFar();
    // Taking what the workers made is all the first frame does for its SVGs.
    ASSERT_TRUE(Engine::Instance().Render());
    EXPECT_EQ(canvas->ReadPixels().rgba, before.rgba);

    std::vector<Made> all = MadeSoFar();
    ASSERT_EQ(ahead.size(), 4u);
    for (const Made& m : ahead) EXPECT_NE(m.on, std::this_thread::get_id()) << m.name;
    // Nothing was made twice, and only the one the main thread must make was made in the frame.
    ASSERT_EQ(all.size(), 5u);
    EXPECT_EQ(all.back().name, "plain");
    EXPECT_EQ(all.back().on, std::this_thread::get_id());
    auto widthOf = [&ahead](const std::string& name) {
        for (const Made& m : ahead)
            if (m.name == name) return m.width;
        return -1;
    };
    // The SVGs are 400 wide by nature. The backdrop fills a layer 1080 wide and is still made at
    // 400, not enlarged; `half` is drawn 200 wide and made at 200.
    EXPECT_EQ(widthOf("backdrop"), 400);
    EXPECT_EQ(widthOf("full"), 400);
    EXPECT_EQ(widthOf("half"), 200);
    EXPECT_EQ(widthOf("thumbnail"), 100);  // the quarter size it is measured from, and drawn at
    EXPECT_EQ(widthOf("hidden"), -1);
}

TEST_F(SceneArtTest, AFramesArtBegunOnAWorkerIsNotWaitedForUnlessItMustBeWhole) {
    // `begun` tells the test that the worker is inside the job, and `open` holds it there, so the
    // state in between can be examined without relying on timing.
    std::promise<void> begun, open;
    // Shared because the lambdas holding it may be copied, which a plain future does not allow.
    auto gate = open.get_future().share();
    auto picture = Sprite::InParts("gated", 64, 64, [&begun, gate](int w, int h) {
        return std::make_unique<WholePicture>(
            [&begun, gate, w, h](std::string*) -> std::optional<Bitmap> {
                // A promise can be set only once, so making this picture a second time would
                // throw.
                begun.set_value();
                gate.wait();
                return Bitmap{w, h, std::vector<uint8_t>(static_cast<size_t>(w) * h * 4, 255)};
            },
            true);
    });
    ASSERT_TRUE(picture->StartMaking(0));
    EXPECT_FALSE(picture->StartMaking(0));  // under way already
    begun.get_future().wait();
    // Must return without making the picture here, since this thread would then block at the gate
    // that only it can open.
    EXPECT_FALSE(picture->MakeSome(0, 5));
    EXPECT_FALSE(picture->rasterized());
    // The frame waits for it, and meanwhile makes what only this thread can.
    auto here = MainThreadOnly("here");
    DrawList frame;
    frame.DrawSprite(*picture, {0, 0, 1, 1}, {0, 0, 64, 64}, 0, Color(1, 1, 1, 1), nullptr);
    frame.DrawSprite(*here, {0, 0, 1, 1}, {100, 0, 200, 200}, 0, Color(1, 1, 1, 1), nullptr);
    EXPECT_FALSE(frame.MakeArt(Canvas::kInteractiveArtMs));
    EXPECT_TRUE(here->rasterized());
    // Has to come before pixels(), which waits for the worker and would otherwise never return.
    open.set_value();
    EXPECT_EQ(picture->pixels().width, 64);  // a screenshot's frame waits for it
    ASSERT_NE(picture->coverage(0), nullptr);
    EXPECT_TRUE(picture->coverage(0)->opaque);

    auto plain = MainThreadOnly("plain");
    EXPECT_FALSE(plain->StartMaking(0));
    // The gated picture does not note itself, and `plain` was refused by StartMaking and never
    // drawn.
    EXPECT_EQ(MadeSoFar().size(), 1u);  // only `here`
}

TEST_F(SceneArtTest, AListShownMakesThePicturesOfAllItsEntriesOnTheWorkersThoseOutOfViewToo) {
    ASSERT_TRUE(listRegistered);
    auto canvas = CreateOffscreenCanvas();
    Engine::Instance().SetCanvas(canvas.get());
    ASSERT_TRUE(SceneManager::LoadNow("SceneArtListTest"));
    WorkerPool::WaitIdle();
    EXPECT_TRUE(MadeSoFar().empty());  // hidden: nothing to draw yet

    for (auto& root : Engine::Instance().roots())
        if (root->name == "List") root->SetActive(true);
    WorkerPool::WaitIdle();
    std::vector<Made> ahead = MadeSoFar();
    // The view's own picture and its two entries.
    ASSERT_EQ(ahead.size(), 3u);
    for (const Made& m : ahead) EXPECT_NE(m.on, std::this_thread::get_id()) << m.name;
    bool dragAway = false;
    for (const Made& m : ahead) dragAway = dragAway || m.name == "a drag away";
    EXPECT_TRUE(dragAway);
}
