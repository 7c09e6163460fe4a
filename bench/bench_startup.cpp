// Start-up: from process start to the first frame of a scene drawn on the
// software canvas at 1080×1920, the scene's art rasterised and its behaviours
// started. Each run is a fresh process (this program started again as a child),
// so loading the program, static registration and first rasterisation all count.
// Budgets: the first scene ("Consent") under 250 ms; the busiest contest scenes
// (15 categories) under 500 ms. Run on one core: taskset -c 2 build-perf/bench_startup
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "PlayHarness.h"

extern char** environ;

namespace {
constexpr int kRuns = 9;

struct Case {
    const char* scene;
    double budgetMs;
};
const Case kCases[] = {{"Consent", 250}, {"IndianWeddingModeOne", 500}, {"IndianRunwayModeFive", 500}};

// The child: what the game does before its first frame, then that frame, then a byte on the pipe.
int Child(const char* scene, int fd) {
    bench::PlaySession session(true, 1);
    if (!session.Load(scene)) return 3;
    Engine::Instance().Frame(1.0 / 60);  // Start, Update and the first draw
    // Art made over several frames counts until the frame is drawn whole.
    while (!Engine::Instance().Render()) {}
    char done = 1;
    if (write(fd, &done, 1) != 1) return 4;
    // Tearing down is not start-up; only the data folder goes.
    std::error_code ec;
    std::filesystem::remove_all(session.dataDir(), ec);
    _exit(0);
}

// Milliseconds from spawning the child to its first frame, or -1.
double OneRun(const char* scene) {
    int fds[2];
    if (pipe(fds) != 0) return -1;
    std::string fd = std::to_string(fds[1]);
    std::string self = "/proc/self/exe";
    std::vector<char*> argv = {self.data(), const_cast<char*>("--child"), const_cast<char*>(scene), fd.data(), nullptr};
    auto start = bench::Clock::now();
    pid_t pid;
    if (posix_spawn(&pid, self.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return -1;
    close(fds[1]);
    char byte = 0;
    ssize_t got = read(fds[0], &byte, 1);
    double ms = bench::MsSince(start);
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return got == 1 ? ms : -1;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "--child") == 0) return Child(argv[2], std::atoi(argv[3]));
    for (const Case& c : kCases) {
        std::vector<double> runs;
        for (int i = 0; i < kRuns; ++i) {
            double ms = OneRun(c.scene);
            if (ms < 0) {
                std::printf("%s: the child failed\n", c.scene);
                return 1;
            }
            runs.push_back(ms);
        }
        double median = bench::Percentile(runs, 50);
        std::printf("start-up to the first frame of %-22s median %6.1f ms  max %6.1f ms  (budget: under %.0f ms: %s)\n",
                    c.scene, median, bench::Percentile(runs, 100), c.budgetMs, bench::Verdict(median < c.budgetMs));
    }
    return 0;
}
