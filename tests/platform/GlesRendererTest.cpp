// The renderer a phone draws with, OpenGL ES 2, on Mesa's GL under an X server of the
// test's own: the game's pictures come out as the soft canvas draws them.
#include <SDL.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "platform/backends/sdl/SdlWindow.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/draw/OffscreenCanvas.h"
#include "platform/draw/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/EngineFixture.h"
#include "support/ImageLayer.h"
#include "support/PixelShare.h"

namespace {
// An environment variable set for one test and put back after it.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        ::setenv(name, value, 1);
    }
    ~ScopedEnv() {
        if (old_) ::setenv(name_, old_->c_str(), 1);
        else ::unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

// An X server of the test's own, drawing in memory, on a display it picks itself as free
// (so it never draws on another's); its display name, or empty.
std::string StartXServer(pid_t* pid) {
    int fds[2];
    if (::pipe(fds) != 0) return {};
    *pid = ::fork();
    if (*pid == 0) {
        ::close(fds[0]);
        std::string fd = std::to_string(fds[1]);
        ::execl("/usr/bin/Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1200x2000x24", "-nolisten", "tcp",
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(fds[1]);
    char number[16] = {};
    ssize_t n = -1;
    // A signal (another child ending) may interrupt the wait; the server must still find us reading.
    while (*pid > 0 && (n = ::read(fds[0], number, sizeof number - 1)) < 0 && errno == EINTR) {}
    ::close(fds[0]);
    if (n <= 0) return {};
    return ":" + std::to_string(std::atoi(number));
}

SpritePtr Gradient(const std::string& name, float w, float h) {
    return std::make_shared<Sprite>(name, w, h, [](int pw, int ph) -> std::optional<Bitmap> {
        Bitmap b{pw, ph, std::vector<uint8_t>(static_cast<size_t>(pw) * ph * 4)};
        for (int y = 0; y < ph; ++y)
            for (int x = 0; x < pw; ++x) {
                uint8_t* p = &b.rgba[(static_cast<size_t>(y) * pw + x) * 4];
                p[0] = static_cast<uint8_t>(x * 255 / pw), p[1] = static_cast<uint8_t>(y * 255 / ph), p[2] = 120;
                p[3] = x < pw / 5 ? 0 : 255;
            }
        return b;
    });
}

// The scene as SDL's OpenGL ES 2 renderer draws it, on an X server of the test's own, and
// as the soft canvas draws it.
class GlesRendererTest : public EngineFixture {
protected:
    void TearDown() override {
        Screen::SetShape({});
        EngineFixture::TearDown();
    }
    void DrawBoth(Bitmap* gles, Bitmap* expected) {
        if (::access("/usr/bin/Xvfb", X_OK) != 0) GTEST_SKIP() << "an X server to draw on is needed (package xvfb)";
        pid_t server = 0;
        const std::string name = StartXServer(&server);
        // Ended however the test ends.
        std::unique_ptr<pid_t, void (*)(pid_t*)> ender(&server, [](pid_t* pid) {
            if (*pid <= 0) return;
            ::kill(*pid, SIGTERM);
            ::waitpid(*pid, nullptr, 0);
        });
        ASSERT_FALSE(name.empty()) << "the test's X server did not start";
        ScopedEnv display("DISPLAY", name.c_str());
        ScopedEnv video("SDL_VIDEODRIVER", "x11");
        ScopedEnv driver("SDL_RENDER_DRIVER", "opengles2");
        Frames(1);

        // The window is made in a child: the X and GL libraries keep a little memory to the
        // end of a process, which the leak check of this one must not count against the game.
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            std::string error;
            auto window = SdlWindow::Open(&error, {.height = 1920, .trustSoftwareGl = true});
            bool gles = window && Log::Contains("opengles2");
            Bitmap drawn;
            if (gles) {
                Engine::Instance().SetCanvas(window->canvas());
                // Until two frames agree: a busy machine's pictures may take more than a frame's allowance.
                for (int i = 0; i < 30; ++i) {
                    window->Frame(false);
                    Bitmap frame = window->canvas()->ReadPixels();
                    bool same = i >= 2 && frame.rgba == drawn.rgba;
                    drawn = std::move(frame);
                    if (same) break;
                }
                Engine::Instance().SetCanvas(nullptr);
            }
            int size[2] = {drawn.width, drawn.height};
            bool sent = ::write(pipeFds[1], size, sizeof size) == static_cast<ssize_t>(sizeof size);
            for (size_t at = 0; sent && at < drawn.rgba.size();) {
                ssize_t n = ::write(pipeFds[1], drawn.rgba.data() + at, drawn.rgba.size() - at);
                sent = n > 0;
                at += static_cast<size_t>(std::max<ssize_t>(n, 0));
            }
            ::_exit(!window ? 2 : !gles ? 3 : sent ? 0 : 4);
        }
        ::close(pipeFds[1]);
        int size[2] = {0, 0};
        if (::read(pipeFds[0], size, sizeof size) == static_cast<ssize_t>(sizeof size) && size[0] > 0 && size[1] > 0) {
            *gles = {size[0], size[1], std::vector<uint8_t>(static_cast<size_t>(size[0]) * size[1] * 4)};
            for (size_t at = 0; at < gles->rgba.size();) {
                ssize_t n = ::read(pipeFds[0], gles->rgba.data() + at, gles->rgba.size() - at);
                if (n <= 0) break;
                at += static_cast<size_t>(n);
            }
        }
        ::close(pipeFds[0]);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status)) << "the child drawing with OpenGL ES 2 did not end by itself";
        ASSERT_NE(WEXITSTATUS(status), 2) << "no window on the test's X server";
        ASSERT_NE(WEXITSTATUS(status), 3) << "SDL did not draw with its OpenGL ES 2 renderer";
        ASSERT_EQ(WEXITSTATUS(status), 0);

        auto soft = CreateOffscreenCanvas();
        ASSERT_TRUE(soft);
        Engine::Instance().SetCanvas(soft.get());
        ASSERT_TRUE(Engine::Instance().Render());
        *expected = soft->ReadPixels();
        Engine::Instance().SetCanvas(nullptr);
        ASSERT_EQ(gles->width, expected->width);
        ASSERT_EQ(gles->height, expected->height);
    }
};

