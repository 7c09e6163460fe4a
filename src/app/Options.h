#pragma once
#include <cstdint>
#include <optional>
#include <string>

// The command line of the game's binary.
struct Options {
    bool headless = false;
    bool demo = false;
    bool help = false;
    bool version = false;
    std::string script;  // file, or "-" for standard input
    std::string dataDir;
    std::string picturesDir;
    std::string scene;
    std::string ads;  // "scripted" or empty
    std::string catalogueUrl, iconUrl, caFile;
    std::optional<uint64_t> seed;
    int frames = -1;  // headless without a script: how many frames to run
    bool render = false;
};

// Returns nullopt and fills `error` for a bad option.
std::optional<Options> ParseOptions(int argc, char** argv, std::string* error);
const char* UsageText();
