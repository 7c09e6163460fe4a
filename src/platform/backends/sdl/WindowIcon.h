#pragma once
#include <memory>

struct SDL_Window;

// The game's logo in the title bar and the task switcher, made on the worker once the first
// frame is shown: made at once on the main thread, it waited for the SVG library while the
// worker drew the first screen's backdrop, and the first frame waited with it.
class WindowIcon {
public:
    // Starts making it (at once where there is no worker).
    WindowIcon();
    ~WindowIcon();
    // Puts it on the window once it is made; true when there is nothing more to do.
    bool PutOnWhenMade(SDL_Window* window);

private:
    struct Job;
    std::shared_ptr<Job> job_;
};