// The largest difference of any colour channel between the two, within `area`.
int LargestDifference(const Bitmap& a, const Bitmap& b, SDL_Rect area) {
    int largest = 0;
    for (int y = area.y; y < area.y + area.h; ++y)
        for (int x = area.x; x < area.x + area.w; ++x)
            for (int c = 0; c < 3; ++c) {
                size_t i = (static_cast<size_t>(y) * a.width + x) * 4 + c;
                largest = std::max(largest, std::abs(a.rgba[i] - b.rgba[i]));
            }
    return largest;
}
}  // namespace

TEST_F(GlesRendererTest, DrawsTheGamesPicturesAsTheSoftCanvasDoes) {
    Layer("Back", Gradient("back", 900, 1500), {900, 1500}, {0, 0, 0});
    Image* tilted = Layer("Tilted", Gradient("tilted", 400, 300), {400, 300}, {-150, 400, 0});
    tilted->color = Color(1, 0.8f, 0.8f, 0.85f);
    GameObject* label = GameObject::Create("Label", nullptr);
    label->transform.size = {800, 120};
    label->transform.localPosition = {0, -600, 0};
    Text* text = label->AddComponent<Text>();
    text->text = "Dress Up Contest";
    text->fontSize = 72;

    Bitmap gles, expected;
    ASSERT_NO_FATAL_FAILURE(DrawBoth(&gles, &expected));
    if (IsSkipped()) return;
    EXPECT_LT(DifferentShare(gles, expected, 12), 0.01);
}

TEST_F(GlesRendererTest, AShadeStretchedFromAFewPixelsIsEvenToTheScreensEdges) {
    // The core lower than the screen's top, so the covering pictures go on above it as their
    // top sliver; the shade is a plain panel, made a few pixels large and stretched.
    Screen::SetShape({kCanvasWidth, kCanvasHeight, {kCanvasWidth / 2, kCanvasHeight / 2 + 240}});
    Image* back = Layer("Back", Sprite::Solid("back", 1080, 1920, Color(0.85f, 0.7f, 0.75f)), {1080, 1920}, {});
    Image* shade = Layer("Shade", Sprite::Solid("shade", 1080, 1920, Color(1, 1, 1)), {1080, 1920}, {});
    shade->color = Color::Rgb(0x2a0f26, 0.35f);
    back->transform().coverScreen = shade->transform().coverScreen = true;

    Bitmap gles, expected;
    ASSERT_NO_FATAL_FAILURE(DrawBoth(&gles, &expected));
    if (IsSkipped()) return;
    // The band above the core with the core's first rows, and the first and last columns all the way down.
    for (SDL_Rect area : {SDL_Rect{0, 0, 1080, 300}, SDL_Rect{0, 0, 200, 1920}, SDL_Rect{880, 0, 200, 1920}})
        EXPECT_LE(LargestDifference(gles, expected, area), 3) << "at " << area.x << "," << area.y;
}
