// Start-up: from process start to the first frame of a scene drawn on the
// software canvas at 1080×1920, the scene's art rasterised and its behaviours
// started. Each run is a fresh process (this program started again as a child),
// so loading the program, static registration and first rasterisation all count.
// Budgets: the first scene ("Consent") under 250 ms; the busiest contest scenes
// (15 categories) under 500 ms. Run on one core: taskset -c 2 build-perf/bench_startup
// Then the busiest contest's first seconds as a window shows them: frames at 60 Hz with
// the window's art allowance, counting the frames that wait for art.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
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

// The paced child: three seconds of frames at 60 Hz from the scene's load, as a window
// shows them; on the pipe "first undrawn artMs": the first frame drawn whole, how many
// frames waited for art, and the main thread's art time.
int PacedChild(const char* scene, int fd) {
    bench::PlaySession session(true, 1);
    Engine::Instance().SetDrawEveryFrame(false);  // drawn below, to see whether it was
    if (!session.Load(scene)) return 3;
    auto start = bench::Clock::now();
    double art = Sprite::RasterSeconds();
    int first = -1, undrawn = 0;
    for (int frame = 0; frame < 180; ++frame) {
        std::this_thread::sleep_until(start + std::chrono::microseconds(16667 * frame));
        Engine::Instance().Frame(1.0 / 60);
        if (!Engine::Instance().Render()) ++undrawn;
        else if (first < 0) first = frame;
    }
    char line[96];
    int n = std::snprintf(line, sizeof line, "%d %d %.2f", first, undrawn, (Sprite::RasterSeconds() - art) * 1000);
    if (write(fd, line, static_cast<size_t>(n)) != n) return 4;
    std::error_code ec;
    std::filesystem::remove_all(session.dataDir(), ec);
    _exit(0);
}

// Milliseconds from spawning the child to its first frame, or -1; `answer` takes what it wrote.
double OneRun(const char* scene, const char* mode = "--child", std::string* answer = nullptr) {
    int fds[2];
    if (pipe(fds) != 0) return -1;
    std::string fd = std::to_string(fds[1]);
    std::string self = "/proc/self/exe";
    std::vector<char*> argv = {self.data(), const_cast<char*>(mode), const_cast<char*>(scene), fd.data(), nullptr};
    auto start = bench::Clock::now();
    pid_t pid;
    if (posix_spawn(&pid, self.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return -1;
    close(fds[1]);
    char text[96];
    ssize_t got = read(fds[0], text, sizeof text);
    double ms = bench::MsSince(start);
    if (answer && got > 0) answer->assign(text, static_cast<size_t>(got));
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return got >= 1 && WIFEXITED(status) && WEXITSTATUS(status) == 0 ? ms : -1;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "--child") == 0) return Child(argv[2], std::atoi(argv[3]));
    if (argc == 4 && std::strcmp(argv[1], "--paced") == 0) return PacedChild(argv[2], std::atoi(argv[3]));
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
    const char* busiest = "IndianRunwayModeFive";
    std::vector<double> firsts, waits, arts;
    for (int i = 0; i < kRuns; ++i) {
        std::string answer;
        int first = 0, undrawn = 0;
        double art = 0;
        if (OneRun(busiest, "--paced", &answer) < 0 ||
            std::sscanf(answer.c_str(), "%d %d %lf", &first, &undrawn, &art) != 3) {
            std::printf("%s: the paced child failed\n", busiest);
            return 1;
        }
        firsts.push_back(first), waits.push_back(undrawn), arts.push_back(art);
    }
    std::printf(
        "%s, its first 3 s at 60 Hz: first whole frame median #%.0f (max #%.0f); frames waiting for art "
        "median %.0f (max %.0f); main-thread art median %.1f ms\n",
        busiest, bench::Percentile(firsts, 50), bench::Percentile(firsts, 100), bench::Percentile(waits, 50),
        bench::Percentile(waits, 100), bench::Percentile(arts, 50));
    return bench::BudgetStatus();
}
