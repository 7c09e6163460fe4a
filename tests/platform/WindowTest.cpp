#include <SDL.h>

#include "platform/backends/sdl/SdlWindow.h"
#include "platform/core/Time.h"
#include "platform/draw/AtlasCanvas.h"
#include "platform/draw/Sprite.h"
#include "platform/io/Prefs.h"
#include "platform/ui/Image.h"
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

namespace {
void Push(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    SDL_PushEvent(&e);
}
}  // namespace

// A phone sends the app to the background and back: nothing steps meanwhile, and the
// game goes on from where it stood; the system ending the app is a quit.
TEST_F(WindowTest, InTheBackgroundTheGameStandsStillAndComesBackWhereItWas) {
    std::string error;
    auto window = SdlWindow::Open(&error);
    ASSERT_TRUE(window) << error;
    Engine::Instance().SetCanvas(window->canvas());
    ASSERT_TRUE(window->Frame());
    const int before = Time::frameCount();
    Push(SDL_APP_WILLENTERBACKGROUND);
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(window->Frame());
    EXPECT_TRUE(window->inBackground());
    EXPECT_EQ(Time::frameCount(), before) << "no step in the background";
    Push(SDL_APP_DIDENTERFOREGROUND);
    ASSERT_TRUE(window->Frame());
    EXPECT_FALSE(window->inBackground());
    EXPECT_EQ(Time::frameCount(), before + 1);
    EXPECT_FALSE(Application::QuitRequested());
    Push(SDL_APP_TERMINATING);
    window->Frame();
    EXPECT_TRUE(Application::QuitRequested());
    Engine::Instance().SetCanvas(nullptr);
}

// A graphics device reset (a phone's lost context) leaves the window drawing the same picture.
TEST_F(WindowTest, AfterTheGraphicsDeviceIsResetTheWindowDrawsTheSamePicture) {
    std::string error;
    // SDL's own renderer, which keeps the game's pictures on the device as a graphics card does.
    auto window = SdlWindow::Open(&error, {.trustSoftwareGl = true});
    ASSERT_TRUE(window) << error;
    auto* atlas = dynamic_cast<AtlasCanvas*>(window->canvas());
    ASSERT_NE(atlas, nullptr) << window->pathName();
    int made = 0;
    auto sprite = std::make_shared<Sprite>("square", 400, 400, [&made](int w, int h) -> std::optional<Bitmap> {
        ++made;
        Bitmap b{w, h, std::vector<uint8_t>(static_cast<size_t>(w) * h * 4)};
        for (size_t i = 0; i < b.rgba.size(); i += 4) b.rgba[i] = 200, b.rgba[i + 1] = 40, b.rgba[i + 3] = 255;
        return b;
    });
    GameObject* square = GameObject::Create("Square", nullptr);
    square->transform.size = {400, 400};
    square->AddComponent<Image>()->sprite = sprite;
    Engine::Instance().SetCanvas(window->canvas());
    ASSERT_TRUE(window->Frame());
    Bitmap before = window->canvas()->ReadPixels();
    ASSERT_GT(atlas->PageBytes(), 0u);
    Push(SDL_RENDER_DEVICE_RESET);
    ASSERT_TRUE(window->Frame());
    Bitmap after = window->canvas()->ReadPixels();
    EXPECT_EQ(made, 2) << "the picture is made and uploaded again, not drawn from what the device lost";
    EXPECT_GT(atlas->PageBytes(), 0u);
    EXPECT_EQ(before.rgba, after.rgba);
    Engine::Instance().SetCanvas(nullptr);
}
