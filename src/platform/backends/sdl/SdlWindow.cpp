#include "platform/backends/sdl/SdlWindow.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "platform/backends/sdl/SurfaceWindowCanvas.h"
#include "platform/backends/sdl/WindowCanvas.h"
#include "platform/backends/sdl/WindowIcon.h"
#include "platform/backends/sdl/WindowPlace.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Scheduler.h"
#include "platform/core/Tweens.h"
#include "platform/draw/Canvas.h"
#include "platform/io/Application.h"
#include "platform/io/WriteBehind.h"
#include "platform/services/Audio.h"
#include "platform/ui/SceneDrawing.h"

namespace {
constexpr double kFrameSeconds = 1.0 / 60.0;
// The longest a still window waits without a frame (well under the longest step the clock takes).
constexpr double kLongestStill = 0.1;

// The kept place, if enough of it still lies on one of today's displays.
std::optional<WindowPlace> KeptPlaceOnADisplay() {
    std::optional<WindowPlace> place = WindowPlace::Kept();
    if (!place) return std::nullopt;
    for (int d = 0; d < SDL_GetNumVideoDisplays(); ++d) {
        SDL_Rect bounds;
        if (SDL_GetDisplayUsableBounds(d, &bounds) == 0 && place->OnDisplay(bounds.x, bounds.y, bounds.w, bounds.h))
            return place;
    }
    return std::nullopt;
}
}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Open(std::string* error, const Options& options) {
    // The launcher's entry names this class (StartupWMClass) and Wayland's shells match its id with the
    // entry's file name, so the window is shown as the game's; SDL reads these as its video starts.
    SDL_setenv("SDL_VIDEO_X11_WMCLASS", Application::kIdentifier, 0);
    SDL_setenv("SDL_VIDEO_WAYLAND_WMCLASS", Application::kIdentifier, 0);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (error) *error = SDL_GetError();
        return nullptr;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    // A window surface of its own, never one SDL backs with (software) GL.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_DisplayMode mode;
    int height = 960;
    if (options.height > 0) height = options.height;
    else if (SDL_GetDesktopDisplayMode(0, &mode) == 0) height = std::max(640, std::min(1100, mode.h - 120));
    WindowPlace place{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, height * 9 / 16, height};
    if (std::optional<WindowPlace> kept = options.rememberPlace ? KeptPlaceOnADisplay() : std::nullopt) place = *kept;
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
#ifdef __EMSCRIPTEN__
    // Made for WebGL from the start: SDL's renderer would otherwise make the window again for it
    // (about 20 ms of the start-up's longest task on a slow phone). Without WebGL, a plain one.
    constexpr Uint32 kForGl = SDL_WINDOW_OPENGL;
#else
    constexpr Uint32 kForGl = 0;
#endif
    SDL_Window* w = SDL_CreateWindow("Dress Up Contest", place.x, place.y, place.width, place.height, flags | kForGl);
    if (!w && kForGl) w = SDL_CreateWindow("Dress Up Contest", place.x, place.y, place.width, place.height, flags);
    if (!w) {
        if (error) *error = SDL_GetError();
        return nullptr;
    }
    auto window = std::unique_ptr<SdlWindow>(new SdlWindow());
    window->window_ = w;
    window->rememberPlace_ = options.rememberPlace;
    window->NotePlace();
    std::optional<WindowCanvas> chosen = ChooseWindowCanvas(w, options.trustSoftwareGl, error);
    if (!chosen) return nullptr;
    window->canvas_ = std::move(chosen->canvas);
    window->surfaceCanvas_ = chosen->surface;
    window->renderer_ = chosen->renderer;
    window->pathName_ = chosen->pathName;
    if (const char* log = std::getenv("DRESSUP_FRAME_LOG"); log && *log) window->frameLog_ = std::fopen(log, "w");
    window->canvas_->LimitArtPerFrame(window->ArtPerFrameMs());
    return window;
}

SdlWindow::~SdlWindow() {
    if (rememberPlace_) place_.Keep();
    if (frameLog_) std::fclose(frameLog_);
    canvas_.reset();
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

double SdlWindow::ArtPerFrameMs() const {
    return framesShown_ == 0 ? Canvas::kFirstPictureArtMs : Canvas::kInteractiveArtMs;
}

void SdlWindow::NotePlace() {
    if (SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED)) return;
    SDL_GetWindowPosition(window_, &place_.x, &place_.y);
    SDL_GetWindowSize(window_, &place_.width, &place_.height);
}

