#pragma once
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
    Canvas* canvas() const { return canvas_.get(); }

private:
    SdlWindow() = default;
    bool HandleEvents();
    struct SDL_Window* window_ = nullptr;
    struct SDL_Renderer* renderer_ = nullptr;  // owned by the canvas
    bool exposed_ = true;  // the window was uncovered or resized: its picture must be drawn again
    std::unique_ptr<Canvas> canvas_;
};

// The clipboard of the desktop session (share sheet).
void SetClipboardText(const std::string& text);
