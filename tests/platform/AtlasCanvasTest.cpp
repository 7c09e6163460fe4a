#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/OffscreenCanvas.h"
#include "platform/Sprite.h"
#include "platform/sdl/SdlAtlasCanvas.h"
#include "platform/ui/Image.h"
#include "support/EngineFixture.h"
#include "support/ImageLayer.h"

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
    int batches = 0;

protected:
    void DrawBatch(int page, const std::vector<Vertex>& v, const std::vector<int>& i, const Rect* clip) override {
        ++batches;
        SdlAtlasCanvas::DrawBatch(page, v, i, clip);
    }
};

// Share of pixels where any channel differs by more than `tolerance`.
double DifferentShare(const Bitmap& a, const Bitmap& b, int tolerance) {
    if (a.width != b.width || a.height != b.height) return 1;
    size_t off = 0;
    for (size_t i = 0; i < a.rgba.size(); i += 4)
        for (int c = 0; c < 3; ++c)
            if (std::abs(a.rgba[i + c] - b.rgba[i + c]) > tolerance) {
                ++off;
                break;
            }
    return static_cast<double>(off) / (a.rgba.size() / 4);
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

TEST_F(AtlasCanvasTest, ClipsAndFillsWithoutBreakingTheBatch) {
    auto sprite = Pattern("p", 300, 300);
    Rect clip{350, 500, 200, 150};
    SDL_Surface* surface = nullptr;
    auto atlas = SoftwareAtlas::Open(&surface);
    ASSERT_TRUE(atlas);
    auto compositor = CreateOffscreenCanvas();
    ASSERT_TRUE(compositor);
    for (Canvas* c : {static_cast<Canvas*>(atlas.get()), compositor.get()}) {
        c->Clear(Color(0.1f, 0.1f, 0.2f, 1));
        c->DrawSprite(*sprite, {0, 0, 1, 1}, {300, 400, 300, 300}, 0, Color(1, 1, 1, 1), &clip);
        c->FillRect({100, 100, 500, 200}, Color(0.9f, 0.3f, 0.1f, 0.5f), nullptr);
        c->FillRect({0, 420, 1080, 40}, Color(0.2f, 0.3f, 0.9f, 1), &clip);
        c->DrawSprite(*sprite, {0.5f, 0, 0.5f, 1}, {600, 900, 150, 300}, 0, Color(1, 1, 1, 0.8f), nullptr);
        c->Present();
    }
    EXPECT_LT(DifferentShare(atlas->ReadPixels(), compositor->ReadPixels(), 12), 0.002);
    EXPECT_EQ(atlas->batches, 1);
    atlas.reset();
    SDL_FreeSurface(surface);
}
}  // namespace
