// The game's binary: a window to play in, or headless for tests and automation.
#include <csignal>
#include <fstream>
#include <iostream>

#include "app/Game.h"
#include "app/Options.h"

int main(int argc, char** argv) {
    // Past a file-size limit the write fails as on a full disk, which every writer
    // handles (the old file stays whole), instead of the signal ending the game.
    std::signal(SIGXFSZ, SIG_IGN);
    std::string error;
    auto options = ParseOptions(argc, argv, &error);
    if (!options) {
        std::cerr << "dressup: " << error << "\n\n" << UsageText();
        return 2;
    }
    if (options->version) {
        std::cout << "Dress Up Contest " DRESSUP_VERSION "\n";
        return 0;
    }
    if (options->help) {
        std::cout << UsageText();
        return 0;
    }
    return RunGame(*options);
}
