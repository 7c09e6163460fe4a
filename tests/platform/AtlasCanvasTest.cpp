#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/backends/sdl/SdlAtlasCanvas.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/draw/OffscreenCanvas.h"
#include "platform/draw/Sprite.h"
#include "platform/ui/Image.h"
#include "support/EngineFixture.h"
#include "support/ImageLayer.h"
#include "support/PixelShare.h"

namespace {
using Sizes = std::vector<std::pair<int, int>>;

// Opaque, see-through and empty parts, with an empty margin for the atlas to trim.
SpritePtr Pattern(const std::string& name, float w, float h, Sizes* made = nullptr) {
    return std::make_shared<Sprite>(name, w, h, [made](int pw, int ph) -> std::optional<Bitmap> {
        if (made) made->push_back({pw, ph});
        Bitmap b{pw, ph, std::vector<uint8_t>(static_cast<size_t>(pw) * ph * 4)};
        for (int y = ph / 8; y < ph - ph / 8; ++y)
            for (int x = pw / 6; x < pw; ++x) {
                uint8_t* p = &b.rgba[(static_cast<size_t>(y) * pw + x) * 4];
                p[0] = static_cast<uint8_t>(x * 255 / pw), p[1] = static_cast<uint8_t>(y * 255 / ph), p[2] = 90;
                p[3] = (x / 40 + y / 30) % 3 == 0 ? 140 : 255;
            }
        return b;
    });
}

// The atlas canvas on SDL's software renderer, through the same renderer calls a
// graphics card gets, counting its batches.
class SoftwareAtlas : public SdlAtlasCanvas {
public:
    static std::unique_ptr<SoftwareAtlas> Open(SDL_Surface** surface) {
        *surface = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
        SDL_Renderer* r = *surface ? SDL_CreateSoftwareRenderer(*surface) : nullptr;
        if (!r) return nullptr;
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
        return std::make_unique<SoftwareAtlas>(r);
    }
    using SdlAtlasCanvas::SdlAtlasCanvas;
    int batches = 0, copies = 0;  // copies: draws copying pictures between pages
    double filled = 0;            // pixels the batches' quads cover, overlaps counted again
    bool keeps = false;           // the surface keeps its pixels: say so, as a browser's kept canvas does

protected:
    bool FrameKept() override { return keeps; }
    bool CopyParts(int from, int to, const std::vector<PartCopy>& parts) override {
        ++copies;
        return SdlAtlasCanvas::CopyParts(from, to, parts);
    }
    void DrawBatch(int page, const std::vector<Vertex>& v, const std::vector<int>& i, const Rect* clip) override {
        ++batches;
        for (size_t q = 0; q + 3 < v.size(); q += 4) {
            Rect quad{std::min(v[q].x, v[q + 2].x), std::min(v[q].y, v[q + 2].y), std::abs(v[q + 2].x - v[q].x),
                      std::abs(v[q + 2].y - v[q].y)};
            if (clip) quad = quad.Intersect(*clip);
            filled += quad.w * quad.h;
        }
        SdlAtlasCanvas::DrawBatch(page, v, i, clip);
    }
};

// `count` square patterns of `size` pixels, named prefix0, prefix1...
std::vector<SpritePtr> Patterns(const std::string& prefix, int count, float size) {
    std::vector<SpritePtr> made;
    for (int i = 0; i < count; ++i) made.push_back(Pattern(prefix + std::to_string(i), size, size));
    return made;
}

// The atlas canvas and the compositor side by side, given the same frames.
struct SideBySide {
    SDL_Surface* surface = nullptr;
    std::unique_ptr<SoftwareAtlas> atlas = SoftwareAtlas::Open(&surface);
    std::unique_ptr<Canvas> compositor = CreateOffscreenCanvas();
    ~SideBySide() {
        atlas.reset();
        SDL_FreeSurface(surface);
    }
    // The frame `record` records, painted on each.
    template <typename Record>
    void Frame(Record record) {
        for (Canvas* c : {static_cast<Canvas*>(atlas.get()), compositor.get()}) {
            DrawList list;
            record(list);
            ASSERT_TRUE(c->Draw(std::move(list), Color(0.1f, 0.1f, 0.2f, 1)));
        }
    }
    double Differs() { return DifferentShare(atlas->ReadPixels(), compositor->ReadPixels(), 12); }
};

void DrawWhole(DrawList& c, const SpritePtr& sprite, Rect destination) {
    c.DrawSprite(*sprite, {0, 0, 1, 1}, destination, 0, Color(1, 1, 1, 1), nullptr);
}

class AtlasCanvasTest : public EngineFixture {
protected:
    Bitmap DrawOn(Canvas& canvas) {
        Engine& engine = Engine::Instance();
        engine.SetCanvas(&canvas);
        Frames(1);
        EXPECT_TRUE(engine.Render());
        engine.SetCanvas(nullptr);
        return canvas.ReadPixels();
    }
};

TEST_F(AtlasCanvasTest, DrawsASceneAsTheCompositorDoesInAFewBatches) {
    Sizes made;
    Layer("Backdrop", Pattern("backdrop", 1080, 1920), {1080, 1920}, {});
    Layer("A", Pattern("a", 300, 400, &made), {300, 400}, {-120, 80, 0});
    Image* tinted = Layer("Tinted", Pattern("b", 260, 260), {260, 260}, {40, 20, 0});
    tinted->color = Color(1, 0.5f, 0.5f, 0.6f);
    Image* turned = Layer("Turned", Pattern("c", 240, 180), {240, 180}, {200, -500, 0});
    turned->transform().localEulerAngles = {0, 0, 35};
    Layer("Small", Pattern("d", 400, 400), {120, 120}, {-300, 600, 0});  // drawn from a smaller size
    Layer("Solid", Sprite::Solid("solid", 200, 100, Color(0.2f, 0.8f, 0.3f, 0.7f)), {200, 100}, {-200, -700, 0});

    SDL_Surface* surface = nullptr;
    auto atlas = SoftwareAtlas::Open(&surface);
    ASSERT_TRUE(atlas) << SDL_GetError();
    Bitmap drawn = DrawOn(*atlas);
    auto compositor = CreateOffscreenCanvas();
    ASSERT_TRUE(compositor);
    Bitmap expected = DrawOn(*compositor);
    // Filtering differs a little at edges and in turned pictures; a wrong place or part would differ widely.
    EXPECT_LT(DifferentShare(drawn, expected, 12), 0.01);
    EXPECT_LT(DifferentShare(drawn, expected, 40), 0.002);
    // Every picture fits one page: one batch for all of them.
    EXPECT_EQ(atlas->batches, 1);
    // Once on the page, a picture's pixels go, and come back when a software canvas needs them.
    EXPECT_EQ(made.size(), 2u);
    atlas.reset();
    SDL_FreeSurface(surface);
}

TEST_F(AtlasCanvasTest, APictureOnACardIsMadeOnceAndItsPixelsStayGoneFrameAfterFrame) {
    Sizes made;
    Image* layer = Layer("A", Pattern("a", 300, 400, &made), {300, 400}, {});
    SDL_Surface* surface = nullptr;
    auto atlas = SoftwareAtlas::Open(&surface);
    ASSERT_TRUE(atlas);
    for (int frame = 0; frame < 3; ++frame) DrawOn(*atlas);
    EXPECT_EQ(made.size(), 1u);
    EXPECT_FALSE(layer->sprite->HasPixels(0));
    atlas.reset();
    SDL_FreeSurface(surface);
}

TEST_F(AtlasCanvasTest, ClipsAndFillsWithoutBreakingTheBatch) {
    auto sprite = Pattern("p", 300, 300);
    Rect clip{350, 500, 200, 150};
    SideBySide both;
    ASSERT_TRUE(both.atlas);
    both.Frame([&](DrawList& c) {
        c.DrawSprite(*sprite, {0, 0, 1, 1}, {300, 400, 300, 300}, 0, Color(1, 1, 1, 1), &clip);
        c.FillRect({100, 100, 500, 200}, Color(0.9f, 0.3f, 0.1f, 0.5f), nullptr);
        c.FillRect({0, 420, 1080, 40}, Color(0.2f, 0.3f, 0.9f, 1), &clip);
        c.DrawSprite(*sprite, {0.5f, 0, 0.5f, 1}, {600, 900, 150, 300}, 0, Color(1, 1, 1, 0.8f), nullptr);
    });
    EXPECT_LT(both.Differs(), 0.002);
    EXPECT_EQ(both.atlas->batches, 1);
}

// Two pictures each too large to share a page, and small ones: the large ones drawn in the
// first frame only, so each page also holds small ones drawn after it.
struct TwoPages {
    SpritePtr large[2] = {Pattern("large0", 1500, 1900), Pattern("large1", 1500, 1900)};
    void FirstFrame(DrawList& c, const std::vector<SpritePtr>& onFirst, const std::vector<SpritePtr>& onSecond) {
        DrawWhole(c, large[0], {0, 0, 800, 1013});
        for (auto& s : onFirst) DrawWhole(c, s, {0, 0, 300, 300});
        DrawWhole(c, large[1], {0, 0, 800, 1013});
        for (auto& s : onSecond) DrawWhole(c, s, {0, 0, 300, 300});
    }
    // The first frame with one small picture on each page.
    SpritePtr onFirst = Pattern("first", 300, 300), onSecond = Pattern("second", 300, 300);
    void FirstFrame(SideBySide& both) {
        both.Frame([&](DrawList& c) { FirstFrame(c, {onFirst}, {onSecond}); });
        EXPECT_EQ(both.atlas->PageBytes(), 2u * 2048 * 2048 * 4);
    }
};

TEST_F(AtlasCanvasTest, AQuadJoinsAnEarlierBatchOfItsPageOnlyWhenNothingBetweenOverlapsIt) {
    struct Case {
        const char* name;
        Rect third;  // where the second picture of the first page is drawn
        int batches;
    };
    for (const Case& c : {Case{"apart", {700, 1500, 300, 300}, 2}, Case{"overlapping", {150, 300, 300, 300}, 3}}) {
        SCOPED_TRACE(c.name);
        SideBySide both;
        ASSERT_TRUE(both.atlas);
        TwoPages two;
        two.FirstFrame(both);
        both.atlas->batches = 0;
        // First page, second page, first page again.
        both.Frame([&](DrawList& canvas) {
            DrawWhole(canvas, two.large[0], {0, 0, 1500, 1900});
            DrawWhole(canvas, two.onSecond, {100, 100, 400, 400});
            DrawWhole(canvas, two.onFirst, c.third);
        });
        EXPECT_EQ(both.atlas->batches, c.batches);
        EXPECT_LT(both.Differs(), 0.002);
    }
}

TEST_F(AtlasCanvasTest, PicturesMoveOnTheCardUntilAStackDrawnFromTwoPagesTakesFewBatches) {
    SideBySide both;
    ASSERT_TRUE(both.atlas);
    TwoPages two;
    std::vector<SpritePtr> first = Patterns("a", 3, 300), second = Patterns("b", 3, 300);
    both.Frame([&](DrawList& c) { two.FirstFrame(c, first, second); });
    // A stack alternating between the pages: six batches as they lie, few once pictures moved.
    auto stack = [&](DrawList& c) {
        for (int i = 0; i < 3; ++i) {
            DrawWhole(c, first[i], {100.0f + i * 60, 300.0f + i * 60, 300, 300});
            DrawWhole(c, second[i], {130.0f + i * 60, 330.0f + i * 60, 300, 300});
        }
    };
    both.atlas->batches = 0;
    both.Frame(stack);
    EXPECT_LE(both.atlas->batches, 4);
    EXPECT_LT(both.Differs(), 0.002);
}

TEST_F(AtlasCanvasTest, PagesLeftSparseArePackedOntoOneAndStillDrawTheSame) {
    SideBySide both;
    ASSERT_TRUE(both.atlas);
    TwoPages two;
    two.FirstFrame(both);
    // The large pictures are not drawn again: after a while they go, and the two small ones share a page.
    auto small = [&](DrawList& c) {
        DrawWhole(c, two.onFirst, {100, 200, 300, 300});
        DrawWhole(c, two.onSecond, {500, 900, 300, 300});
    };
    for (int frame = 0; frame < 150; ++frame) {
        DrawList list;
        small(list);
        both.atlas->Draw(std::move(list));
    }
    EXPECT_EQ(both.atlas->PageBytes(), 2048u * 2048 * 4);
    both.Frame(small);
    EXPECT_LT(both.Differs(), 0.002);
}

// Packing pages onto fewer copies many pictures on the card: they go in a draw for each
// page copied from and to, so no frame, packing or not, asks for more than a frame's draws.
TEST_F(AtlasCanvasTest, PackingManyPicturesStaysWithinAFramesDraws) {
    SideBySide both;
    ASSERT_TRUE(both.atlas);
    TwoPages two;
    std::vector<SpritePtr> first = Patterns("f", 12, 150), second = Patterns("s", 12, 150);
    both.Frame([&](DrawList& c) { two.FirstFrame(c, first, second); });
    ASSERT_EQ(both.atlas->PageBytes(), 2u * 2048 * 2048 * 4);
    // The large pictures are not drawn again: the small ones end up on one page.
    auto small = [&](DrawList& c) {
        for (int i = 0; i < 12; ++i) {
            DrawWhole(c, first[i], {static_cast<float>(i % 6) * 170, static_cast<float>(i / 6) * 170, 150, 150});
            DrawWhole(c, second[i], {static_cast<float>(i % 6) * 170, 900 + static_cast<float>(i / 6) * 170, 150, 150});
        }
    };
    int most = 0;
    for (int frame = 0; frame < 150; ++frame) {
        int batches = both.atlas->batches, copies = both.atlas->copies;
        DrawList list;
        small(list);
        both.atlas->Draw(std::move(list));
        most = std::max(most, 1 + both.atlas->batches - batches + both.atlas->copies - copies);  // the clear too
    }
    EXPECT_GT(both.atlas->copies, 0) << "nothing was packed";
    EXPECT_LE(most, AtlasCanvas::kDrawsAFrame);
    EXPECT_EQ(both.atlas->PageBytes(), 2048u * 2048 * 4);
    both.Frame(small);
    EXPECT_LT(both.Differs(), 0.002);
}
// A ring: visible only near its edges, its middle and corners empty.
SpritePtr Ring(const std::string& name, float size) {
    return std::make_shared<Sprite>(name, size, size, [](int w, int h) -> std::optional<Bitmap> {
        Bitmap b{w, h, std::vector<uint8_t>(static_cast<size_t>(w) * h * 4)};
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                float dx = x + 0.5f - w / 2.0f, dy = y + 0.5f - h / 2.0f, r = std::sqrt(dx * dx + dy * dy) / (w / 2.0f);
                uint8_t* p = &b.rgba[(static_cast<size_t>(y) * w + x) * 4];
                p[0] = 200, p[1] = static_cast<uint8_t>(y * 255 / h), p[2] = 60;
                p[3] = r > 0.8f && r < 1 ? static_cast<uint8_t>(255 * std::min(1.0f, (1 - r) * 20)) : 0;
            }
        return b;
    });
}

