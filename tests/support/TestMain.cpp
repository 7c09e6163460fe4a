#include <gtest/gtest.h>
#include <stdlib.h>

// Tests never need a screen or a sound card: SDL gets its dummy drivers unless the
// caller chose others, whichever runner starts the tests (and the game they spawn).
int main(int argc, char** argv) {
    ::setenv("SDL_VIDEODRIVER", "dummy", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
