// The busiest contest scenes (fifteen categories): their load (scene built,
// every picture rasterised, the first frame drawn) and their frame (update and
// draw) while styling, in the close-up and during the judgement, at 1080×1920
// on the software renderer. Each figure is printed next to its budget.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

#include "Budget.h"
#include "contest/ContestModeController.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/draw/OffscreenCanvas.h"
#include "platform/io/Application.h"
#include "platform/io/Assets.h"
#include "platform/io/Prefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/Particles.h"

namespace {
constexpr double kStep = 1.0 / 60;
constexpr double kLoadBudgetMs = 500;
constexpr double kFrameBudgetMs = 4;
const char* const kScenes[] = {"IndianWeddingModeOne", "RedCarpetStyle"};

using Clock = std::chrono::steady_clock;
double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Figures for the summary: name -> median milliseconds, and the pixels made per load.
std::map<std::string, double> medians;
std::map<std::string, double> megapixels;

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// A fresh engine with its own data folder, so the scene's saves land nowhere real.
struct Fresh {
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("dressup-bench-contest-" + std::to_string(::getpid()));
    Fresh() {
        Log::SetQuiet(true);
        std::filesystem::remove_all(dir);
        Application::SetPersistentDataPath(dir.string());
        PlayerPrefs::Reload();
        Engine::Reset();
        Random::InitState(3);
    }
    ~Fresh() {
        Engine::Instance().SetCanvas(nullptr);
        Engine::Reset();
        std::filesystem::remove_all(dir);
    }
};

ContestModeController* Controller() {
    for (const auto& root : Engine::Instance().roots())
        if (auto* c = root->GetComponent<ContestModeController>()) return c;
    return nullptr;
}

// Rasterises every picture the scene holds, shown or not: images, particles and
// the controller's wardrobe, backdrops and avatars. Returns the megapixels made.
double RasteriseAll() {
    std::set<const Sprite*> seen;
    double pixels = 0;
    auto take = [&](const SpritePtr& s) {
        if (!s || !seen.insert(s.get()).second) return;
        const Bitmap& b = s->pixels();
        pixels += static_cast<double>(b.width) * b.height;
    };
    Engine::Instance().ForEachObject([&](GameObject* o) {
        if (auto* image = o->GetComponent<Image>()) take(image->sprite);
        if (auto* particles = o->GetComponent<ParticleSystem>()) take(particles->sprite);
    });
    if (ContestModeController* c = Controller()) {
        for (auto& [category, list] : c->sprites)
            for (const auto& s : list) take(s);
        for (const auto& s : c->BackGround) take(s);
        for (const auto& s : c->opponentAvatars) take(s);
    }
    return pixels / 1e6;
}

void BM_ContestSceneLoad(benchmark::State& state) {
    const std::string scene = kScenes[state.range(0)];
    auto canvas = CreateOffscreenCanvas();
    std::vector<double> times;
    double made = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Fresh fresh;
        Engine::Instance().SetCanvas(canvas.get());
        Engine::Instance().SetDrawEveryFrame(true);
        state.ResumeTiming();

        auto start = Clock::now();
        SceneManager::LoadNow(scene);
        made = RasteriseAll();
        Engine::Instance().Frame(kStep);
        times.push_back(Ms(Clock::now() - start));

        state.PauseTiming();
        Engine::Instance().SetCanvas(nullptr);
        state.ResumeTiming();
    }
    medians["load " + scene] = Median(times);
    megapixels[scene] = made;
    state.counters["median_ms"] = Median(times);
    state.counters["raster_Mpx"] = made;
}
BENCHMARK(BM_ContestSceneLoad)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(8);

// Runs the scene on the fixed clock to a phase, then times whole frames there.
enum class Phase { Styling, CloseUp, Judging };
const char* PhaseName(Phase p) {
    return p == Phase::Styling ? "styling" : p == Phase::CloseUp ? "close-up" : "judging";
}

void Seconds(double s) {
    for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) Engine::Instance().Frame(kStep);
}

void ReachPhase(Phase phase) {
    Seconds(3.2);  // the wardrobe set-up
    ContestModeController* c = Controller();
    if (!c) return;
    c->Indian_Game_StartPlaying();
    Seconds(2.6);
    if (phase == Phase::CloseUp) {
        c->Indian_Game_SelectCategory(3);  // hair in mode 1, lips in mode 5: both close-ups
        Seconds(1.2);
    }
    if (phase == Phase::Judging) {
        c->Indian_Game_Submit();
        Seconds(4.5 + 3.0 + 0.5);  // countdown, opponent and judges in, first round
    }
}

void BM_ContestSceneFrame(benchmark::State& state) {
    const std::string scene = kScenes[state.range(0)];
    const auto phase = static_cast<Phase>(state.range(1));
    Fresh fresh;
    auto canvas = CreateOffscreenCanvas();
    Engine::Instance().SetCanvas(canvas.get());
    Engine::Instance().SetDrawEveryFrame(true);
    SceneManager::LoadNow(scene);
    ReachPhase(phase);
    std::vector<double> times;
    for (auto _ : state) {
        auto start = Clock::now();
        Engine::Instance().Frame(kStep);
        times.push_back(Ms(Clock::now() - start));
    }
    std::string name = std::string("frame ") + PhaseName(phase) + " " + scene;
    medians[name] = Median(times);
    state.counters["median_ms"] = Median(times);
}
BENCHMARK(BM_ContestSceneFrame)->ArgsProduct({{0, 1}, {0, 1, 2}})->Unit(benchmark::kMillisecond)->Iterations(120);
}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("\n%-40s %10s %10s\n", "figure (median)", "ms", "budget");
    for (const auto& [name, ms] : medians) {
        double budget = name.rfind("load", 0) == 0 ? kLoadBudgetMs : kFrameBudgetMs;
        std::printf("%-40s %10.2f %10.0f  %s\n", name.c_str(), ms, budget, bench::Verdict(ms <= budget));
    }
    for (const auto& [scene, mpx] : megapixels)
        std::printf("%-40s %10.1f Mpx rasterised per load\n", scene.c_str(), mpx);
    return bench::BudgetStatus();
}
