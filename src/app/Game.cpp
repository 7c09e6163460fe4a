#include "app/Game.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>

#include "app/DesktopPaths.h"
#include "app/Driver.h"
#include "app/Services.h"
#include "effects/ReducedMotionSwitch.h"
#include "effects/TextSizeSwitch.h"
#include "platform/backends/desktop/LateAudioDevice.h"
#include "platform/backends/desktop/LateLibrary.h"
#include "platform/backends/headless/HeadlessClock.h"
#include "platform/backends/sdl/MixerLibrary.h"
#include "platform/backends/sdl/SdlAssetSource.h"
#include "platform/backends/sdl/SdlAudio.h"
#include "platform/backends/sdl/SdlSystem.h"
#include "platform/backends/sdl/SdlWindow.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/draw/Canvas.h"
#include "platform/draw/Raster.h"
#include "platform/io/Application.h"
#include "platform/io/Assets.h"
#include "platform/io/Config.h"
#include "platform/io/DataFolderLock.h"
#include "platform/io/WriteBehind.h"
#include "platform/services/Audio.h"
#include "platform/services/DesktopGallery.h"
#include "platform/services/ShareSheet.h"
#include "platform/services/WebClient.h"
#include "platform/ui/Overlay.h"
#include "platform/ui/SceneArt.h"
#include "scenes/SceneOrder.h"

