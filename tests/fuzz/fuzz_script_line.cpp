// Any bytes as one line of an automation script: reading never crashes or throws,
// a refused line says why and names no command, and a taken line's numbers are
// within the bounds every command promises. The words read again the same way.
#include <cmath>
#include <cstdint>
#include <string>

#include "FuzzFolder.h"
#include "app/Numbers.h"
#include "app/ScriptLine.h"

using fuzzfolder::Check;
using Kind = ScriptCommand::Kind;

namespace {
bool SameCommand(const ScriptLine& a, const ScriptLine& b) {
    const ScriptCommand &x = a.command, &y = b.command;
    return a.error == b.error && x.kind == y.kind && x.words == y.words && x.frames == y.frames &&
           x.seconds == y.seconds && x.x == y.x && x.y == y.y && x.arg == y.arg && x.withArg == y.withArg;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string line(reinterpret_cast<const char*>(data), size);
    ScriptLine read = ParseScriptLine(line);
    const ScriptCommand& c = read.command;

    if (!read.error.empty()) {
        Check(c.kind == Kind::Nothing, "a refused line names a command");
        Check(!c.words.empty(), "a blank line was refused");
    } else if (c.kind == Kind::Nothing) {
        Check(c.words.empty() || c.words[0][0] == '#', "a command line was taken for nothing");
    } else {
        Check(!c.words.empty(), "a command without words");
        for (const std::string& w : c.words) Check(!w.empty(), "an empty word");
    }
    Check(c.frames >= 0 && c.frames <= Numbers::kMaxFrames, "a frame count out of bounds");
    Check(c.seconds >= 0 && c.seconds <= Numbers::kMaxSeconds, "a time limit out of bounds");
    Check(std::isfinite(c.x) && std::isfinite(c.y) && std::fabs(c.x) <= 100000 && std::fabs(c.y) <= 100000,
          "a pointer position out of bounds");
    Check(c.withArg == !std::holds_alternative<std::monostate>(c.arg), "an argument without its flag");
    Check(!std::holds_alternative<GameObject*>(c.arg), "a script named an object by address");

    // The words, joined by single spaces, are the same line to the reader.
    std::string joined;
    for (const std::string& w : c.words) joined += (joined.empty() ? "" : " ") + w;
    Check(SameCommand(ParseScriptLine(joined), read), "the words read differently from the line");
    return 0;
}
