#pragma once
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Screen.h"

// Plays the game from a script, one command a line, each answered by one JSON
// line. Frames advance only when a command asks for time to pass.
class Driver {
public:
    struct Hooks {
        std::function<bool(const std::string& path, std::string* error)> screenshot;
        std::function<bool(const std::vector<std::string>& args, std::string* error)> ads;
        std::function<void()> step;  // one 1/60 s frame; the engine's own step when empty
        // `screen W H`: a window's canvas takes the new screen's size; set alone (headless) when empty.
        std::function<void(const ScreenShape&)> screen;
    };

    Driver(std::ostream& out, Hooks hooks);
    // Runs every line; returns the process exit code (non-zero if any command failed).
    int Run(std::istream& in);
    // One command; false if it failed (the answer is already written).
    bool Execute(const std::string& line);
    bool quitRequested() const { return quit_; }

private:
    using Json = nlohmann::ordered_json;
    bool Reply(Json body);
    bool Fail(const std::string& error);
    bool Ended() const;
    // Runs up to count frames, fewer if the game quits; returns how many ran.
    int Frames(int count);
    void Step();
    bool RunUntil(const std::function<bool()>& done, double seconds, const std::string& what);

    std::ostream& out_;
    Hooks hooks_;
    bool quit_ = false;
    uint64_t logCursor_ = 0;  // the number of the next log line to answer
};
