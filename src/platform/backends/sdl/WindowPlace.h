#pragma once
#include <optional>

// Where the player last left the game's window, kept in the preferences so the next
// start opens it there. Fullscreen is not a place: the windowed size under it is kept.
struct WindowPlace {
    int x = 0, y = 0, width = 0, height = 0;

    // The kept place, if there is one of a sensible size.
    static std::optional<WindowPlace> Kept();
    void Keep() const;
    // Whether enough of the window would show on a display with these usable bounds.
    bool OnDisplay(int dx, int dy, int dw, int dh) const;
};
