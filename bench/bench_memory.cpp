// Memory: the peak resident size of a whole play-through drawn on the software
// canvas every frame, as the window draws it: a new player's first session from
// the consent through the room, the style selection and the picker to a contest
// and back to the room, then one contest of every mode.
// Budget: under 150 MB. Run: taskset -c 2 build-perf/bench_memory
#include <cstdio>

#include "PlayHarness.h"

namespace {
const char* kFirstSession =
    "frames 1\n"
    "tap YesButton\n"
    "until-scene MyMainMenu 6\n"
    "frames 2\n"
    "tap CleanBtn\n"
    "wait 3.5\n"
    "tap taskBtn\n"
    "tap /MainMenu/TaskManager/Card/TaskBeds/SpendBtn\n"
    "wait 2.2\n"
    "tap BedsDesign3\n"
    "frames 2\n"
    "tap newGameBtn\n"
    "until-scene ModeSelection 8\n"
    "frames 1\n"
    "tap /ModeSelectionRoot/modePanel/IndianCard\n"
    "frames 1\n"
    "tap /ModeSelectionRoot/modePanel/IndianCard\n"
    "until-scene IndianStyle 8\n"
    "frames 1\n"
    "tap PlayButton\n"
    "until-scene MyLevelSelection 8\n"
    "until-scene IndianWeddingModeOne 20\n";

const char* kModes[] = {"IndianWeddingModeOne", "IndianStylishSareeModeTwo", "IndianStreetModeThree",
                        "IndianMuslimGirlsModeFour", "IndianRunwayModeFive"};
}  // namespace

int main() {
    bench::PlaySession s(true, 5);
    long start = bench::StatusKb("VmRSS");
    if (!s.Load("Consent") || !s.Script(kFirstSession) || !s.Script(bench::ContestScript(10)) ||
        !s.Script("tap BackButton\nuntil-scene MyMainMenu 6\nframes 2")) {
        std::printf("the play-through failed: %s\n", s.lastError().c_str());
        return 1;
    }
    std::printf("after the first session: RSS %.1f MB, peak so far %.1f MB\n", bench::StatusKb("VmRSS") / 1024.0, bench::StatusKb("VmHWM") / 1024.0);
    for (const char* mode : kModes) {
        SceneManager::LoadScene(mode);
        if (!s.Script("frames 2") || !s.Script(bench::ContestScript(10))) {
            std::printf("%s failed: %s\n", mode, s.lastError().c_str());
            return 1;
        }
        std::printf("after %-26s RSS %.1f MB, peak so far %.1f MB\n", mode, bench::StatusKb("VmRSS") / 1024.0, bench::StatusKb("VmHWM") / 1024.0);
    }
    long peak = bench::StatusKb("VmHWM");
    std::printf("resident size at start %.1f MB; peak of the whole play-through %.1f MB (budget: under 150 MB: %s)\n",
                start / 1024.0, peak / 1024.0, bench::Verdict(peak < 150 * 1024));
    return 0;
}
