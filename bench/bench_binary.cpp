// The game's own binary in a real window with its sound device (the mixer open on SDL's
// dummy driver where the machine has no sound card), as a player starts and plays it,
// timed from outside: each run a fresh process with a fresh data folder, its frames
// read from DRESSUP_FRAME_LOG (a line a frame: its end, its length, shown whole or not).
//  - start-up to the first consent frame shown, beside a bare SDL program that opens the
//    same kind of window (a surface window, without a graphics card) and shows one frame
//    in the same run: within 1.5 times it;
//  - start-up to the busiest contest's styling view (the runway mode's) shown with its art:
//    under 300 ms;
//  - the longest frame of a whole contest of each mode, from its start panel to the picker:
//    under 25 ms;
//  - the peak resident size of a play-through (the first session, then a contest of every
//    mode) on the window's own path: under 120 MB; on SDL's GL renderer with Mesa's GL:
//    under 150 MB.
// Without DISPLAY it starts its own X server (XServer.h).
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "PlayHarness.h"
#include "XServer.h"

extern char** environ;

namespace {
constexpr int kRuns = 5;
constexpr double kBareRatio = 1.5, kStylingViewMs = 300, kLongestFrameMs = 25, kWindowPeakMb = 120, kGlPeakMb = 150;

double NowMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

struct LoggedFrame {
    double endMs, ms;
    bool shown;
    std::string scene;
};

struct Run {
    bool ok = false;
    double spawnMs = 0;
    std::vector<LoggedFrame> frames;
    long peakKb = 0;
    // From the spawn to the end of the first frame shown whole after frame `after`; -1 if none.
    double FirstShownMs(size_t after = 0) const {
        for (size_t i = after; i < frames.size(); ++i)
            if (frames[i].shown) return frames[i].endMs - spawnMs;
        return -1;
    }
};

// The program at `path` with `args`, its output dropped, `env` added to this environment.
Run Spawn(const std::string& path, std::vector<std::string> args, const std::vector<std::string>& env,
          const std::string& frameLog) {
    Run run;
    std::vector<std::string> environment;
    for (char** e = environ; *e; ++e) environment.emplace_back(*e);
    for (auto& e : env) environment.push_back(e);
    environment.push_back("DRESSUP_FRAME_LOG=" + frameLog);
    std::vector<char*> argv{const_cast<char*>(path.c_str())}, envp;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (auto& e : environment) envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    run.spawnMs = NowMs();
    int failed = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (failed) return run;
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    run.peakKb = usage.ru_maxrss;
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    std::ifstream in(frameLog);
    LoggedFrame f;
    int shown = 0;
    while (in >> f.endMs >> f.ms >> shown >> f.scene) f.shown = shown != 0, run.frames.push_back(f);
    return run;
}

class Game {
public:
    Game() {
        folder_ = (std::filesystem::temp_directory_path() / "dressup-bench-binary-XXXXXX").string();
        if (!mkdtemp(folder_.data())) folder_ = std::filesystem::temp_directory_path() / "dressup-bench-binary";
        binary_ = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "dressup";
        bare_ = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "bare_window";
    }
    ~Game() {
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    bool Exists() const { return access(binary_.c_str(), X_OK) == 0 && access(bare_.c_str(), X_OK) == 0; }
    // A fresh data folder each run: a new player's start.
    Run Play(const std::string& script, std::vector<std::string> args = {}, const std::vector<std::string>& env = {}) {
        std::string data = folder_ + "/data", scriptFile = folder_ + "/script.txt";
        std::error_code ec;
        std::filesystem::remove_all(data, ec);
        std::filesystem::create_directories(data, ec);
        std::ofstream(scriptFile) << script;
        std::vector<std::string> all{"--data-dir", data, "--seed", "7", "--ads", "scripted", "--script", scriptFile};
        all.insert(all.end(), args.begin(), args.end());
        return Spawn(binary_, all, env, folder_ + "/frames.log");
    }
    // The bare SDL window beside this benchmark (bench/bare), linked with SDL alone.
    Run Bare() { return Spawn(bare_, {}, {}, folder_ + "/frames.log"); }

private:
    std::string folder_, binary_, bare_;
};

double Median(std::vector<double> v) { return bench::Percentile(std::move(v), 50); }

// The longest frame after the first one shown whole (start-up is timed apart), and its number.
double LongestPlayed(const Run& run, size_t* at) {
    double longest = 0;
    bool started = false;
    for (size_t i = 0; i < run.frames.size(); ++i) {
        if (started && run.frames[i].ms > longest) longest = run.frames[i].ms, *at = i;
        started = started || run.frames[i].shown;
    }
    return longest;
}

std::string Contest(const std::string& mode) { return "load " + mode + "\nframes 2\n" + bench::ContestScript(10); }
}  // namespace

int main() {
    Game game;
    if (!game.Exists()) {
        std::printf("the game's binary or the bare window is not beside this benchmark: skipped\n");
        return 0;
    }
    pid_t server = 0;
    if (const char* d = std::getenv("DISPLAY"); !d || !*d) server = bench::StartXServer();
    if (!std::getenv("DISPLAY")) {
        std::printf("real-binary benchmarks skipped: no display and no X server to start\n");
        return 0;
    }
    const std::vector<std::string> sound{"SDL_AUDIODRIVER=" + std::string(std::getenv("SDL_AUDIODRIVER") ?: "dummy")};
    auto failed = [&](const char* what, const Run& run) {
        if (run.ok) return false;
        std::printf("%s: the game failed (%zu frames logged)\n", what, run.frames.size());
        return true;
    };

    // 1. Start-up, beside the bare window, turn about.
    std::vector<double> consent, bare, styling;
    for (int i = 0; i < kRuns; ++i) {
        Run b = game.Bare();
        // A script's frames come as fast as they are made, and those waiting for the first
        // pictures take no time: enough of them for the pictures to come under any load.
        Run c = game.Play("frames 10000\nquit\n", {}, sound);
        Run s = game.Play("frames 1\ntap-op Indian_Game_StartPlaying\nframes 60\nquit\n",
                          {"--scene", "IndianRunwayModeFive"}, sound);
        if (failed("consent", c) || failed("styling view", s) || b.frames.empty()) return 1;
        bare.push_back(b.frames.front().endMs - b.spawnMs);
        consent.push_back(c.FirstShownMs());
        styling.push_back(s.FirstShownMs(1));
    }
    double c = Median(consent), b = Median(bare);
    std::printf(
        "start-up to the consent frame shown: median %.1f ms; a bare SDL window shown once: %.1f ms; %.2f times "
        "(budget: at most %.1f times: %s)\n",
        c, b, c / b, kBareRatio, bench::Verdict(c > 0 && c <= kBareRatio * b));
    double v = Median(styling);
    std::printf(
        "start-up to IndianRunwayModeFive's styling view shown with its art: median %.1f ms (budget: under %.0f "
        "ms: %s)\n",
        v, kStylingViewMs, bench::Verdict(v > 0 && v < kStylingViewMs));

    // 2. A whole contest of each mode, by its scene name.
    double longest = 0;
    for (const char* mode : bench::kModes) {
        Run run = game.Play(Contest(mode) + "quit\n", {"--scene", "MyLevelSelection"}, sound);
        if (failed(mode, run)) return 1;
        size_t at = 0;
        double ms = LongestPlayed(run, &at);
        longest = std::max(longest, ms);
        std::printf("  whole contest %-28s %5zu frames, longest %6.2f ms (frame %zu)\n", mode, run.frames.size(), ms,
                    at);
    }
    std::printf("longest frame of a whole contest, real window and sound: %.2f ms (budget: under %.0f ms: %s)\n",
                longest, kLongestFrameMs, bench::Verdict(longest < kLongestFrameMs));

    // 3. A play-through's peak resident size, on the window's own path and on SDL's GL renderer.
    std::string playThrough = std::string(bench::kFirstSession) + bench::ContestScript(10) +
                              "tap BackButton\nuntil-scene MyMainMenu 6\nframes 2\n";
    for (const char* mode : bench::kModes) playThrough += Contest(mode);
    playThrough += "quit\n";
    struct Path {
        const char* name;
        std::vector<std::string> env;
        double budgetMb;
    };
    for (const Path& path : {Path{"the window's own path", sound, kWindowPeakMb},
                             Path{"SDL's GL renderer on Mesa's GL", {sound[0], "DRESSUP_SOFTWARE_GL=1"}, kGlPeakMb}}) {
        Run run = game.Play(playThrough, {}, path.env);
        if (failed(path.name, run)) return 1;
        double mb = run.peakKb / 1024.0;
        std::printf("play-through peak resident size, %s: %.1f MB over %zu frames (budget: under %.0f MB: %s)\n",
                    path.name, mb, run.frames.size(), path.budgetMb, bench::Verdict(mb < path.budgetMb));
    }
    if (server > 0) {
        kill(server, SIGTERM);
        waitpid(server, nullptr, 0);
    }
    return bench::BudgetStatus();
}
