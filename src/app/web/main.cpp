// The game in a browser page: the same scenes and services as the desktop window,
// on the browser's animation frames, with its storage, downloads, share sheet and tabs.
// The page's address may carry seed=N, scene=NAME, ads=scripted, catalogue=URL,
// icon=URL and automation=1 (the driver steps the game; see tools/web/page.js).
#include <emscripten.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <sstream>

#include <nlohmann/json.hpp>

#include "effects/ReducedMotionSwitch.h"
#include "effects/TextSizeSwitch.h"
#include "app/Driver.h"
#include "app/Services.h"
#include "contest/ContestModeController.h"
#include "platform/backends/sdl/SdlAssetSource.h"
#include "platform/backends/sdl/SdlAudio.h"
#include "platform/backends/sdl/SdlWindow.h"
#include "platform/backends/web/WebPage.h"
#include "platform/backends/web/WebPhone.h"
#include "platform/backends/web/WebPhoto.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/draw/AtlasCanvas.h"
#include "platform/draw/Canvas.h"
#include "platform/draw/Sprite.h"
#include "platform/io/Application.h"
#include "platform/io/Assets.h"
#include "platform/io/Config.h"
#include "platform/io/Prefs.h"
#include "platform/io/SessionStore.h"
#include "platform/io/Texts.h"
#include "platform/services/Audio.h"
#include "platform/services/Gallery.h"
#include "platform/services/ShareSheet.h"
#include "platform/services/SoundBank.h"
#include "platform/ui/Overlay.h"
#include "scenes/SceneOrder.h"
#include "state/GameSlicing_SaveLoad.h"
#include "state/PrefKeys.h"

namespace {
// Everything the page keeps for its whole life.
struct Page {
    std::unique_ptr<SdlWindow> window;
    std::unique_ptr<AudioDevice> audio;
    std::unique_ptr<Overlay> overlay;
    std::unique_ptr<Canvas> offscreen;
    std::ostringstream replies;
    std::unique_ptr<Driver> driver;
    bool automation = false;
    bool realtime = true;
};
Page* page = nullptr;
// Fetched by the page behind the first screen (tools/web/page.js): the sounds, most of the data.
constexpr const char* kLaterFolder = "sound";

void ReadTables(void*);
void StartGame(void*);

// The sound device opens on the player's first touch, click or key: a browser starts its audio
// only after a gesture anyway, and making its audio context was a long task of the start-up on
// a slow phone. It opens inside that gesture's own handler (before the game hears of the
// gesture and plays its sound), so the first tap is heard; music already asked for then starts.
// clang-format off
EM_JS(void, OpenSoundOnFirstGesture, (), {
    const kinds = ['pointerdown', 'touchstart', 'mousedown', 'keydown'];
    const first = () => {
        for (const kind of kinds) removeEventListener(kind, first, true);
        _dressup_open_sound();
    };
    for (const kind of kinds) addEventListener(kind, first, true);
});
// clang-format on

// A contest in progress when the page went (a reload, a tab the phone dropped) is where the game
// starts again; the contest itself brings the look back.
std::string ResumedScene() {
    if (PlayerPrefs::GetInt(PrefKeys::kIsFirstTime) != 1) return {};
    auto kept = nlohmann::json::parse(SessionStore::Read(ContestModeController::kKeptContestKey), nullptr, false);
    std::string scene = kept.is_object() && kept["scene"].is_string() ? kept["scene"].get<std::string>() : "";
    if (scene.empty() || !SceneManager::Exists(scene)) return {};
    Log::Info("back to the contest in progress: " + scene);
    return scene;
}

void Start() {
    Application::SetPersistentDataPath(WebPage::kDataFolder);
    std::string seed = WebPage::Query("seed");
    Random::InitState(seed.empty() ? static_cast<uint64_t>(std::time(nullptr))
                                   : std::strtoull(seed.c_str(), nullptr, 10));
    SceneManager::SetBuildOrder(SceneOrder::BuildOrder());
    if (auto url = WebPage::Query("catalogue"); !url.empty()) Config::Override("promo.catalogueUrl", url);
    if (auto url = WebPage::Query("icon"); !url.empty()) Config::Override("promo.iconUrl", url);
    Application::SetLinkOpener(WebPage::OpenInNewTab);
    // A store's address means nothing in a browser: Rate us opens the game's own page.
    Config::Override("links.storePage", WebPhone::Address());
    WebPhone::InstallVibration();
    WebPhone::InstallSessionStore();
    Gallery::SetInstance(std::make_unique<WebGallery>());
    ShareSheet::SetInstance(std::make_unique<WebShareSheet>());
    DesktopShareSheet::SetClipboardSetter(SetWebClipboardText);
    DesktopShareSheet::SetNoticeHook([](const std::string& text) { Overlay::Notice(text); });

    // Rasterising again in the browser would cost a frame or more: pictures keep their pixels.
    AtlasCanvas::SetReleaseUploadedPixels(false);
    WebPage::LimitBackingStore(static_cast<int>(kCanvasWidth));
    std::string error;
    page->window = SdlWindow::Open(&error);
    if (!page->window) {
        Log::Error("cannot draw on the page: " + error);
        EM_ASM(Module.dressupCannotDraw());
        return;
    }
    if (page->window->drawsOnSurface()) WebPage::OnePixelAPoint();
    OpenSoundOnFirstGesture();
    // The rest in later tasks, one step each: opening the window (its WebGL context), reading
    // the tables and building the first scene each take long on a slow phone, and one task for
    // two of them would keep the page from answering.
    emscripten_async_call(ReadTables, nullptr, 0);
}

// The string table, the settings and the preferences, which the first scene reads as it is built.
void ReadTables(void*) {
    Texts::Reload();
    Config::Reload();
    PlayerPrefs::Reload();
    emscripten_async_call(StartGame, nullptr, 0);
}

void StartGame(void*) {
    TextSizeSwitch::ApplySaved();  // the preferences are readable once the storage is mounted
    WebPhone::ReadMotionWish();
    ReducedMotionSwitch::ApplySaved();
    page->automation = WebPage::Query("automation") == "1";
    page->realtime = !page->automation;
    Driver::Hooks hooks;
    hooks.ads = InstallServices(WebPage::Query("ads") == "scripted", page->overlay);
    hooks.screenshot = [](const std::string& path, std::string* e) { return SaveScreenshot(page->offscreen, path, e); };
    hooks.screen = [](const ScreenShape& shape) { page->window->SetScreen(shape); };
    page->driver = std::make_unique<Driver>(page->replies, hooks);

    GameSlicing_SaveLoad::SetFirstFileNextFrame(true);
    std::string scene = WebPage::Query("scene");
    if (scene.empty()) scene = ResumedScene();
    if (!SceneManager::LoadNow(scene.empty() ? SceneOrder::FirstScene() : scene)) return;
    Engine::Instance().SetCanvas(page->window->canvas());
    // The loading screen stays over the canvas until this picture is up: the canvas is black before.
    page->window->AfterFirstFrame([] { EM_ASM(Module.dressupFirstFrame()); });
    WebPage::RunFrames(page->window.get(), [] { return page->realtime; });
}
}  // namespace

