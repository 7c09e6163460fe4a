/*
 * Steps the engine by the fixed kStep without waiting between frames; RunUntilQuit looks for a
 * quit before each frame, so it can return 0.
 */
#include "platform/backends/headless/HeadlessClock.h"

#include "platform/core/Engine.h"
#include "platform/io/Application.h"

namespace HeadlessClock {
void RunFrames(int count) {
    for (int i = 0; i < count; ++i) Engine::Instance().Frame(kStep);
}

int RunUntilQuit(int limit) {
    int frames = 0;
    while (frames < limit && !Application::QuitRequested()) {
        Engine::Instance().Frame(kStep);
        ++frames;
    }
    return frames;
}
}  // namespace HeadlessClock
