// Engine costs: one frame of 1,000 behaviours, a Ref's look-up of its target, and
// drawing 200 sprites with 20 texts on the software renderer next to the same draw
// done with bare SDL calls.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "Budget.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/draw/Canvas.h"
#include "platform/draw/OffscreenCanvas.h"
#include "platform/draw/Raster.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {
// Writes a rotation in every Update, so the frame being timed includes a transform change per
// behaviour as well as the call itself. At a step of 1/60 s the angle grows by 1.5 degrees a
// frame, and it is not wrapped at 360.
struct Spinner : Behaviour {
    float angle = 0;
    void Update() override {
        angle += Time::deltaTime() * 90;
        transform().localEulerAngles.z = angle;
    }
};

void BM_FrameWith1000Behaviours(benchmark::State& state) {
    Log::SetQuiet(true);
    Engine::Reset();
    for (int i = 0; i < 1000; ++i) GameObject::Create("spinner")->AddComponent<Spinner>();
    // One frame runs before the timed loop, so work done only on the first frame is not counted in
    // the result.
    Engine::Instance().Frame(1.0 / 60);
    for (auto _ : state) Engine::Instance().Frame(1.0 / 60);
    Engine::Reset();
}
BENCHMARK(BM_FrameWith1000Behaviours)->Unit(benchmark::kMicrosecond);

// Every `->` through a Ref checks its target is still alive; scenes do it all frame long.
struct Probe : Object {
    int value = 1;
};

void BM_RefDeref(benchmark::State& state) {
    constexpr int kObjects = 10000;
    std::vector<std::unique_ptr<Probe>> probes;
    std::vector<Ref<Probe>> refs;
    // probes owns the objects and refs only points at them. When probes grows it moves the
    // unique_ptrs, not the Probe objects, so the addresses already held in refs stay good.
    for (int i = 0; i < kObjects; ++i) refs.emplace_back(probes.emplace_back(std::make_unique<Probe>()).get());
    for (auto _ : state) {
        int sum = 0;
        for (const auto& r : refs) sum += r->value;
        // Without this the compiler could drop the sum, which nothing else reads, and the look-ups
        // with it.
        benchmark::DoNotOptimize(sum);
    }
    // Counts each look-up as one item, so the report also gives look-ups per second.
    state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_RefDeref)->Unit(benchmark::kMicrosecond);

constexpr int kSprites = 200, kTexts = 20;

// Spreads indices over x from -450 to 449 and y from -850 to 849, around a centre origin. The spot
// depends on the index alone, so the engine and bare SDL draws share one layout. For i = 10, 970 %
// 900 - 450 gives x = -380 and 610 - 850 gives y = -240.
Vec3 SpotFor(int i) { return {static_cast<float>((i * 97) % 900 - 450), static_cast<float>((i * 61) % 1700 - 850), 0}; }

// Starts from a reset engine and gives all the images the same sprite. The bare SDL benchmark
// repeats these counts, sizes, spots and strings by hand, so a change here must be made there too
// or the ratio compares different scenes.
void BuildScene(SpritePtr sprite) {
    Engine::Reset();
    for (int i = 0; i < kSprites; ++i) {
        GameObject* o = GameObject::Create("sprite");
        o->transform.size = {160, 160};
        o->transform.localPosition = SpotFor(i);
        o->AddComponent<Image>()->sprite = sprite;
    }
    for (int i = 0; i < kTexts; ++i) {
        GameObject* o = GameObject::Create("text");
        o->transform.size = {600, 70};
        o->transform.localPosition = SpotFor(i * 7 + 3);
        auto* t = o->AddComponent<Text>();
        t->text = "Score : " + std::to_string(i * 10);
        t->fontSize = 44;
    }
}

SpritePtr TestSprite() { return Sprite::Solid("bench", 160, 160, Color(0.9f, 0.4f, 0.6f, 0.9f), 30); }

void BM_EngineDraw200Sprites20Texts(benchmark::State& state) {
    Log::SetQuiet(true);
    auto canvas = CreateOffscreenCanvas();
    BuildScene(TestSprite());
    Engine::Instance().SetCanvas(canvas.get());
    Engine::Instance().Render();  // textures made once, as in a running game
    // Everything moves a pixel each frame, so the whole frame is drawn again, as bare SDL draws it.
    float nudge = 1;
    for (auto _ : state) {
        // The nudge flips sign after each pass, so x goes from -450 to -449 and back. The scene
        // changes every frame yet never drifts off the canvas.
        for (const auto& root : Engine::Instance().roots()) root->transform.localPosition.x += nudge;
        nudge = -nudge;
        Engine::Instance().Render();
    }
    // The engine was given a raw pointer to a canvas that this function owns, so it is detached
    // before the canvas is destroyed on return.
    Engine::Instance().SetCanvas(nullptr);
    Engine::Reset();
}
BENCHMARK(BM_EngineDraw200Sprites20Texts)->Unit(benchmark::kMillisecond);