// One driver command; the reply (one JSON line) is returned and the page logs it.
// `realtime on|off` lets the page's own frames step the game too, and `art` tells how
// long pictures have taken to rasterise so far: both for measuring.
// The page has put the later pack's files in place (or given up on them): the sounds that
// waited for them are filled in, the looping piece too.
extern "C" EMSCRIPTEN_KEEPALIVE void dressup_later_arrived() {
    Assets::Arrived(kLaterFolder);
    SoundBank::Complete();
}

extern "C" EMSCRIPTEN_KEEPALIVE void dressup_open_sound() {
    if (!page || page->audio) return;
    page->audio = OpenMixerDevice();
    Audio::SetDevice(page->audio.get());
    // The pause panel may have silenced the listener before there was a device.
    if (page->audio && AudioListener::pause()) page->audio->SetPaused(true);
    Log::Info(page->audio ? "sound opened on the player's first gesture" : "no sound device in this browser");
}

extern "C" EMSCRIPTEN_KEEPALIVE char* dressup_drive(const char* line) {
    std::string command = line ? line : "";
    std::string reply;
    if (!page || !page->driver) {
        reply = R"({"ok":false,"error":"the game has not started"})";
    } else if (command == "realtime on" || command == "realtime off") {
        page->realtime = command == "realtime on";
        reply = R"({"ok":true})";
    } else if (command == "art") {
        reply = R"({"ok":true,"ms":)" + std::to_string(Sprite::RasterSeconds() * 1000) + "}";
    } else {
        page->replies.str({});
        page->driver->Execute(command);
        reply = page->replies.str();
        while (!reply.empty() && reply.back() == '\n') reply.pop_back();
    }
    char* out = static_cast<char*>(std::malloc(reply.size() + 1));
    std::copy(reply.begin(), reply.end(), out);
    out[reply.size()] = '\0';
    return out;
}

int main() {
    page = new Page();
    Assets::SetSource(std::make_unique<SdlAssetSource>());
    Assets::ExpectLater(kLaterFolder);
    EM_ASM(Module.dressupFetchLater());
    Log::OpenFile("/tmp/dressup.log");  // the log stays in memory and on the console
    WebPage::SetNotice([](const std::string& text) { Overlay::Notice(text); });
    // A player who has answered the consent has begun to play: progress worth keeping.
    WebPage::AskToKeepSaves([] { return PlayerPrefs::GetInt(PrefKeys::kIsFirstTime) == 1; });
    WebPage::MountStorage(Start);
    return 0;
}
