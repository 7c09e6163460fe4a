// The game in this process, played through the automation driver on an offscreen
// software canvas that draws every frame, as the window would. Shared by the
// frame, memory and soak programs; each frame's wall time is recorded.
#pragma once
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "Budget.h"
#include "app/Driver.h"
#include "contest/ItemInfo.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/draw/Canvas.h"
#include "platform/draw/OffscreenCanvas.h"
#include "platform/draw/Sprite.h"
#include "platform/io/Application.h"
#include "platform/io/Config.h"
#include "platform/io/Prefs.h"
#include "platform/services/Adverts.h"
#include "platform/services/ScriptedAdverts.h"
#include "platform/services/WebClient.h"
#include "platform/ui/Button.h"
#include "scenes/SceneOrder.h"
#include "state/ModeNames.h"

namespace bench {
using Clock = std::chrono::steady_clock;

inline double MsSince(Clock::time_point t) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

// A figure of /proc/self/status in kB (VmRSS, VmHWM), or -1.
inline long StatusKb(const char* field) {
    std::ifstream in("/proc/self/status");
    std::string line;
    std::string key = std::string(field) + ":";
    while (std::getline(in, line))
        if (line.rfind(key, 0) == 0) return std::strtol(line.c_str() + key.size(), nullptr, 10);
    return -1;
}

inline double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    size_t i = static_cast<size_t>(std::min<double>(v.size() - 1, p / 100.0 * (v.size() - 1) + 0.5));
    return v[i];
}

// One frame: its wall time, the part of it spent rasterising pictures, and the scene it ended in.
struct FrameRecord {
    double ms;
    double artMs;
    std::string scene;
    int frame;
};

class PlaySession {
public:
    // draw: an offscreen canvas draws every frame; seed: the game's random source.
    explicit PlaySession(bool draw = true, uint64_t seed = 1) {
        Log::SetQuiet(true);
        dataDir_ = (std::filesystem::temp_directory_path() / "dressup-bench-XXXXXX").string();
        if (!mkdtemp(dataDir_.data())) dataDir_ = std::filesystem::temp_directory_path() / "dressup-bench";
        Engine::Reset();
        Application::SetPersistentDataPath(dataDir_);
        PlayerPrefs::Reload();
        Random::InitState(seed);
        SceneManager::SetBuildOrder(SceneOrder::BuildOrder());
        // Nothing listens there: the promotion strip fails at once and stays on this machine.
        Config::Override("promo.catalogueUrl", "https://127.0.0.1:1/catalogue.json");
        Config::Override("promo.iconUrl", "https://127.0.0.1:1/icons/");
        auto scripted = std::make_unique<ScriptedAdverts>();
        ads_ = scripted.get();
        Adverts::SetInstance(std::move(scripted));
        Engine::Instance().AddFramePump([this] {
            WebClient::PumpInstance();
            Adverts::Pump();
            // Pump to pump is one whole frame: draw, destroys, a scene change, input, steps.
            auto now = Clock::now();
            double artMs = Sprite::RasterSeconds() * 1000;
            if (timing_ && started_) {
                double ms = std::chrono::duration<double, std::milli>(now - last_).count();
                frames_.push_back(
                    {ms, artMs - lastArtMs_, SceneManager::ActiveSceneName(), static_cast<int>(frames_.size())});
            }
            last_ = now;
            lastArtMs_ = artMs;
            started_ = true;
        });
        if (draw) {
            canvas_ = CreateOffscreenCanvas();
            canvas_->LimitArtPerFrame(Canvas::kInteractiveArtMs);  // as the window does
            Engine::Instance().SetCanvas(canvas_.get());
            Engine::Instance().SetDrawEveryFrame(true);
        }
        Driver::Hooks hooks;
        hooks.ads = [this](const std::vector<std::string>& args, std::string* error) {
            if (args.size() == 2 && args[0] == "ready") {
                ads_->SetReady(args[1] == "yes");
                return true;
            }
            if (args.size() == 2 && args[0] == "next") {
                ads_->SetNextOutcome(args[1] == "complete" ? AdvertOutcome::Complete : AdvertOutcome::Close);
                return true;
            }
            *error = "usage: ads ready yes|no | ads next complete|close";
            return false;
        };
        driver_ = std::make_unique<Driver>(out_, hooks);
    }

    ~PlaySession() {
        Engine::Instance().SetCanvas(nullptr);
        Engine::Instance().SetDrawEveryFrame(false);
        Engine::Reset();  // the scripted adverts go with the engine's context
        canvas_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
    }

    bool Load(const std::string& scene) { return SceneManager::LoadNow(scene); }

    // One driver command; its JSON answer is kept in reply().
    bool Do(const std::string& line) {
        out_.str({});
        out_.clear();
        bool ok = driver_->Execute(line);
        std::string text = out_.str();
        reply_ = text.empty() ? nlohmann::json::object() : nlohmann::json::parse(text, nullptr, false);
        if (!ok) lastError_ = line + " -> " + text;
        return ok;
    }
    // Every line of a script; false at the first failing line.
    bool Script(const std::string& script) {
        std::istringstream in(script);
        std::string line;
        while (std::getline(in, line))
            if (!Do(line)) return false;
        return true;
    }

