#include <SDL.h>

#include "platform/Prefs.h"
#include "platform/sdl/SdlWindow.h"
#include "support/EngineFixture.h"

namespace {
using WindowTest = EngineFixture;

// What the window system says when the player moves or resizes the window.
void Say(SDL_Window* w, Uint8 event, int a, int b) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = SDL_GetWindowID(w);
    e.window.event = event;
    e.window.data1 = a;
    e.window.data2 = b;
    SDL_PushEvent(&e);
}

void PressKey(SDL_Keycode key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    SDL_PushEvent(&e);
}

std::unique_ptr<SdlWindow> OpenKeeping() {
    std::string error;
    auto window = SdlWindow::Open(&error, {.rememberPlace = true});
    EXPECT_TRUE(window) << error;
    return window;
}

SDL_Rect PlaceOf(SdlWindow& window) {
    SDL_Rect r;
    SDL_GetWindowPosition(window.handle(), &r.x, &r.y);
    SDL_GetWindowSize(window.handle(), &r.w, &r.h);
    return r;
}
}  // namespace

TEST_F(WindowTest, OpensWhereThePlayerLeftItButNotInFullscreenNorOffEveryDisplay) {
    {
        auto window = OpenKeeping();
        ASSERT_TRUE(window);
        SDL_SetWindowPosition(window->handle(), 40, 30);
        Say(window->handle(), SDL_WINDOWEVENT_MOVED, 40, 30);
        SDL_SetWindowSize(window->handle(), 450, 800);
        Say(window->handle(), SDL_WINDOWEVENT_SIZE_CHANGED, 450, 800);
        ASSERT_TRUE(window->Frame(false));

        PressKey(SDLK_F11);
        ASSERT_TRUE(window->Frame(false));
        EXPECT_TRUE(window->fullscreen());
        // The whole screen's size while in fullscreen is no place to come back to.
        Say(window->handle(), SDL_WINDOWEVENT_SIZE_CHANGED, 1024, 768);
        ASSERT_TRUE(window->Frame(false));
    }
    PlayerPrefs::Reload();  // as the next start would
    {
        auto window = OpenKeeping();
        ASSERT_TRUE(window);
        SDL_Rect r = PlaceOf(*window);
        EXPECT_EQ(r.x, 40);
        EXPECT_EQ(r.y, 30);
        EXPECT_EQ(r.w, 450);
        EXPECT_EQ(r.h, 800);
        EXPECT_FALSE(window->fullscreen());
        PressKey(SDLK_F11);
        PressKey(SDLK_F11);
        ASSERT_TRUE(window->Frame(false));
        EXPECT_FALSE(window->fullscreen()) << "F11 twice is back to the window";
    }

    // A display that has gone (the place lies far off every display today): the window opens on one.
    PlayerPrefs::SetInt("WindowX", 90000);
    PlayerPrefs::SetInt("WindowY", 90000);
    auto window = OpenKeeping();
    ASSERT_TRUE(window);
    SDL_Rect r = PlaceOf(*window), display;
    ASSERT_EQ(SDL_GetDisplayBounds(0, &display), 0);
    EXPECT_LT(r.x, display.x + display.w);
    EXPECT_LT(r.y, display.y + display.h);
}

TEST_F(WindowTest, AWindowThatKeepsNothingWritesNothing) {
    std::string error;
    { auto window = SdlWindow::Open(&error); }
    EXPECT_FALSE(PlayerPrefs::HasKey("WindowWidth"));
}
