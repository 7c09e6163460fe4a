// The game in a real window on a machine without a graphics card (an X server
// drawing in memory, Mesa's software GL behind SDL), as a player runs it:
//  - the busiest contest scene (the runway mode's 15 categories) styled at a quick
//    player's pace, in a 1080×1920 window, on the path the game picks and on SDL's
//    default renderer beside it: time per drawn frame (update, draw and show, art
//    apart) under 6 ms, and under 30 % of a core over the run;
//  - an idle window for 30 s beside a bare SDL loop run at the same time: at most
//    1.5 times its CPU.
// Each run is a child process (SDL's video state is per process). Without DISPLAY,
// it starts its own X server on display DRESSUP_BENCH_DISPLAY (else the first free
// one from :90).
#include <SDL.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <thread>

#include "PlayHarness.h"
#include "XServer.h"
#include "platform/backends/sdl/SdlWindow.h"
#include "scenes/SceneOrder.h"

namespace {
constexpr double kDrawnFrameMs = 6, kStylingCpu = 30, kIdleRatio = 1.5, kIdleSeconds = 30;
constexpr double kFrameSeconds = 1.0 / 60;

double CpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// CPU seconds of another process (the X server), or -1.
double CpuSecondsOf(pid_t pid) {
    if (pid <= 0) return -1;
    FILE* f = std::fopen(("/proc/" + std::to_string(pid) + "/stat").c_str(), "r");
    if (!f) return -1;
    char buffer[1024] = {};
    size_t n = std::fread(buffer, 1, sizeof buffer - 1, f);
    std::fclose(f);
    buffer[n] = 0;
    const char* p = std::strrchr(buffer, ')');
    if (!p) return -1;
    unsigned long utime = 0, stime = 0;
    // Fields after the name: state is the 3rd; utime and stime are the 14th and 15th.
    if (std::sscanf(p + 2, "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %lu %lu", &utime, &stime) != 2) return -1;
    return static_cast<double>(utime + stime) / sysconf(_SC_CLK_TCK);
}

// Frames of the window at 60 a second in real time; the drawn ones are timed.
struct WindowPlay {
    SdlWindow& window;
    std::vector<double> drawnMs;
    bool recording = false;

    void Play(int frames) {
        for (int i = 0; i < frames; ++i) {
            auto start = bench::Clock::now();
            double art = Sprite::RasterSeconds();
            uint64_t shown = window.framesShown();
            window.Frame();
            double ms = bench::MsSince(start);
            if (recording && window.framesShown() != shown)
                drawnMs.push_back(ms - (Sprite::RasterSeconds() - art) * 1000);
            double rest = kFrameSeconds * 1000 - bench::MsSince(start);
            if (rest > 0) std::this_thread::sleep_for(std::chrono::microseconds(static_cast<int>(rest * 1000)));
        }
    }
};

// Every category opened and an item of it worn, a tap every half second.
bool Style(bench::PlaySession& s, WindowPlay& play, int k) {
    int categories = bench::CategoryCount();
    for (int b = 0; b < categories; ++b) {
        if (!s.Do("tap-op Indian_Game_SelectCategory " + std::to_string(b))) return false;
        play.Play(30);
        auto items = bench::VisibleItems();
        if (!items.empty() && !s.Do("tap " + items[static_cast<size_t>(k) % items.size()])) return false;
        play.Play(30);
    }
    return true;
}

int ChildStyling(bool trustSoftwareGl) {
    bench::PlaySession s(false, 11);
    std::string error;
    auto window = SdlWindow::Open(&error, {1920, trustSoftwareGl});
    if (!window) {
        std::printf("RESULT error=%s\n", error.c_str());
        return 1;
    }
    Engine::Instance().SetCanvas(window->canvas());
    WindowPlay play{*window, {}, false};
    if (!s.Load("IndianRunwayModeFive") || !s.Do("frames 2") || !s.Do("tap-op Indian_Game_StartPlaying")) return 1;
    play.Play(200);
    if (!Style(s, play, 1)) return 1;
    play.Play(120);
    play.recording = true;
    double cpu = CpuSeconds();
    auto start = bench::Clock::now();
    for (int round = 0; round < 2; ++round)
        if (!Style(s, play, round + 2)) return 1;
    play.Play(60);
    double wall = bench::MsSince(start) / 1000;
    cpu = CpuSeconds() - cpu;
    double sum = 0;
    for (double ms : play.drawnMs) sum += ms;
    std::string path = window->pathName();
    std::replace(path.begin(), path.end(), ' ', '_');  // one word on the result line
    std::printf("RESULT path=%s drawn=%zu mean=%.3f median=%.3f p99=%.3f cpu=%.2f wall=%.2f\n", path.c_str(),
                play.drawnMs.size(), play.drawnMs.empty() ? 0 : sum / play.drawnMs.size(),
                bench::Percentile(play.drawnMs, 50), bench::Percentile(play.drawnMs, 99), cpu / wall * 100, wall);
    Engine::Instance().SetCanvas(nullptr);
    Engine::Reset();
    return 0;
}

Uint32 QuitLater(Uint32, void*) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    return 0;
}