// A software GL pays for every pixel a quad covers, drawn or not.
TEST_F(AtlasCanvasTest, APictureIsFilledOnlyWhereItHasPixelsAndLooksTheSame) {
    auto ring = Ring("ring", 600);
    SideBySide both;
    ASSERT_TRUE(both.atlas);
    both.Frame([&](DrawList& c) {
        DrawWhole(c, ring, {100, 300, 600, 600});                                                           // as made
        c.DrawSprite(*ring, {0, 0, 1, 1}, {500.5f, 1000.25f, 450, 520}, 0, Color(1, 1, 1, 0.7f), nullptr);  // stretched
        Rect clip{120, 1200, 300, 300};
        c.DrawSprite(*ring, {0.25f, 0, 0.75f, 1}, {50, 1100, 450, 600}, 0, Color(1, 1, 1, 1),
                     &clip);  // a part, clipped
    });
    EXPECT_LT(both.Differs(), 0.002);
    // The ring's band (a share 0.36 of its box) and the squares along it; the boxes would be 600² + 450·520 + 300².
    EXPECT_LT(both.atlas->filled, 0.7 * (600 * 600 + 450 * 520 + 300 * 300));
    EXPECT_EQ(both.atlas->batches, 1);
}

// Where the screen keeps the last frame (a browser's canvas kept between frames), a frame draws
// only where it differs, and comes out as a whole redraw of the same pages does.
TEST_F(AtlasCanvasTest, ACardThatKeepsItsFrameRedrawsOnlyWhatChangedAndLooksLikeAWholeRedraw) {
    Layer("Backdrop", Pattern("backdrop", 1080, 1920), {1080, 1920}, {});
    Image* a = Layer("A", Pattern("a", 300, 400), {300, 400}, {-120, 80, 0});
    Image* b = Layer("B", Pattern("b", 260, 260), {260, 260}, {40, 20, 0});
    Image* c = Layer("C", Ring("c", 240), {240, 240}, {300, -500, 0});
    Image* turned = Layer("Turned", Pattern("t", 200, 150), {200, 150}, {-300, 600, 0});
    SDL_Surface* surface = nullptr;
    auto atlas = SoftwareAtlas::Open(&surface);
    ASSERT_TRUE(atlas);
    atlas->keeps = true;
    DrawOn(*atlas);

    struct Step {
        const char* what;
        std::function<void()> change;
        float mostFilled;  // of the screen
    };
    const std::vector<Step> steps = {
        {"nothing", [] {}, 0},
        {"move over another",
         [&] {
             a->transform().localPosition = {10, 40, 0};
         },
         0.3f},
        {"tint", [&] { b->color = Color(1, 0.5f, 0.5f, 0.6f); }, 0.15f},
        {"hide", [&] { c->gameObject()->SetActive(false); }, 0.15f},
        {"show elsewhere",
         [&] {
             c->gameObject()->SetActive(true), c->transform().localPosition = {-20, 30, 0};
         },
         0.3f},
        {"reorder", [&] { b->transform().SetSiblingIndex(1); }, 0.15f},
        {"grow",
         [&] {
             a->transform().localScale = {1.3f, 1.3f, 1};
         },
         0.3f},
        {"new picture", [&] { b->sprite = Pattern("b2", 200, 300); }, 0.16f},
        {"turn",
         [&] {
             turned->transform().localEulerAngles = {0, 0, 20};
         },
         0.15f},
        {"off screen",
         [&] {
             a->transform().localPosition = {900, 0, 0};
         },
         0.5f},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        atlas->filled = 0;
        Bitmap got = DrawOn(*atlas);
        EXPECT_LE(atlas->filled, step.mostFilled * 1080 * 1920);
        atlas->keeps = false;
        Bitmap expected = DrawOn(*atlas);
        atlas->keeps = true;
        // SDL's software renderer rounds a clipped copy of a picture a little differently (a card's
        // clip never moves what a pixel samples): a level or two at a few pixels.
        EXPECT_LT(DifferentShare(got, expected, 2), 0.002);
        EXPECT_LT(DifferentShare(got, expected, 30), 0.0005);
    }
    atlas.reset();
    SDL_FreeSurface(surface);
}
}  // namespace

