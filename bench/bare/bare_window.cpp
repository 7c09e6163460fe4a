// The bare SDL program the game's start-up is measured beside (bench_binary): a window of
// the size the game opens, its surface filled and shown once, linked with SDL alone. As a
// mode of the benchmark itself it carried every library the game links, and was paid for
// them as the game was.
#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>

int main() {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_DisplayMode mode;
    int height = SDL_GetDesktopDisplayMode(0, &mode) == 0 ? std::max(640, std::min(1100, mode.h - 120)) : 960;
    SDL_Window* w = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, height * 9 / 16, height,
                                     SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Surface* s = w ? SDL_GetWindowSurface(w) : nullptr;
    if (!s) return 1;
    SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 40, 30, 60));
    SDL_UpdateWindowSurface(w);
    if (const char* log = std::getenv("DRESSUP_FRAME_LOG")) {
        using Ms = std::chrono::duration<double, std::milli>;
        std::ofstream(log) << std::fixed << Ms(std::chrono::steady_clock::now().time_since_epoch()).count()
                           << " 0 1 bare\n";
    }
    _exit(0);
}
