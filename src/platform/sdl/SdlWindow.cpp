#include "platform/sdl/SdlWindow.h"

#include <SDL.h>

#include "platform/Application.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/sdl/SdlRenderTarget.h"

namespace {
constexpr double kFrameSeconds = 1.0 / 60.0;

// Where the window has only SDL's software renderer, frames are drawn on our own canvas
// (which redraws only what changed and stretches pictures once, not at every draw) and
// shown as one picture.
class SoftwareWindowCanvas : public SdlRenderTarget {
public:
    SoftwareWindowCanvas(SDL_Renderer* offscreen, SDL_Surface* surface, SDL_Renderer* window, SDL_Texture* shown)
        : SdlRenderTarget(offscreen, surface), window_(window), shown_(shown) {
        OwnRenderer();
    }
    ~SoftwareWindowCanvas() override {
        SDL_DestroyTexture(shown_);
        SDL_DestroyRenderer(window_);
    }
    void Present() override {
        SdlRenderTarget::Present();
        SDL_UpdateTexture(shown_, nullptr, surface()->pixels, surface()->pitch);
        SDL_SetRenderDrawColor(window_, 0, 0, 0, 255);
        SDL_RenderClear(window_);
        SDL_RenderCopy(window_, shown_, nullptr, nullptr);
        SDL_RenderPresent(window_);
    }

private:
    SDL_Renderer* window_;
    SDL_Texture* shown_;
};

// The canvas for a window renderer: SDL's textures when it draws with the graphics card,
// else our own offscreen canvas shown through one streaming texture.
std::unique_ptr<Canvas> CanvasFor(SDL_Renderer* r) {
    SDL_RendererInfo info{};
    bool software = SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    Log::Info(std::string("window renderer: ") + (info.name ? info.name : "unknown") +
              (software ? " (software: frames drawn on the game's own canvas)" : ""));
    constexpr int kWidth = static_cast<int>(kCanvasWidth), kHeight = static_cast<int>(kCanvasHeight);
    SDL_Surface* surface;
    SDL_Renderer* offscreen;
    if (software && OpenOffscreenSurface(kWidth, kHeight, &surface, &offscreen)) {
        if (SDL_Texture* shown = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, kWidth, kHeight))
            return std::make_unique<SoftwareWindowCanvas>(offscreen, surface, r, shown);
        Log::Warning(std::string("drawing with SDL's software renderer: ") + SDL_GetError());
        SDL_DestroyRenderer(offscreen);
        SDL_FreeSurface(surface);
    }
    auto target = std::make_unique<SdlRenderTarget>(r);
    target->OwnRenderer();
    return target;
}
}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Open(std::string* error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (error) *error = SDL_GetError();
        return nullptr;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_DisplayMode mode;
    int height = 960;
    if (SDL_GetDesktopDisplayMode(0, &mode) == 0) height = std::max(640, std::min(1100, mode.h - 120));
    int width = height * 9 / 16;
    SDL_Window* w = SDL_CreateWindow("Dress Up Contest", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                     SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!w) {
        if (error) *error = SDL_GetError();
        return nullptr;
    }
    SDL_Renderer* r = SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!r) r = SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
    if (!r) {
        if (error) *error = SDL_GetError();
        SDL_DestroyWindow(w);
        return nullptr;
    }
    // The logical size letterboxes the canvas and maps mouse positions onto it.
    SDL_RenderSetLogicalSize(r, 1080, 1920);
    auto window = std::unique_ptr<SdlWindow>(new SdlWindow());
    window->window_ = w;
    window->renderer_ = r;
    window->canvas_ = CanvasFor(r);
    window->canvas_->LimitArtPerFrame(Canvas::kInteractiveArtMs);
    return window;
}

SdlWindow::~SdlWindow() {
    canvas_.reset();
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlWindow::HandleEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        using K = Input::PointerEvent::Kind;
        switch (e.type) {
            case SDL_QUIT: return false;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT)
                    Input::Queue({K::Down, {static_cast<float>(e.button.x), static_cast<float>(e.button.y)}});
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT)
                    Input::Queue({K::Up, {static_cast<float>(e.button.x), static_cast<float>(e.button.y)}});
                break;
            case SDL_MOUSEMOTION:
                Input::Queue({K::Move, {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)}});
                break;
            case SDL_MOUSEWHEEL: {
                int x = 0, y = 0;
                SDL_GetMouseState(&x, &y);
                float lx = 0, ly = 0;
                SDL_RenderWindowToLogical(renderer_, x, y, &lx, &ly);
                Input::Queue({K::Wheel, {lx, ly}, 0, static_cast<float>(e.wheel.y)});
                break;
            }
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                    e.window.event == SDL_WINDOWEVENT_SHOWN || e.window.event == SDL_WINDOWEVENT_RESTORED)
                    exposed_ = true;
                break;
            case SDL_KEYDOWN:
                // Back on a phone must never lose progress: the game decides what it means.
                if ((e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) && !e.key.repeat)
                    Input::QueueBack();
                break;
        }
    }
    return true;
}

void SdlWindow::ResetClock() { lastCounter_ = SDL_GetPerformanceCounter(); }

bool SdlWindow::Frame(bool advance) {
    Engine& engine = Engine::Instance();
    if (!HandleEvents()) return false;
    Uint64 now = SDL_GetPerformanceCounter();
    double dt = static_cast<double>(now - lastCounter_) / static_cast<double>(SDL_GetPerformanceFrequency());
    lastCounter_ = now;
    if (advance) engine.Frame(dt);
    // An unchanged picture is not drawn again, so an idle game costs almost nothing;
    // the window system says when a covered or resized window needs it again.
    uint64_t signature = Canvas::SceneSignature(engine);
    // A frame drawn with quick shortcuts is drawn again properly, moving or not.
    if ((signature == 0 || signature != lastSignature_ || exposed_ || !canvas_->Settled()) && engine.Render()) {
        lastSignature_ = signature;
        exposed_ = false;
    }
    return true;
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
        double spent = static_cast<double>(SDL_GetPerformanceCounter() - start) / freq;
        if (spent < kFrameSeconds) SDL_Delay(static_cast<Uint32>((kFrameSeconds - spent) * 1000));
    }
    engine.SetCanvas(nullptr);
}

void SetClipboardText(const std::string& text) {
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetClipboardText(text.c_str());
}
