#pragma once
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "platform/backends/sdl/WindowPlace.h"
#include "platform/core/Math.h"
#include "platform/core/Screen.h"

class Canvas;
class SurfaceWindowCanvas;
class WindowIcon;

// The desktop window: portrait, resizable, letterboxing the screen (the 1080×1920 core unless
// told another); the mouse acts as a finger. A page in the browser fills itself (SetScreen).
class SdlWindow {
public:
    struct Options {
        int height = 0;  // the window's height in pixels; 0: what fits the desktop
        // Draw with SDL's GL renderer even when its GL is a software rasteriser (to compare).
        bool trustSoftwareGl = false;
        // Open where the player last left it, and keep its place for next time (the game's own window).
        bool rememberPlace = false;
    };
    static std::unique_ptr<SdlWindow> Open(std::string* error, const Options& options);
    static std::unique_ptr<SdlWindow> Open(std::string* error) { return Open(error, Options{}); }
    ~SdlWindow();
    // Runs frames until the window closes or the game quits.
    void Run();
    // One frame: window events, the game's step (unless `advance` is false, when
    // something else steps the game), and drawing if the picture changed. False once
    // the window is closed. A loop owned by someone else (the browser's) calls this.
    bool Frame(bool advance = true);
    // Runs `work` once, after the first frame is on screen: what start-up puts off until then.
    void AfterFirstFrame(std::function<void()> work) { afterFirstFrame_ = std::move(work); }
    // The next step is timed from now (after the loop was paused).
    void ResetClock();
    // Every step this long instead of the time since the last (a script's frames); 0: real time.
    void SetFixedStep(double seconds) { fixedStep_ = seconds; }
    Canvas* canvas() const { return canvas_.get(); }
    struct SDL_Window* handle() const {
        return window_;
    }
    // Frames drawn and shown so far (unchanged frames are not).
    uint64_t framesShown() const { return framesShown_; }
    // Whether the system has put the app in the background (it neither steps nor draws).
    bool inBackground() const { return background_; }
    // The screen drawn from now on (Screen::Fit of the view): the canvas takes its size, and the
    // window letterboxes only what is left past it.
    void SetScreen(const ScreenShape& shape);
    // F11: the whole screen, or back to the window.
    void ToggleFullscreen();
    bool fullscreen() const;
    // How frames reach the screen, for the log and the benchmarks.
    const std::string& pathName() const { return pathName_; }
    // Whether frames go through the window's surface (the game's own canvas, no graphics card).
    bool drawsOnSurface() const { return surfaceCanvas_ != nullptr; }

private:
    SdlWindow() = default;
    bool HandleEvents();
    void LogFrame(std::chrono::steady_clock::time_point began, bool shown);
    // A pointer's place on the canvas (SDL maps it already when its renderer letterboxes).
    Vec2 ToCanvas(int x, int y) const;
    // Notes where the window is, unless it fills the screen or hides: that is no place to come back to.
    void NotePlace();
    // How long a frame may rasterise pictures: more until the first picture is up.
    double ArtPerFrameMs() const;
    struct SDL_Window* window_ = nullptr;
    struct SDL_Renderer* renderer_ = nullptr;  // owned by the canvas
    bool still_ = false;                       // the last frame changed nothing and nothing tweens
    bool background_ = false;                  // the system put the app in the background
    bool exposed_ = true;                      // the window was uncovered or resized: its picture must be drawn again
    uint64_t lastSignature_ = 0;
    uint64_t lastCounter_ = 0;
    uint64_t framesShown_ = 0;
    std::string pathName_;
    bool rememberPlace_ = false;
    WindowPlace place_;
    double fixedStep_ = 0;
    // DRESSUP_FRAME_LOG names a file that gets a line a frame: when it ended on the steady
    // clock and how long it took (ms), whether it was drawn whole and shown, and the scene.
    // The benchmarks time the real binary by it.
    std::FILE* frameLog_ = nullptr;
    bool loggedShown_ = false;
    std::unique_ptr<Canvas> canvas_;
    SurfaceWindowCanvas* surfaceCanvas_ = nullptr;  // the canvas, when it is shown through the window's surface
    std::unique_ptr<WindowIcon> icon_;              // until it is made and put on the window
    std::function<void()> afterFirstFrame_;
};

// The clipboard of the desktop session (share sheet).
void SetClipboardText(const std::string& text);
