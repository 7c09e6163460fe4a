// The graphics-card path (a phone's, the browser's), through a backend that counts
// what a graphics card would be asked for (CountingCanvas):
//  - the whole play-through of bench_memory drawn every frame: peak resident size
//    under 80 MB, textures under 48 MB at any time;
//  - the busiest contest scene (the runway mode's 15 categories) styled at a quick
//    player's pace, and the play-through: at most 8 draws and 8 texture switches a frame,
//    pictures copied between pages counted among the draws.
// Pixels filled a frame are reported beside them.
#include <cstdio>

#include "CountingCanvas.h"
#include "PlayHarness.h"

namespace {
constexpr int kMaxDraws = 8, kMaxSwitches = 8;
constexpr double kTextureMb = 48, kPeakMb = 80;

// The session's frames drawn on `canvas` every frame, as a window on a graphics card draws them.
void DrawOn(bench::CountingCanvas& canvas) {
    canvas.LimitArtPerFrame(Canvas::kInteractiveArtMs);
    Engine::Instance().SetCanvas(&canvas);
    Engine::Instance().SetDrawEveryFrame(true);
}

double PeakTextureMb(const std::vector<bench::CountingCanvas::Counts>& frames) {
    size_t peak = 0;
    for (auto& f : frames) peak = std::max(peak, f.textureBytes);
    return peak / (1024.0 * 1024.0);
}
}  // namespace

int main() {
    double textureMb = 0;
    long peakKb = 0;
    int playDraws = 0, playSwitches = 0;
    {
        bench::PlaySession s(false, 5);
        bench::CountingCanvas canvas;
        DrawOn(canvas);
        if (!bench::PlayThrough(s, false)) return 1;
        peakKb = bench::StatusKb("VmHWM");
        textureMb = PeakTextureMb(canvas.frames());
        for (auto& f : canvas.frames())
            playDraws = std::max(playDraws, f.draws), playSwitches = std::max(playSwitches, f.switches);
        std::printf("graphics-card play-through, %zu frames: at most %d draws and %d texture switches a frame\n",
                    canvas.frames().size(), playDraws, playSwitches);
    }
    bench::CountingCanvas canvas;
    {
        bench::PlaySession s(false, 11);
        DrawOn(canvas);
        if (!s.Load("IndianRunwayModeFive") || !s.Script("frames 2\ntap-op Indian_Game_StartPlaying\nwait 3.2\n") ||
            !bench::StyleEverything(s, 1)) {
            std::printf("styling failed: %s\n", s.lastError().c_str());
            return 1;
        }
        s.Do("wait 2");
        canvas.frames().clear();
        for (int round = 0; round < 3; ++round) bench::StyleEverything(s, round + 2, 30);
        s.Do("frames 60");
    }
    std::vector<double> draws, switches, pixels, copies;
    for (auto& f : canvas.frames()) {
        copies.push_back(f.copies);
        draws.push_back(f.draws);
        switches.push_back(f.switches);
        pixels.push_back(f.pixels / 1e6);
    }
    textureMb = std::max(textureMb, PeakTextureMb(canvas.frames()));
    std::printf("graphics-card path, IndianRunwayModeFive styling, %zu frames (each drawn whole):\n", draws.size());
    std::printf("  draws a frame            median %6.1f  max %6.1f\n", bench::Percentile(draws, 50),
                bench::Percentile(draws, 100));
    std::printf("  texture switches a frame median %6.1f  max %6.1f\n", bench::Percentile(switches, 50),
                bench::Percentile(switches, 100));
    std::printf("  of the draws, copies     median %6.1f  max %6.1f  (pictures moved between pages)\n",
                bench::Percentile(copies, 50), bench::Percentile(copies, 100));
    std::printf("  pixels filled a frame    median %6.2f M  max %6.2f M\n", bench::Percentile(pixels, 50),
                bench::Percentile(pixels, 100));
    double maxDraws = std::max<double>(playDraws, bench::Percentile(draws, 100));
    double maxSwitches = std::max<double>(playSwitches, bench::Percentile(switches, 100));
    std::printf(
        "graphics-card draws, both runs: at most %.0f a frame (budget: at most %d: %s), texture switches at most %.0f "
        "(budget: at most %d: %s)\n",
        maxDraws, kMaxDraws, bench::Verdict(maxDraws <= kMaxDraws), maxSwitches, kMaxSwitches,
        bench::Verdict(maxSwitches <= kMaxSwitches));
    std::printf("graphics-card textures: at most %.1f MB (budget: under %.0f MB: %s)\n", textureMb, kTextureMb,
                bench::Verdict(textureMb < kTextureMb));
    std::printf("graphics-card play-through: peak resident size %.1f MB (budget: under %.0f MB: %s)\n", peakKb / 1024.0,
                kPeakMb, bench::Verdict(peakKb < kPeakMb * 1024));
    return bench::BudgetStatus();
}