// A phone may lose what its graphics device held: the pictures are made and uploaded
// again, and the frame comes out as before; low on memory, pictures not drawn go.
TEST_F(AtlasCanvasTest, AfterTheDeviceLostItsPicturesTheNextFrameIsTheSame) {
    Sizes made, madeHidden;
    Layer("A", Pattern("a", 300, 400, &made), {300, 400}, {-100, 50, 0});
    Image* hidden = Layer("B", Pattern("b", 200, 200, &madeHidden), {200, 200}, {150, -300, 0});
    SDL_Surface* surface = nullptr;
    auto atlas = SoftwareAtlas::Open(&surface);
    ASSERT_TRUE(atlas);
    Bitmap before = DrawOn(*atlas);
    const size_t pages = atlas->PageBytes();
    ASSERT_GT(pages, 0u);

    atlas->DeviceLost();
    EXPECT_EQ(atlas->PageBytes(), 0u);
    Bitmap after = DrawOn(*atlas);
    EXPECT_LT(DifferentShare(before, after, 2), 0.0001);
    EXPECT_EQ(atlas->PageBytes(), pages);
    EXPECT_EQ(made.size(), 2u) << "the picture whose pixels went after upload is made again";

    hidden->gameObject()->SetActive(false);
    DrawOn(*atlas);
    atlas->ReleaseCaches();
    DrawOn(*atlas);
    EXPECT_EQ(made.size(), 2u) << "a picture still drawn stays";
    hidden->gameObject()->SetActive(true);
    EXPECT_LT(DifferentShare(DrawOn(*atlas), before, 2), 0.0001);
    EXPECT_EQ(madeHidden.size(), 3u) << "the one not drawn went, and is made again when drawn";
    atlas.reset();
    SDL_FreeSurface(surface);
}
