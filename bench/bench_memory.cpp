// Memory: the peak resident size of a whole play-through drawn on the software
// canvas every frame, as the window draws it: a new player's first session from
// the consent through the room, the style selection and the picker to a contest
// and back to the room, then one contest of every mode.
// Budget: under 150 MB. Run: taskset -c 2 build-perf/bench_memory
#include <cstdio>

#include "PlayHarness.h"

int main() {
    bench::PlaySession s(true, 5);
    long start = bench::StatusKb("VmRSS");
    if (!bench::PlayThrough(s, true)) return 1;
    long peak = bench::StatusKb("VmHWM");
    std::printf("resident size at start %.1f MB; peak of the whole play-through %.1f MB (budget: under 150 MB: %s)\n",
                start / 1024.0, peak / 1024.0, bench::Verdict(peak < 150 * 1024));
    return bench::BudgetStatus();
}