void SdlWindow::ToggleFullscreen() {
    bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN;
    if (SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        Log::Warning(std::string("cannot change to or from fullscreen: ") + SDL_GetError());
    exposed_ = true;
}

void SdlWindow::SetScreen(const ScreenShape& shape) {
    if (shape == Screen::Shape()) return;
    const int w = static_cast<int>(shape.width), h = static_cast<int>(shape.height);
    exposed_ = true;
    if (renderer_) {
        SDL_RenderSetLogicalSize(renderer_, w, h);
        Screen::SetShape(shape);
        return;
    }
    SDL_Surface* surface;
    SDL_Renderer* offscreen;
    // Without a canvas of the new size the screen stays as it was (the failure is logged).
    if (!surfaceCanvas_ || !OpenOffscreenSurface(w, h, &surface, &offscreen)) return;
    Screen::SetShape(shape);
    auto canvas = std::make_unique<SurfaceWindowCanvas>(window_, surface, offscreen);
    canvas->LimitArtPerFrame(ArtPerFrameMs());
    Engine& engine = Engine::Instance();
    bool drawing = engine.canvas() == canvas_.get();
    surfaceCanvas_ = canvas.get();
    canvas_ = std::move(canvas);
    if (drawing) engine.SetCanvas(canvas_.get());
}

bool SdlWindow::fullscreen() const { return SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN; }

Vec2 SdlWindow::ToCanvas(int x, int y) const {
    float cx = static_cast<float>(x), cy = static_cast<float>(y);
    if (surfaceCanvas_) surfaceCanvas_->ToCanvas(x, y, &cx, &cy);
    return {cx, cy};
}

bool SdlWindow::HandleEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        using K = Input::PointerEvent::Kind;
        switch (e.type) {
            case SDL_QUIT: return false;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT) Input::Queue({K::Down, ToCanvas(e.button.x, e.button.y)});
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT) Input::Queue({K::Up, ToCanvas(e.button.x, e.button.y)});
                break;
            case SDL_MOUSEMOTION: Input::Queue({K::Move, ToCanvas(e.motion.x, e.motion.y)}); break;
            case SDL_MOUSEWHEEL: {
                int x = 0, y = 0;
                SDL_GetMouseState(&x, &y);
                Vec2 at = ToCanvas(x, y);
                if (renderer_) SDL_RenderWindowToLogical(renderer_, x, y, &at.x, &at.y);
                Input::Queue({K::Wheel, at, 0, static_cast<float>(e.wheel.y)});
                break;
            }
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                    e.window.event == SDL_WINDOWEVENT_SHOWN || e.window.event == SDL_WINDOWEVENT_RESTORED) {
                    exposed_ = true;
                    if (surfaceCanvas_) surfaceCanvas_->ShowWhole();
                }
                if (e.window.event == SDL_WINDOWEVENT_MOVED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                    NotePlace();
                // Put aside, the game may be closed without another word: its saves go to disk now.
                if (e.window.event == SDL_WINDOWEVENT_MINIMIZED || e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                    WriteBehind::Flush();
                break;
                // A phone's life around the game: in the background it neither steps nor sounds, and
                // its saves go to disk now (it may be ended without another word); it comes back from
                // where it stood.
#ifndef __EMSCRIPTEN__  // in the browser the page keeps the app's life (WebPage), and SDL's word for it is not the
                        // page's
            case SDL_APP_WILLENTERBACKGROUND:
                if (!background_) Log::Info("the app went to the background: game paused");
                background_ = true;
                WriteBehind::Flush();
                if (AudioDevice* audio = Audio::Device()) audio->SetPaused(true);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                if (background_) Log::Info("the app came back: game goes on");
                background_ = false;
                if (AudioDevice* audio = Audio::Device()) audio->SetPaused(AudioListener::pause());
                ResetClock();
                exposed_ = true;
                break;
            case SDL_APP_LOWMEMORY:
                Log::Warning("the system is short of memory: pictures not on screen are let go");
                canvas_->ReleaseCaches();
                break;
            case SDL_APP_TERMINATING:
                Log::Info("the system is ending the app");
                WriteBehind::Flush();
                Application::Quit();
                break;
#endif
            // The graphics device lost its textures (a phone's context reset): made again.
            case SDL_RENDER_TARGETS_RESET:
            case SDL_RENDER_DEVICE_RESET:
                Log::Warning("the graphics device was reset: its pictures are made again");
                canvas_->DeviceLost();
                exposed_ = true;
                if (surfaceCanvas_) surfaceCanvas_->ShowWhole();
                break;
            case SDL_KEYDOWN:
                // Back on a phone must never lose progress: the game decides what it means.
                if ((e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) && !e.key.repeat)
                    Input::QueueBack();
                if (e.key.keysym.sym == SDLK_F11 && !e.key.repeat) ToggleFullscreen();
                break;
        }
    }
    return true;
}