// The game's own loop on its first scene, left alone.
int ChildIdle() {
    bench::PlaySession s(false, 3);
    std::string error;
    auto window = SdlWindow::Open(&error, {960, false});
    if (!window || !s.Load(SceneOrder::FirstScene())) return 1;
    SDL_InitSubSystem(SDL_INIT_TIMER);
    SDL_AddTimer(3000, QuitLater, nullptr);  // the scene settles first
    window->Run();
    double cpu = CpuSeconds();
    auto start = bench::Clock::now();
    SDL_AddTimer(static_cast<Uint32>(kIdleSeconds * 1000), QuitLater, nullptr);
    window->Run();
    double wall = bench::MsSince(start) / 1000;
    std::printf("RESULT cpu=%.3f wall=%.2f\n", (CpuSeconds() - cpu) / wall * 100, wall);
    Engine::Reset();
    return 0;
}

// The least a window can do: wait for events, a frame at a time.
int ChildBare() {
    SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER);
    SDL_Window* w = SDL_CreateWindow("bare", 0, 0, 540, 960, 0);
    if (!w) return 1;
    double cpu = CpuSeconds();
    auto start = bench::Clock::now();
    for (bool running = true; running && bench::MsSince(start) < kIdleSeconds * 1000;) {
        SDL_Event e;
        while (SDL_PollEvent(&e))
            if (e.type == SDL_QUIT) running = false;
        SDL_Delay(16);
    }
    double wall = bench::MsSince(start) / 1000;
    std::printf("RESULT cpu=%.3f wall=%.2f\n", (CpuSeconds() - cpu) / wall * 100, wall);
    SDL_DestroyWindow(w);
    SDL_Quit();
    return 0;
}

// The key=value figures of a child's RESULT line.
using Figures = std::map<std::string, std::string>;
Figures Parse(const std::string& output) {
    Figures f;
    size_t at = output.find("RESULT ");
    if (at == std::string::npos) return f;
    std::string line = output.substr(at + 7, output.find('\n', at) - at - 7);
    size_t pos = 0;
    while (pos < line.size()) {
        size_t space = line.find(' ', pos);
        std::string item = line.substr(pos, space == std::string::npos ? std::string::npos : space - pos);
        if (size_t eq = item.find('='); eq != std::string::npos) f[item.substr(0, eq)] = item.substr(eq + 1);
        pos = space == std::string::npos ? line.size() : space + 1;
    }
    return f;
}

FILE* StartChild(const char* mode) {
    std::string command = "'/proc/" + std::to_string(getpid()) + "/exe' --child " + mode;
    return popen(command.c_str(), "r");
}
std::string Finish(FILE* child) {
    std::string out;
    char buffer[512];
    while (child && std::fgets(buffer, sizeof buffer, child)) out += buffer;
    if (child) pclose(child);
    return out;
}

double Number(const Figures& f, const char* key) { return f.count(key) ? std::atof(f.at(key).c_str()) : -1; }

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--child") {
        std::string mode = argv[2];
        if (mode == "styling") return ChildStyling(false);
        if (mode == "styling-sdl") return ChildStyling(true);
        if (mode == "idle") return ChildIdle();
        if (mode == "bare") return ChildBare();
        return 2;
    }
    pid_t server = 0;
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) server = bench::StartXServer();
    if (!std::getenv("DISPLAY")) {
        std::printf("window benchmarks skipped: no display and no X server to start\n");
        return 0;
    }
    std::fflush(stdout);
    // 1. Styling, on the game's choice and on SDL's default renderer.
    for (auto [mode, what, budget] : {std::tuple{"styling", "the game's choice", true},
                                      std::tuple{"styling-sdl", "SDL's default renderer", false}}) {
        double x = CpuSecondsOf(server);
        Figures f = Parse(Finish(StartChild(mode)));
        double xCpu = CpuSecondsOf(server) - x;
        if (f.empty()) {
            std::printf("window styling on %s: failed\n", what);
            continue;
        }
        std::string path = f["path"];
        std::replace(path.begin(), path.end(), '_', ' ');
        double mean = Number(f, "mean"), cpu = Number(f, "cpu"), wall = Number(f, "wall");
        std::printf("window styling IndianRunwayModeFive at 1080x1920, %s (%s):\n", what, path.c_str());
        std::printf("  drawn frames %s  mean %.2f ms  median %.2f ms  p99 %.2f ms (update, draw and show, art apart)\n",
                    f["drawn"].c_str(), mean, Number(f, "median"), Number(f, "p99"));
        if (server > 0) std::printf("  X server beside it: %.1f %% of a core\n", xCpu / wall * 100);
        bool met = mean < kDrawnFrameMs && cpu < kStylingCpu;
        std::printf(
            "%s: %.2f ms per drawn frame (budget: under %.0f ms), %.1f %% of a core (budget: under %.0f %%): %s\n",
            budget ? "window styling" : "  beside it", mean, kDrawnFrameMs, cpu, kStylingCpu,
            budget ? bench::Verdict(met)
            : met  ? "within"
                   : "over");
        std::fflush(stdout);
    }
    // 2. Idle, beside a bare SDL loop at the same time.
    FILE* idle = StartChild("idle");
    FILE* bare = StartChild("bare");
    Figures game = Parse(Finish(idle)), reference = Parse(Finish(bare));
    double g = Number(game, "cpu"), b = Number(reference, "cpu");
    bool met = g >= 0 && b > 0 && g <= kIdleRatio * b;
    std::printf(
        "idle window over %.0f s: %.2f %% of a core beside a bare SDL loop's %.2f %%: %.2f times (budget: at most "
        "%.1f times: %s)\n",
        kIdleSeconds, g, b, b > 0 ? g / b : 0, kIdleRatio, bench::Verdict(met));
    if (server > 0) {
        kill(server, SIGTERM);
        waitpid(server, nullptr, 0);
    }
    return bench::BudgetStatus();
}
