// Frame times on the software canvas, drawn every frame as in the window:
//  - a whole contest of each of the five modes, each loaded by its scene name
//    (wardrobe set-up, every category opened and an item of each worn, judgement,
//    the way back to the picker): budget no frame over 50 ms;
//  - the busiest contest scene (the runway mode's 15 categories) while styling,
//    its art made as it is first worn: update plus draw under 4 ms median, 8 ms
//    at p99, art apart (it is made within what a 60 Hz frame leaves over); played
//    at a quick player's pace, and reported as a stress at a tap every 3 frames.
// Run on one core: taskset -c 2 build-perf/bench_frame
#include <cstdio>
#include <map>

#include "PlayHarness.h"

namespace {
constexpr double kMaxFrameMs = 50, kMedianMs = 4, kP99Ms = 8, kFramePeriodMs = 1000.0 / 60;

bool WholeContest(bench::PlaySession& s, const std::string& mode) {
    SceneManager::LoadScene(mode);
    if (!s.Do("frames 2") || SceneManager::ActiveSceneName() != mode) return false;
    if (!s.Do("tap-op Indian_Game_StartPlaying") || !s.Do("wait 3.2")) return false;
    if (!bench::StyleEverything(s, 0)) return false;
    return s.Script(
        "tap-op Indian_Game_Preview\n"
        "until-active previewPanel 2\n"
        "tap SubmitButton\n"
        "until-active levelComplete 30\n"
        "tap-op Indian_Game_Back\n"
        "until-scene MyLevelSelection 6\n");
}

void Report(const char* what, const std::vector<double>& ms) {
    std::printf("%-44s frames %5zu  median %6.2f ms  p99 %6.2f ms  max %6.2f ms\n", what, ms.size(),
                bench::Percentile(ms, 50), bench::Percentile(ms, 99), bench::Percentile(ms, 100));
}
}  // namespace

int main() {
    // 1. Whole contests, cold art, one of every mode by its scene name, from the picker.
    {
        bench::PlaySession s(true, 7);
        if (!s.Load("MyLevelSelection") || !s.Do("frames 2")) return 1;
        std::vector<bench::FrameRecord> worst;
        for (const std::string mode : bench::kModes) {
            s.frames().clear();
            s.SetTiming(true);
            if (!WholeContest(s, mode)) {
                std::printf("contest %s failed: %s\n", mode.c_str(), s.lastError().c_str());
                return 1;
            }
            auto ms = s.FrameMs();
            Report(("whole contest " + mode).c_str(), ms);
            auto& f = s.frames();
            std::sort(f.begin(), f.end(), [](auto& a, auto& b) { return a.ms > b.ms; });
            for (size_t i = 0; i < 3 && i < f.size(); ++i)
                std::printf("    slowest: %6.2f ms (%5.2f ms of it art) at frame %d in %s\n", f[i].ms, f[i].artMs,
                            f[i].frame, f[i].scene.c_str());
            if (!f.empty()) worst.push_back(f.front());
        }
        double max = 0;
        for (auto& w : worst) max = std::max(max, w.ms);
        bool met = max < kMaxFrameMs;
        std::printf("longest frame in a whole contest: %.2f ms (budget: under %.0f ms: %s)\n", max, kMaxFrameMs,
                    bench::Verdict(met));
    }
    // 2. The busiest scene while styling, once warm: every category opened in turn and an item
    //    not worn before put on in each, three times over. Played at a quick player's pace (a
    //    tap every half second), then as a stress at a tap every few frames, so the camera
    //    never rests. Pictures are rasterised once, within the allowance a 60 Hz frame leaves
    //    after update and draw: a frame's update and draw is its wall time less that art.
    struct Pace {
        const char* name;
        int pause;
        bool budget;  // the stress is reported, not held to the budget
    };
    for (Pace pace : {Pace{"a tap every half second", 30, true}, Pace{"stress, a tap every 3 frames", 0, false}}) {
        bench::PlaySession s(true, 11);
        if (!s.Load("IndianRunwayModeFive")) return 1;
        if (!s.Script("frames 2\ntap-op Indian_Game_StartPlaying\nwait 3.2\n") || !bench::StyleEverything(s, 1)) {
            std::printf("styling failed: %s\n", s.lastError().c_str());
            return 1;
        }
        s.Do("wait 2");  // the last shine and moves settle
        s.frames().clear();
        s.SetTiming(true);
        for (int round = 0; round < 3; ++round) bench::StyleEverything(s, round + 2, pace.pause);
        s.Do("frames 60");
        auto all = s.FrameMs(), ms = s.UpdateDrawMs();
        std::printf("IndianRunwayModeFive styling, %s:\n", pace.name);
        Report("  whole frames", all);
        Report("  update+draw", ms);
        size_t late = 0;
        for (double f : all) late += f > kFramePeriodMs;
        std::printf("  frames over the %.1f ms of a 60 Hz frame, art included: %zu of %zu\n", kFramePeriodMs, late,
                    all.size());
        double median = bench::Percentile(ms, 50), p99 = bench::Percentile(ms, 99);
        bool met = median < kMedianMs && p99 < kP99Ms;
        std::printf("%s update+draw: median %.2f ms (budget: under %.0f ms), p99 %.2f ms (budget: under %.0f ms): %s\n",
                    pace.budget ? "busiest scene" : "  stress", median, kMedianMs, p99, kP99Ms,
                    pace.budget ? bench::Verdict(met)
                    : met       ? "within"
                                : "over");
    }
    return bench::BudgetStatus();
}