void SdlWindow::ResetClock() { lastCounter_ = SDL_GetPerformanceCounter(); }

bool SdlWindow::Frame(bool advance) {
    Engine& engine = Engine::Instance();
    auto began = std::chrono::steady_clock::now();
    if (!HandleEvents()) return false;
    Uint64 now = SDL_GetPerformanceCounter();
    double dt = static_cast<double>(now - lastCounter_) / static_cast<double>(SDL_GetPerformanceFrequency());
    lastCounter_ = now;
    if (background_) {
        still_ = true;
        return true;
    }
    if (advance) engine.Frame(fixedStep_ > 0 ? fixedStep_ : dt);
    // An unchanged picture is not drawn again, so an idle game costs almost nothing;
    // the window system says when a covered or resized window needs it again.
    uint64_t signature = SceneDrawing::Signature(engine);
    // A frame drawn with quick shortcuts is drawn again properly, moving or not.
    bool changed =
        signature == 0 || signature != lastSignature_ || exposed_ || (surfaceCanvas_ && !surfaceCanvas_->Settled());
    bool shown = changed && engine.Render();
    if (shown) {
        lastSignature_ = signature;
        exposed_ = false;
        if (++framesShown_ == 1) canvas_->LimitArtPerFrame(ArtPerFrameMs());
    }
#ifndef __EMSCRIPTEN__
    // The icon is begun once the first frame is up, so it never holds up that frame's pictures.
    // A page has no window icon (its icon is the manifest's): drawing one took tens of
    // milliseconds of a phone's start.
    if (shown && framesShown_ == 1) icon_ = std::make_unique<WindowIcon>();
#endif
    if (icon_ && icon_->PutOnWhenMade(window_)) icon_.reset();
    if (framesShown_ > 0 && afterFirstFrame_) std::exchange(afterFirstFrame_, nullptr)();
    if (frameLog_) LogFrame(began, shown);
    // Nothing moved and nothing tweens: the loop may wait for an event or the next due routine.
    still_ = !changed && Tweens::Count() == 0;
    return true;
}

void SdlWindow::LogFrame(std::chrono::steady_clock::time_point began, bool shown) {
    using Ms = std::chrono::duration<double, std::milli>;
    auto ended = std::chrono::steady_clock::now();
    std::fprintf(frameLog_, "%.3f %.3f %d %s\n", Ms(ended.time_since_epoch()).count(), Ms(ended - began).count(),
                 shown ? 1 : 0, SceneManager::ActiveSceneName().c_str());
    // The first frame shown is what start-up is timed to: it is on disk at once.
    if (shown && !loggedShown_) std::fflush(frameLog_);
    loggedShown_ = loggedShown_ || shown;
}

void SdlWindow::Run() {
    Engine& engine = Engine::Instance();
    engine.SetCanvas(canvas_.get());
    Uint64 freq = SDL_GetPerformanceFrequency();
    ResetClock();
    while (!Application::QuitRequested()) {
        Uint64 start = SDL_GetPerformanceCounter();
        if (!Frame()) break;
        // Vsync paces most renderers; without it, sleep out the rest of the frame rather than spin.
        // A still game sleeps until an event or its next due routine, a little while at most,
        // so what behaviours do in their per-frame steps still happens, only less often.
        double spent = static_cast<double>(SDL_GetPerformanceCounter() - start) / freq;
        double still = still_ ? std::min(kLongestStill, Scheduler::SecondsUntilDue()) : 0;
        if (still > kFrameSeconds) SDL_WaitEventTimeout(nullptr, static_cast<int>((still - spent) * 1000));
        else if (spent < kFrameSeconds) SDL_Delay(static_cast<Uint32>((kFrameSeconds - spent) * 1000));
    }
    engine.SetCanvas(nullptr);
}

void SetClipboardText(const std::string& text) {
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetClipboardText(text.c_str());
}