namespace {
// The log lives in the desktop's state folder; a run on a folder of its own (tests,
// automation) keeps it there, beside the save it is about.
std::string LogFolder(const Options& o) {
    if (!o.dataDir.empty()) return Application::persistentDataPath();
    std::string state = DesktopPaths::StateFolder();
    std::error_code ec;
    // create_directories also returns false for a folder that already exists, so its result is
    // ignored and is_directory decides.
    if (!state.empty() && (std::filesystem::create_directories(state, ec), std::filesystem::is_directory(state, ec)))
        return state;
    Log::Warning("cannot make the state folder " + state + ", the log goes to the data folder");
    return Application::persistentDataPath();
}

void SetUpProcess(const Options& o) {
    std::string data = o.dataDir.empty() ? SdlSystem::PrefPath() : o.dataDir;
    if (!data.empty()) Application::SetPersistentDataPath(data);
    // A second copy on the same folder plays without writing there, its log included.
    if (DataFolderLock::Take(Application::persistentDataPath())) Log::OpenFile(LogFolder(o) + "/dressup.log");
    Assets::ChooseRoot(DesktopPaths::InstalledAssets());
    Assets::SetSource(std::make_unique<SdlAssetSource>());
#ifndef __linux__
    // Linux keeps its own opener (xdg-open, reaped); elsewhere the platform's handler opens links.
    Application::SetLinkOpener(SdlSystem::OpenUrl);
#endif
    TextSizeSwitch::ApplySaved();
    ReducedMotionSwitch::ApplySaved();
    Random::InitState(o.seed.value_or(static_cast<uint64_t>(std::time(nullptr))));
    SceneManager::SetBuildOrder(SceneOrder::BuildOrder());
    if (!o.picturesDir.empty()) DesktopGallery::SetPicturesDirOverride(o.picturesDir);
    if (!o.caFile.empty()) WebClient::SetExtraCaFile(o.caFile);
    if (!o.catalogueUrl.empty()) Config::Override("promo.catalogueUrl", o.catalogueUrl);
    if (!o.iconUrl.empty()) Config::Override("promo.iconUrl", o.iconUrl);
    DesktopShareSheet::SetClipboardSetter([](const std::string& text) { SetClipboardText(text); });
    DesktopShareSheet::SetNoticeHook([](const std::string& text) { Overlay::Notice(text); });
}

std::string StartScene(const Options& o) {
    // A named scene wins over the demo flag, which wins over the first scene of the build order.
    if (!o.scene.empty()) return o.scene;
    if (o.demo) return SceneOrder::kDemoScene;
    return SceneOrder::FirstScene();
}

// A script is a regular file or a pipe: a folder or a device would read as nothing, or never end.
bool CheckScript(const std::string& path, std::string* error) {
    struct stat st {};
    const bool stdIn = path == "-";
    if ((stdIn ? ::fstat(0, &st) : ::stat(path.c_str(), &st)) != 0) {
        *error = "cannot read script " + path + ": " + std::strerror(errno);
        return false;
    }
    // Standard input may be a terminal, which is a device, so only a folder is refused there; a
    // named path has to pass the stricter test below.
    if (stdIn && S_ISDIR(st.st_mode)) {
        *error = "the script on standard input is a folder";
        return false;
    }
    if (!stdIn && !S_ISREG(st.st_mode) && !S_ISFIFO(st.st_mode)) {
        *error = "script " + path + " is not a regular file or a pipe";
        return false;
    }
    return true;
}

int PlayScript(Driver& driver, const std::string& script) {
    if (script == "-") return driver.Run(std::cin);
    std::ifstream in(script, std::ios::binary);
    if (!in) {
        std::cerr << "dressup: cannot read script " << script << "\n";
        return 2;
    }
    return driver.Run(in);
}

int RunHeadless(const Options& o) {
    std::string refused;
    if (!o.script.empty() && !CheckScript(o.script, &refused)) {
        std::cerr << "dressup: " << refused << "\n";
        return 2;
    }
    std::unique_ptr<Canvas> offscreen;
    std::unique_ptr<Overlay> overlay;
    auto adsHook = InstallServices(o.ads == "scripted", overlay);
    if (!SceneManager::LoadNow(StartScene(o))) return 1;
    if (o.script.empty()) {
        int frames = HeadlessClock::RunUntilQuit(o.frames < 0 ? 600 : o.frames);
        std::cout << "ran " << frames << " frames headless; scene " << SceneManager::ActiveSceneName() << "\n";
        return 0;
    }
    Driver::Hooks hooks;
    hooks.ads = adsHook;
    hooks.screenshot = [&](const std::string& path, std::string* error) {
        return SaveScreenshot(offscreen, path, error);
    };
    Driver driver(std::cout, hooks);
    return PlayScript(driver, o.script);
}

// A window that plays a script: each frame a 1/60 s step, drawn and shown, as fast as it comes.
int PlayScriptInWindow(SdlWindow& window, const Options& o, AdsHook adsHook) {
    Engine::Instance().SetCanvas(window.canvas());
    window.SetFixedStep(1.0 / 60);
    window.ResetClock();
    std::unique_ptr<Canvas> offscreen;
    Driver::Hooks hooks;
    hooks.ads = std::move(adsHook);
    hooks.step = [&window] { window.Frame(true); };
    hooks.screen = [&window](const ScreenShape& shape) { window.SetScreen(shape); };
    hooks.screenshot = [&](const std::string& path, std::string* error) {
        return SaveScreenshot(offscreen, path, error);
    };
    Driver driver(std::cout, hooks);
    int code = PlayScript(driver, o.script);
    Engine::Instance().SetCanvas(nullptr);
    return code;
}

int RunWindow(const Options& o) {
    if (!SdlSystem::HasDisplay()) {
        std::cerr
            << "dressup: there is no display here (DISPLAY and WAYLAND_DISPLAY are not set), so no window can open.\n"
               "  Play it headless instead:  build/dressup --headless --frames 600\n"
               "  or drive it by script:     build/dressup --headless --script FILE (see README)\n"
               "  or the engine demo:        build/dressup --headless --scene Demo --script -\n";
        return 1;
    }
    std::string error;
    if (!o.script.empty() && !CheckScript(o.script, &error)) {
        std::cerr << "dressup: " << error << "\n";
        return 2;
    }
    SdlWindow::Options windowOptions;
    windowOptions.rememberPlace = true;
    // DRESSUP_SOFTWARE_GL=1 draws with SDL's GL renderer even on a software GL (to measure that path).
    const char* softwareGl = std::getenv("DRESSUP_SOFTWARE_GL");
    windowOptions.trustSoftwareGl = softwareGl && std::string(softwareGl) == "1";
    std::unique_ptr<Overlay> overlay;
    auto adsHook = InstallServices(o.ads == "scripted", overlay);
    // The mixer's libraries load beside the game once the first frame is up, and the device
    // opens with the first sound: neither is part of the first frame.
    auto audio = std::make_unique<LateAudioDevice>([] { MixerLibrary::Get(); }, OpenMixerDevice);
    Audio::SetDevice(audio.get());
    // The first scene is built before the window opens, so that its pictures are made on
    // the worker while the window system takes its time.
    bool loaded = SceneManager::LoadNow(StartScene(o));
    if (loaded) SceneArt::Start(Engine::Instance(), true);
    auto window = loaded ? SdlWindow::Open(&error, windowOptions) : nullptr;
    if (!window) {
        if (loaded) std::cerr << "dressup: cannot open a window: " << error << "\n";
        Engine::Reset();
        Audio::SetDevice(nullptr);
        return 1;
    }
    // The web client's library is loaded beside the game once the first frame is up, so that
    // neither the start nor the first request waits for it; the sound device likewise.
    window->AfterFirstFrame([&audio] {
        LateLibrary::LoadWebAhead();
        audio->LoadAhead();
    });
    int code = 0;
    if (o.script.empty()) window->Run();
    else code = PlayScriptInWindow(*window, o, std::move(adsHook));
    Engine::Reset();
    Audio::SetDevice(nullptr);
    return code;
}
}  // namespace

int RunGame(const Options& options) {
    SetUpProcess(options);
    // Saves leave the frame: their flushes to disk are the writer's.
    WriteBehind::Start();
    int code = options.headless ? RunHeadless(options) : RunWindow(options);
    Engine::Reset();      // the services go with the engine's context, before their libraries end
    WriteBehind::Stop();  // every save handed over is on disk before the process ends
    LateLibrary::FinishAhead();
    Raster::Shutdown();
    Application::ReapLinkOpeners();
    return code;
}
