/*
 * Times SoftCompositor drawing one sprite into a 1080 by 1920 buffer in memory, and prints the
 * average milliseconds per draw for three runs of 50; arguments come in threes: sprite, load
 * number, draw scale.
 */
#include <chrono>
#include <cstdio>
#include <vector>
#include "platform/Assets.h"
#include "platform/Sprite.h"
#include "platform/sdl/SoftCompositor.h"
int main(int argc, char** argv) {
    std::vector<uint8_t> px(1080 * 1920 * 4, 0);
    SoftCompositor::Target t{px.data(), 1080, 1920, 1080 * 4};
    SoftCompositor sc;
    for (int i = 1; i < argc; i += 3) {
        auto s = Assets::LoadSprite(argv[i], std::atof(argv[i + 1]));
        float scale = std::atof(argv[i + 2]);
        const Bitmap& b = s->pixels(0);
        SoftCompositor::Picture pic{b, s->serial(), 0};
        for (int rep = 0; rep < 3; ++rep) {
            auto t0 = std::chrono::steady_clock::now();
            int n = 50;
            for (int k = 0; k < n; ++k) {
                // k % 2 makes consecutive draws differ by one pixel in size. A 400 wide sprite at
                // 0.5 alternates between 200 and 201.
                int w = static_cast<int>(b.width * scale) + (k % 2), h = static_cast<int>(b.height * scale) + (k % 2);
                sc.Draw(t, pic, {0, 0, b.width, b.height}, {540 - w / 2, 0, w, h}, nullptr, {}, true);
                sc.EndFrame();
            }
            double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count() / n;
            std::printf("%s x%.2f: %.3f ms rough %d\n", argv[i], scale, ms, (int)sc.lastDrawRough());
        }
    }
}
