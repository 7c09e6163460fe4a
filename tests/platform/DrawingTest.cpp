#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/backends/sdl/SdlAtlasCanvas.h"
#include "platform/backends/sdl/SdlRenderTarget.h"
#include "platform/backends/sdl/SdlWindow.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/draw/Canvas.h"
#include "platform/draw/OffscreenCanvas.h"
#include "platform/draw/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Shine.h"
#include "support/EngineFixture.h"
#include "support/ImageLayer.h"

namespace {
using Sizes = std::vector<std::pair<int, int>>;

// A picture with opaque, see-through and empty parts (or opaque all over); every size it is made at is noted.
SpritePtr Pattern(const std::string& name, float w, float h, Sizes* made = nullptr, bool opaque = false) {
    return std::make_shared<Sprite>(name, w, h, [made, opaque](int pw, int ph) -> std::optional<Bitmap> {
        if (made) made->push_back({pw, ph});
        Bitmap b{pw, ph, std::vector<uint8_t>(static_cast<size_t>(pw) * ph * 4)};
        for (int y = 0; y < ph; ++y)
            for (int x = 0; x < pw; ++x) {
                uint8_t* p = &b.rgba[(static_cast<size_t>(y) * pw + x) * 4];
                p[0] = static_cast<uint8_t>(x * 255 / pw), p[1] = static_cast<uint8_t>(y * 255 / ph), p[2] = 90;
                p[3] = opaque ? 255 : x < pw / 6 ? 0 : (x / 7 + y / 5) % 3 == 0 ? 140 : 255;
            }
        return b;
    });
}

// The same pattern made a band of `rows` rows at each step; every step is counted.
class BandedPattern : public PictureJob {
public:
    BandedPattern(SpritePtr whole, int width, int rows, int* steps)
        : whole_(std::move(whole)), width_(width), rows_(rows), steps_(steps) {}
    bool Continue(double ms) override {
        const Bitmap& all = whole_->pixels(whole_->LevelFor(1, static_cast<float>(width_)));
        if (made_.empty()) made_ = Bitmap{all.width, all.height, std::vector<uint8_t>(all.rgba.size())};
        do {
            int end = std::min(all.height, next_ + rows_);
            size_t stride = static_cast<size_t>(all.width) * 4;
            std::copy(all.rgba.begin() + next_ * stride, all.rgba.begin() + end * stride,
                      made_.rgba.begin() + next_ * stride);
            next_ = end;
            ++*steps_;
        } while (ms <= 0 && next_ < all.height);
        return next_ >= all.height;
    }
    std::optional<Bitmap> Take(std::string*) override { return std::move(made_); }

private:
    SpritePtr whole_;
    int width_, rows_, next_ = 0;
    int* steps_;
    Bitmap made_;
};

SpritePtr Banded(float w, float h, int rows, int* steps) {
    return Sprite::InParts("banded", w, h, [w, h, rows, steps](int pw, int) {
        return std::make_unique<BandedPattern>(Pattern("whole", w, h), pw, rows, steps);
    });
}

class DrawingTest : public EngineFixture {
protected:
    // The frame as a canvas that never drew before would draw it, every picture made.
    Bitmap WholeRedraw() {
        auto fresh = CreateOffscreenCanvas();
        Engine& engine = Engine::Instance();
        Canvas* previous = engine.canvas();
        engine.SetCanvas(fresh.get());
        EXPECT_TRUE(engine.Render());
        engine.SetCanvas(previous);
        return fresh->ReadPixels();
    }
    // Each change, drawn on a canvas that keeps its pixels, must come out as a whole redraw does.
    void RedrawsLikeAWholeRedraw(bool opaqueBackdrop);
    bool Draw(Canvas& canvas) {
        Engine& engine = Engine::Instance();
        engine.SetCanvas(&canvas);
        Frames(1);
        bool drawn = engine.Render();
        engine.SetCanvas(nullptr);
        return drawn;
    }
};

void DrawingTest::RedrawsLikeAWholeRedraw(bool opaqueBackdrop) {
    // An opaque backdrop hides the background and whatever is drawn before it.
    Layer("Hidden", Pattern("hidden", 400, 400), {400, 400}, {100, 100, 0});
    Layer("Backdrop", Pattern("backdrop", 1080, 1920, nullptr, opaqueBackdrop), {1080, 1920}, {});
    Image* a = Layer("A", Pattern("a", 300, 400), {300, 400}, {-120, 80, 0});
    Image* b = Layer("B", Pattern("b", 260, 260), {260, 260}, {40, 20, 0});
    Image* c = Layer("C", Pattern("c", 120, 90), {120, 90}, {300, -500, 0});
    auto kept = OpenSoftCanvas();
    ASSERT_TRUE(kept);
    kept->LimitArtPerFrame(60'000);  // as a window draws (shortcuts allowed), but never short of time
    ASSERT_TRUE(Draw(*kept));

    struct Step {
        const char* what;
        std::function<void()> change;
    };
    const std::vector<Step> steps = {
        {"nothing", [] {}},
        {"move over another",
         [&] {
             a->transform().localPosition = {10, 40, 0};
         }},
        {"tint", [&] { b->color = Color(1, 0.5f, 0.5f, 0.6f); }},
        {"hide", [&] { c->gameObject()->SetActive(false); }},
        {"show elsewhere",
         [&] {
             c->gameObject()->SetActive(true), c->transform().localPosition = {-20, 30, 0};
         }},
        {"reorder", [&] { b->transform().SetSiblingIndex(1); }},
        {"grow",
         [&] {
             a->transform().localScale = {1.3f, 1.3f, 1};
         }},
        // Growing frame after frame, as in a camera move: drawn quickly, then properly once it rests.
        {"grow on",
         [&] {
             for (float k : {1.5f, 1.7f, 2.0f}) {
                 a->transform().localScale = {k, k, 1};
                 ASSERT_TRUE(Draw(*kept));
             }
             a->transform().localScale = {2.3f, 2.3f, 1};
         }},
        {"new picture", [&] { b->sprite = Pattern("b2", 200, 300); }},
        {"off screen",
         [&] {
             a->transform().localPosition = {900, 0, 0};
         }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        ASSERT_TRUE(Draw(*kept));
        // Quick stretches are drawn properly in the frames after, so many rows a frame.
        for (int i = 0; i < 6 && !kept->Settled(); ++i) ASSERT_TRUE(Draw(*kept));
        ASSERT_TRUE(kept->Settled());
        Bitmap expected = WholeRedraw();
        Bitmap got = kept->ReadPixels();
        ASSERT_EQ(got.rgba.size(), expected.rgba.size());
        size_t differing = 0;
        for (size_t i = 0; i < got.rgba.size(); ++i) differing += got.rgba[i] != expected.rgba[i];
        EXPECT_EQ(differing, 0u);
    }
}

TEST_F(DrawingTest, RedrawingOnlyWhatChangedLooksLikeAWholeRedraw) { RedrawsLikeAWholeRedraw(false); }
TEST_F(DrawingTest, RedrawingOnlyWhatChangedOverAnOpaqueBackdropLooksLikeAWholeRedraw) {
    RedrawsLikeAWholeRedraw(true);
}

TEST_F(DrawingTest, AFrameWaitsUntilItsPicturesAreMadeAFewAtATime) {
    Sizes made;
    for (int i = 0; i < 3; ++i)
        Layer("L" + std::to_string(i), Pattern("p", 200, 200, &made), {200, 200}, {i * 50.0f, 0, 0});
    auto canvas = CreateOffscreenCanvas();
    canvas->LimitArtPerFrame(1e-9);  // any picture uses the allowance up: one per frame
    EXPECT_FALSE(Draw(*canvas));
    EXPECT_EQ(made.size(), 1u);
    EXPECT_FALSE(Draw(*canvas));
    EXPECT_EQ(made.size(), 2u);
    EXPECT_TRUE(Draw(*canvas));
    EXPECT_EQ(made.size(), 3u);
    EXPECT_EQ(canvas->ReadPixels().rgba, WholeRedraw().rgba);
}

TEST_F(DrawingTest, ALargePictureIsMadeABandAFrameAndDrawsWholeOnceItsLastBandIsMade) {
    int steps = 0;
    SpritePtr big = Banded(300, 300, 100, &steps);
    Layer("Big", big, {300, 300}, {});
    auto canvas = CreateOffscreenCanvas();
    canvas->LimitArtPerFrame(1e-9);  // any band uses the allowance up
    EXPECT_FALSE(Draw(*canvas));
    EXPECT_FALSE(Draw(*canvas));
    EXPECT_EQ(steps, 2);
    EXPECT_TRUE(Draw(*canvas));
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(big->pixels().rgba, Pattern("whole", 300, 300)->pixels().rgba);
    EXPECT_EQ(canvas->ReadPixels().rgba, WholeRedraw().rgba);
}

TEST_F(DrawingTest, APictureUnderWayIsFinishedAtOnceWhenItsPixelsAreAskedFor) {
    int steps = 0;
    SpritePtr big = Banded(300, 300, 100, &steps);
    EXPECT_FALSE(big->MakeSome(0, 1e-9));
    EXPECT_FALSE(big->rasterized(0));
    EXPECT_EQ(big->pixels(0).height, 300);
    EXPECT_EQ(steps, 3);  // went on from the first band, not again from the top
    EXPECT_TRUE(big->MakeSome(0, 1e-9));
    EXPECT_EQ(steps, 3);
}

TEST_F(DrawingTest, APictureDrawnSmallIsMadeSmallAndNeverAtFullSize) {
    Sizes made;
    Image* thumb = Layer("Thumb", Pattern("item", 800, 800, &made), {150, 150}, {});
    thumb->preserveAspect = true;
    thumb->fitToVisibleBounds = true;
    auto canvas = CreateOffscreenCanvas();
    ASSERT_TRUE(Draw(*canvas));
    // 150 of 800 pixels: the quarter size (200) is the smallest that is still finer than shown.
    EXPECT_EQ(made, (Sizes{{200, 200}}));
    Rect bounds = thumb->sprite->visibleBounds();
    EXPECT_NEAR(bounds.x, 1.0 / 6, 0.01);  // the empty left sixth is left out
    EXPECT_EQ(made.size(), 1u);
}
TEST_F(DrawingTest, TheShineLightsThePicturesOwnPixelsOnly) {
    Image* worn = Layer("Worn", Pattern("worn", 600, 400), {600, 400}, {});
    Shine* shine = worn->gameObject()->AddComponent<Shine>();
    Rect box = Layout::BoxOf(worn->gameObject()).rect();
    int x0 = static_cast<int>(box.x), y0 = static_cast<int>(box.y);
    int litPixels = 0;
    for (int step = 0; step < 12; ++step) {  // the band at every place of its sweep
        Frames(8);
        Bitmap lit = WholeRedraw();
        shine->SetEnabled(false);
        Bitmap plain = WholeRedraw();
        shine->SetEnabled(true);
        ASSERT_EQ(lit.rgba.size(), plain.rgba.size());
        const Bitmap& picture = worn->sprite->pixels();
        for (int y = y0 + 1; y < y0 + 399; y += 5)
            for (int x = x0 + 1; x < x0 + 599; x += 3) {
                size_t i = (static_cast<size_t>(y) * lit.width + x) * 4;
                int px = (x - x0) * picture.width / 600, py = (y - y0) * picture.height / 400;
                bool covered = false;  // or next to a covered pixel, which smoothing may reach
                for (int dx = -2; dx <= 2; ++dx) {
                    int qx = std::clamp(px + dx, 0, picture.width - 1);
                    covered |= picture.rgba[(static_cast<size_t>(py) * picture.width + qx) * 4 + 3] > 0;
                }
                bool changed = lit.rgba[i] != plain.rgba[i] || lit.rgba[i + 1] != plain.rgba[i + 1];
                if (!covered) {
                    EXPECT_FALSE(changed) << x << "," << y;
                }
                litPixels += changed;
            }
    }
    EXPECT_GT(litPixels, 100);
}

TEST_F(DrawingTest, AThumbnailOfAPairShowsItsLeftOneFillingTheBox) {
    // Two small rings far apart, as bangles sit at both wrists.
    auto pair = std::make_shared<Sprite>("pair", 900, 300, [](int w, int h) -> std::optional<Bitmap> {
        Bitmap b{w, h, std::vector<uint8_t>(static_cast<size_t>(w) * h * 4)};
        for (int y = h / 3; y < h * 2 / 3; ++y)
            for (int x = 0; x < w; ++x)
                if ((x > w / 10 && x < w / 5) || (x > w * 4 / 5 && x < w * 9 / 10))
                    b.rgba[(static_cast<size_t>(y) * w + x) * 4 + 3] = 255;
        return b;
    });
    Image* thumb = Layer("Thumb", pair, {150, 150}, {});
    thumb->fitToVisibleBounds = true;
    thumb->preserveAspect = true;
    thumb->showLeftOfPair = true;
    Rect source, shown;
    ASSERT_TRUE(thumb->Place(ScreenBox{{540, 960}, {150, 150}}, source, shown));
    EXPECT_LT(source.x + source.w, 0.25f);  // the right ring is left out
    EXPECT_NEAR(source.x, 0.1f, 0.02f);
    EXPECT_NEAR(shown.h, 150, 1);  // as large as the box allows
}

// A layer of a frame (a dress cut to what it draws) turns with its whole frame: its middle
// goes round the frame's middle, so every layer of a turned model stays on her.
TEST_F(DrawingTest, ATurnedLayerOfAFrameTurnsAboutTheFramesMiddle) {
    auto piece = Sprite::Solid("piece", 100, 100, Color(1, 0, 0));
    piece->frame = SpriteFrame{900, 1800, 0, 0};  // the frame's top-left corner
    Image* layer = Layer("Layer", piece, {900, 1800}, {});
    const Vec2 middle{540, 960}, offset{-400, -850};  // the piece's middle from the frame's, y down
    for (float degrees : {0.0f, 90.0f, 180.0f, 35.0f}) {
        float a = degrees * 3.14159265f / 180;
        // Counter-clockwise on the screen: up goes to the left.
        Vec2 expected{middle.x + offset.x * std::cos(a) + offset.y * std::sin(a),
                      middle.y - offset.x * std::sin(a) + offset.y * std::cos(a)};
        Rect source, shown;
        ASSERT_TRUE(layer->Place(ScreenBox{middle, {900, 1800}, degrees}, source, shown));
        EXPECT_NEAR(shown.x + shown.w / 2, expected.x, 0.01f) << degrees;
        EXPECT_NEAR(shown.y + shown.h / 2, expected.y, 0.01f) << degrees;
        EXPECT_FLOAT_EQ(shown.w, 100) << degrees;
    }
}

// Screenshots turn pictures themselves; a window on a graphics card leaves it to the card
// (here SDL's software renderer under the atlas canvas). Both must agree on the direction,
// the centre and the size (the smoothing of the edges may differ).
TEST_F(DrawingTest, ATurnedPictureLandsWhereTheCardPutsIt) {
    Image* turned = Layer("Turned", Pattern("turned", 300, 200), {300, 200}, {60, -90, 0});
    turned->transform().localEulerAngles = {0, 0, 35};
    auto ours = CreateOffscreenCanvas();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_TRUE(surface);
    Bitmap theirs;
    {
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
        SdlAtlasCanvas sdl(SDL_CreateSoftwareRenderer(surface));
        ASSERT_TRUE(Draw(sdl));
        theirs = sdl.ReadPixels();
    }
    SDL_FreeSurface(surface);
    ASSERT_TRUE(Draw(*ours));
    Bitmap mine = ours->ReadPixels();
    ASSERT_EQ(mine.rgba.size(), theirs.rgba.size());
    // Where each draws, and where the red and the green of the picture (its x and its y)
    // weigh: a wrong direction, centre or size moves them; smoothing does not.
    size_t drawn = 0, apart = 0;
    double weight[2][2] = {}, moment[2][2][2] = {};  // [which][red, green][x, y]
    for (size_t i = 0; i < mine.rgba.size(); i += 4) {
        const uint8_t* px[2] = {&mine.rgba[i], &theirs.rgba[i]};
        bool on[2] = {px[0][0] + px[0][1] + px[0][2] > 0, px[1][0] + px[1][1] + px[1][2] > 0};
        drawn += on[0] || on[1];
        apart += on[0] != on[1];
        double x = static_cast<double>(i / 4 % mine.width), y = static_cast<double>(i / 4 / mine.width);
        for (int k = 0; k < 2; ++k)
            for (int ch = 0; ch < 2; ++ch) {
                weight[k][ch] += px[k][ch];
                moment[k][ch][0] += px[k][ch] * x, moment[k][ch][1] += px[k][ch] * y;
            }
    }
    EXPECT_GT(drawn, 40'000u);  // about the picture's area: it was drawn at all
    EXPECT_LT(apart, drawn / 50) << apart << " of " << drawn << " pixels drawn by one only";
    for (int ch = 0; ch < 2; ++ch)
        for (int axis = 0; axis < 2; ++axis)
            EXPECT_NEAR(moment[0][ch][axis] / weight[0][ch], moment[1][ch][axis] / weight[1][ch], 1.0)
                << "channel " << ch << " axis " << axis;
}

// Without a graphics card (SDL's dummy video has none), the window shows the game's own
// canvas through its surface, copying again only what changed: after each change the
// window holds exactly what the canvas drew.
TEST_F(DrawingTest, AWindowWithoutAGraphicsCardShowsWhatItsCanvasDrew) {
    Layer("Backdrop", Pattern("backdrop", 1080, 1920), {1080, 1920}, {});
    Image* a = Layer("A", Pattern("a", 300, 400), {300, 400}, {-120, 80, 0});
    Image* b = Layer("B", Pattern("b", 260, 260), {260, 260}, {40, 20, 0});
    std::string error;
    auto window = SdlWindow::Open(&error, {1920, false});
    ASSERT_TRUE(window) << error;
    Engine::Instance().SetCanvas(window->canvas());
    struct Step {
        const char* what;
        std::function<void()> change;
    };
    const std::vector<Step> steps = {
        {"first frame", [] {}},
        {"move",
         [&] {
             a->transform().localPosition = {60, -300, 0};
         }},
        {"tint", [&] { b->color = Color(1, 0.4f, 0.4f, 0.7f); }},
        {"hide", [&] { a->gameObject()->SetActive(false); }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        Frames(1);
        for (int i = 0; i < 8; ++i) ASSERT_TRUE(window->Frame(false));
        Bitmap drawn = window->canvas()->ReadPixels();
        SDL_Surface* shown = SDL_GetWindowSurface(window->handle());
        ASSERT_TRUE(shown);
        ASSERT_EQ(shown->w, drawn.width);
        ASSERT_EQ(shown->h, drawn.height);
        size_t differing = 0;
        for (int y = 0; y < shown->h; ++y)
            for (int x = 0; x < shown->w; ++x) {
                uint32_t px =
                    reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(shown->pixels) + y * shown->pitch)[x];
                uint8_t r, g, bl;
                SDL_GetRGB(px, shown->format, &r, &g, &bl);
                const uint8_t* want = &drawn.rgba[(static_cast<size_t>(y) * drawn.width + x) * 4];
                differing += r != want[0] || g != want[1] || bl != want[2];
            }
        EXPECT_EQ(differing, 0u);
    }
    Engine::Instance().SetCanvas(nullptr);
}
}  // namespace
