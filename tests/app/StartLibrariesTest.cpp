#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {
// The shared libraries the dynamic loader brings in before the game's main runs.
std::string LoadedBeforeMain() {
    std::string list;
    // The loader lists what it would load and exits without running the program.
    std::FILE* out = ::popen("LD_TRACE_LOADED_OBJECTS=1 '" DRESSUP_BINARY "'", "r");
    if (!out) return list;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, out)) list += buffer;
    ::pclose(out);
    return list;
}
}  // namespace

// Every library loaded before main is paid for on every start, before the first picture can
// begin: the web client's, the SVG library's and the sound mixer's chains are opened when
// first needed, and SDL_image is not the desktop's at all.
TEST(StartLibraries, TheLateOnesAreNotLoadedBeforeMain) {
    const std::string loaded = LoadedBeforeMain();
    ASSERT_NE(loaded.find("libSDL2-2.0.so"), std::string::npos) << loaded;
    for (const char* late : {"libcurl", "librsvg", "libcairo", "libgio", "libSDL2_image", "libgssapi", "libldap",
                             "libSDL2_mixer", "libfluidsynth", "libjack"})
        EXPECT_EQ(loaded.find(late), std::string::npos) << late << " is loaded before main:\n" << loaded;
}