    const nlohmann::json& reply() const { return reply_; }
    const std::string& lastError() const { return lastError_; }
    const std::string& dataDir() const { return dataDir_; }
    ScriptedAdverts& ads() { return *ads_; }

    void SetTiming(bool on) {
        timing_ = on;
        started_ = false;
    }
    std::vector<FrameRecord>& frames() { return frames_; }
    std::vector<double> FrameMs() const {
        std::vector<double> v;
        for (auto& f : frames_) v.push_back(f.ms);
        return v;
    }
    // Each frame's update and draw: its wall time less the pictures it rasterised.
    std::vector<double> UpdateDrawMs() const {
        std::vector<double> v;
        for (auto& f : frames_) v.push_back(f.ms - f.artMs);
        return v;
    }

private:
    std::string dataDir_;
    std::unique_ptr<Canvas> canvas_;
    ScriptedAdverts* ads_ = nullptr;
    std::ostringstream out_;
    std::unique_ptr<Driver> driver_;
    nlohmann::json reply_;
    std::string lastError_;
    bool timing_ = false, started_ = false;
    Clock::time_point last_;
    double lastArtMs_ = 0;
    std::vector<FrameRecord> frames_;
};

// The item buttons on show now (the open category's scroller).
inline std::vector<std::string> VisibleItems() {
    std::vector<std::string> paths;
    Engine::Instance().ForEachObject(
        [&](GameObject* o) {
            if (o->GetComponent<ItemInfo>() && o->GetComponent<Button>() && o->activeInHierarchy())
                paths.push_back(o->Path());
        },
        false);
    return paths;
}

inline int CategoryCount() {
    int n = 0;
    Engine::Instance().ForEachObject(
        [&](GameObject* o) {
            if (auto* b = o->GetComponent<Button>())
                for (auto& binding : b->bindings())
                    if (binding.operation == "Indian_Game_SelectCategory") ++n;
        },
        false);
    return n;
}

// Opens every category and wears one of its items (the k-th, wrapping), `pause` frames
// after each tap (or two frames after each category, for a pause of 0).
inline bool StyleEverything(PlaySession& s, int k, int pause = 0) {
    int categories = CategoryCount();
    std::string wait = "frames " + std::to_string(pause);
    for (int b = 0; b < categories; ++b) {
        if (!s.Do("tap-op Indian_Game_SelectCategory " + std::to_string(b))) return false;
        if (pause > 0) s.Do(wait);
        auto items = VisibleItems();
        if (!items.empty() && !s.Do("tap " + items[static_cast<size_t>(k) % items.size()])) return false;
        s.Do(pause > 0 ? wait : "frames 2");
    }
    return true;
}

// A new player's first session: from the consent through the room, the style selection
// and the picker to a contest.
inline const char* kFirstSession =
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

// Every contest mode's scene, as the game lists them (the names are literals, so each view ends in a nul).
inline const std::vector<const char*> kModes = [] {
    std::vector<const char*> names;
    for (std::string_view name : kModeNames) names.push_back(name.data());
    return names;
}();

// The styling of one contest, as the end-to-end tests play it: start, open every
// category and wear its first item, preview, submit, the judgement, the result.
inline std::string ContestScript(int categories, const std::string& leave = "Indian_Game_Back") {
    std::string s = "tap-op Indian_Game_StartPlaying\nwait 3.2\n";
    for (int b = 0; b < categories; ++b) s += "tap-op Indian_Game_SelectCategory " + std::to_string(b) + "\n";
    s += "tap-op Indian_Game_Preview\n"
         "until-active previewPanel 2\n"
         "tap SubmitButton\n"
         "until-active levelComplete 30\n"
         "tap-op " +
         leave +
         "\n"
         "until-scene MyLevelSelection 6\n";
    return s;
}

// The first session, back to the room, then one contest of every mode; `report`: the
// resident size after each part.
inline bool PlayThrough(PlaySession& s, bool report) {
    auto said = [&](const char* after) {
        if (report)
            std::printf("after %-26s RSS %.1f MB, peak so far %.1f MB\n", after, StatusKb("VmRSS") / 1024.0,
                        StatusKb("VmHWM") / 1024.0);
    };
    if (!s.Load("Consent") || !s.Script(kFirstSession) || !s.Script(ContestScript(10)) ||
        !s.Script("tap BackButton\nuntil-scene MyMainMenu 6\nframes 2")) {
        std::printf("the play-through failed: %s\n", s.lastError().c_str());
        return false;
    }
    said("the first session:");
    for (const char* mode : kModes) {
        SceneManager::LoadScene(mode);
        if (!s.Script("frames 2") || !s.Script(ContestScript(10))) {
            std::printf("%s failed: %s\n", mode, s.lastError().c_str());
            return false;
        }
        said(mode);
    }
    return true;
}
}  // namespace bench
