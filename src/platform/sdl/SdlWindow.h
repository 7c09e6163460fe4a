#pragma once
#include <cstdint>
#include <memory>
#include <string>

class Canvas;

// The desktop window: portrait, resizable, letterboxing the 1080×1920 canvas;
// the mouse acts as a finger.
class SdlWindow {
public:
    static std::unique_ptr<SdlWindow> Open(std::string* error);
    ~SdlWindow();
    // Runs frames until the window closes or the game quits.
    void Run();
    // One frame: window events, the game's step (unless `advance` is false, when
    // something else steps the game), and drawing if the picture changed. False once
    // the window is closed. A loop owned by someone else (the browser's) calls this.
    bool Frame(bool advance = true);
    // The next step is timed from now (after the loop was paused).
    void ResetClock();
    Canvas* canvas() const { return canvas_.get(); }

private:
    SdlWindow() = default;
    bool HandleEvents();
    struct SDL_Window* window_ = nullptr;
    struct SDL_Renderer* renderer_ = nullptr;  // owned by the canvas
    bool exposed_ = true;  // the window was uncovered or resized: its picture must be drawn again
    uint64_t lastSignature_ = 0;
    uint64_t lastCounter_ = 0;
    std::unique_ptr<Canvas> canvas_;
};

// The clipboard of the desktop session (share sheet).
void SetClipboardText(const std::string& text);