// The same frame again with nothing changed: only what changed is drawn, so next to nothing.
void BM_EngineRedrawUnchanged(benchmark::State& state) {
    Log::SetQuiet(true);
    auto canvas = CreateOffscreenCanvas();
    BuildScene(TestSprite());
    Engine::Instance().SetCanvas(canvas.get());
    // Draws the whole scene once, leaving only the repeat renders to be timed.
    Engine::Instance().Render();
    for (auto _ : state) Engine::Instance().Render();
    Engine::Instance().SetCanvas(nullptr);
    Engine::Reset();
}
BENCHMARK(BM_EngineRedrawUnchanged)->Unit(benchmark::kMillisecond);

void BM_BareSdlDraw200Sprites20Texts(benchmark::State& state) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    auto sprite = TestSprite();
    const Bitmap& b = sprite->pixels();
    SDL_Texture* tex = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, b.width, b.height);
    // The last argument is the length of a row in bytes: four bytes a pixel, so 640 for a width of
    // 160.
    SDL_UpdateTexture(tex, nullptr, b.rgba.data(), b.width * 4);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    std::vector<SDL_Texture*> texts;
    std::vector<SDL_FRect> textRects;
    for (int i = 0; i < kTexts; ++i) {
        // Texts are rasterised before timing starts, so the loop measures only copying them.
        Bitmap t = Raster::Text("Score : " + std::to_string(i * 10), {44, false, Color(1, 1, 1), 0, 1});
        SDL_Texture* tt = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, t.width, t.height);
        SDL_UpdateTexture(tt, nullptr, t.rgba.data(), t.width * 4);
        SDL_SetTextureBlendMode(tt, SDL_BLENDMODE_BLEND);
        texts.push_back(tt);
        Vec3 p = SpotFor(i * 7 + 3);
        // Turns a centre origin with y up into SDL's top-left origin with y down, then steps back
        // half the size. Text 1 uses SpotFor(10), so its centre lands at 540 - 380 = 160 across
        // and 960 + 240 = 1200 down.
        textRects.push_back({540 + p.x - t.width / 2.0f, 960 - p.y - t.height / 2.0f, float(t.width), float(t.height)});
    }
    for (auto _ : state) {
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        for (int i = 0; i < kSprites; ++i) {
            Vec3 p = SpotFor(i);
            // 80 is half the sprite's side. Sprite 0 at (-450, -850) gets its corner at (10,
            // 1730), and the range of SpotFor keeps every sprite wholly on the surface.
            SDL_FRect d{540 + p.x - 80, 960 - p.y - 80, 160, 160};
            SDL_RenderCopyF(r, tex, nullptr, &d);
        }
        for (int i = 0; i < kTexts; ++i) SDL_RenderCopyF(r, texts[i], nullptr, &textRects[i]);
        benchmark::DoNotOptimize(surface->pixels);
    }
    // Textures go before the renderer they belong to, and the surface goes last because the
    // renderer draws into it.
    for (auto t : texts) SDL_DestroyTexture(t);
    SDL_DestroyTexture(tex);
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_BareSdlDraw200Sprites20Texts)->Unit(benchmark::kMillisecond);

// Prints the engine-to-bare ratio after the runs, next to its budget.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (auto& r : runs) {
            // "EngineDraw" does not match BM_EngineRedrawUnchanged, so that run cannot overwrite
            // the figure. Both matched benchmarks report in milliseconds, so their ratio needs no
            // conversion.
            if (r.benchmark_name().find("EngineDraw") != std::string::npos) engine_ = r.GetAdjustedRealTime();
            if (r.benchmark_name().find("BareSdlDraw") != std::string::npos) bare_ = r.GetAdjustedRealTime();
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        // A time stays 0 when a command-line filter leaves its benchmark out; then no ratio is
        // printed and no verdict is asked for.
        if (engine_ > 0 && bare_ > 0)
            std::printf("engine draw / bare SDL draw = %.2f (budget: under 1.30: %s)\n", engine_ / bare_,
                        bench::Verdict(engine_ / bare_ < 1.30));
    }

private:
    double engine_ = 0, bare_ = 0;
};
}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return bench::BudgetStatus();
}
