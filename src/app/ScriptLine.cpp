/*
 * Reads one line of script into a ScriptCommand, or into an error text, without running anything.
 * ParseScriptLine splits the line at white space, finds the first word in kWords, checks the least
 * number of words and hands over to ReadArguments, which checks the numbers and fixed words of the
 * kinds that have them. The other kinds leave their operands in `words` as plain text.
 */
#include "app/ScriptLine.h"

#include <cmath>
#include <sstream>

#include "app/Numbers.h"

namespace {
constexpr double kMaxCoordinate = 100000;
const std::string kSecondsRule = "decimal seconds from 0 to " + std::to_string(Numbers::kMaxSeconds);
const std::string kCountRule = "a whole number from 0 to " + std::to_string(Numbers::kMaxFrames);

std::vector<std::string> Split(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    std::string w;
    while (in >> w) words.push_back(w);
    return words;
}

// The rest of the line from word `from`: a whole number, or text.
void ReadArg(const std::vector<std::string>& words, size_t from, ScriptCommand& c) {
    // With no word at `from`, `arg` keeps its default and withArg is what records that none was
    // given.
    c.withArg = words.size() > from;
    if (!c.withArg) return;
    std::string rest = words[from];
    // The words are joined again with single spaces, so a run of spaces or tabs inside a text
    // argument shrinks to one space.
    for (size_t i = from + 1; i < words.size(); ++i) rest += " " + words[i];
    // Only a lone 32-bit whole number becomes an int: "007" gives 7, while "1 2", "2.5" and
    // "3000000000" stay text.
    if (std::optional<int> n = Numbers::Int(rest)) c.arg = *n;
    else c.arg = rest;
}

using Kind = ScriptCommand::Kind;
struct Word {
    const char* name;
    Kind kind;
    size_t words;       // how many words at least, the command's own included
    const char* usage;  // shown when there are fewer
};
// Names are matched whole and case counts. `wait` and `frames` share one kind, and ReadArguments
// tells them apart by the first word. Entries that need one word have no usage text, since the
// command's own word already satisfies them.
const Word kWords[] = {
    {"wait", Kind::Wait, 2, "wait SECONDS"},
    {"frames", Kind::Wait, 2, "frames N"},
    {"until-scene", Kind::UntilScene, 2, "until-scene NAME [SECONDS] | until-active PATH [SECONDS]"},
    {"until-active", Kind::UntilActive, 2, "until-scene NAME [SECONDS] | until-active PATH [SECONDS]"},
    {"tap", Kind::Tap, 2, "tap PATH"},
    {"tap-op", Kind::TapOp, 2, "tap-op OPERATION [ARG]"},
    {"pointer", Kind::Pointer, 2, "pointer down X Y | pointer move X Y | pointer up"},
    {"key", Kind::Key, 2, "key back"},
    {"call", Kind::Call, 3, "call PATH OPERATION [ARG]"},
    {"get", Kind::Get, 2, "get PATH"},
    {"find", Kind::Find, 2, "find NAME"},
    {"tree", Kind::Tree, 1, ""},
    {"scene", Kind::Scene, 1, ""},
    {"load", Kind::Load, 2, "load SCENE"},
    {"pref", Kind::Pref, 2, "pref KEY"},
    {"log", Kind::Log, 1, ""},
    {"ads", Kind::Ads, 1, ""},
    {"shot", Kind::Shot, 2, "shot FILE"},
    {"screen", Kind::Screen, 1, ""},
    {"quit", Kind::Quit, 1, ""},
};

// The numbers and words after the command; an error, or empty.
std::string ReadArguments(const std::vector<std::string>& w, ScriptCommand& c) {
    // Indexes w[1] without a test in the kinds whose table entry asks for at least two words, so
    // the caller must check that count first. Optional words beyond it are tested here.
    switch (c.kind) {
        case Kind::Wait:
            if (w[0] == "wait") {
                std::optional<double> s = Numbers::Decimal(w[1], Numbers::kMaxSeconds, false);
                if (!s) return "wait takes " + kSecondsRule + ", not " + w[1];
                // Seconds become frames at 60 a second, rounded to the nearest: 0.5 gives 30, 0.01
                // gives 1 (from 0.6) and 0.005 gives 0. The largest wait, 3600, gives 216000, the
                // same bound `frames` has.
                c.frames = static_cast<int>(std::lround(*s * 60));
            } else {
                std::optional<int> n = Numbers::Count(w[1], Numbers::kMaxFrames);
                if (!n) return "frames takes " + kCountRule + ", not " + w[1];
                c.frames = *n;
            }
            return {};
        case Kind::UntilScene:
        case Kind::UntilActive:
            // Without a third word the time limit keeps the default set in ScriptCommand, 30
            // seconds.
            if (w.size() > 2) {
                std::optional<double> s = Numbers::Decimal(w[2], Numbers::kMaxSeconds, false);
                if (!s) return "the time limit takes " + kSecondsRule + ", not " + w[2];
                c.seconds = *s;
            }
            return {};
        case Kind::Pointer:
            // `up` needs no position, so x and y stay 0 for it. Any other word is held to the
            // coordinates first, and only afterwards is the word itself checked.
            if (w[1] != "up") {
                if (w.size() < 4) return "usage: pointer down|move X Y";
                std::optional<double> px = Numbers::Decimal(w[2], kMaxCoordinate, true);
                std::optional<double> py = Numbers::Decimal(w[3], kMaxCoordinate, true);
                if (!px || !py) return "pointer takes decimal canvas coordinates, not " + w[2] + " " + w[3];
                c.x = static_cast<float>(*px);
                c.y = static_cast<float>(*py);
            }
            if (w[1] != "down" && w[1] != "move" && w[1] != "up") return "pointer takes down, move or up";
            return {};
        case Kind::Screen:
            // A bare `screen` is valid and leaves x and y at 0, which an accepted size can't be,
            // since both sides must be above 0.
            if (w.size() == 1) return {};
            if (w.size() == 3) {
                std::optional<double> width = Numbers::Decimal(w[1], kMaxCoordinate, false);
                std::optional<double> height = Numbers::Decimal(w[2], kMaxCoordinate, false);
                if (width && height && *width > 0 && *height > 0) {
                    c.x = static_cast<float>(*width);
                    c.y = static_cast<float>(*height);
                    return {};
                }
            }
            return "usage: screen [WIDTH HEIGHT] (a view's size, above 0)";
        case Kind::Key: return w[1] == "back" ? "" : "key takes back";
        // The argument starts after the operation: word 2 in `tap-op OPERATION ARG`, word 3 in
        // `call PATH OPERATION ARG`.
        case Kind::TapOp: ReadArg(w, 2, c); return {};
        case Kind::Call: ReadArg(w, 3, c); return {};
        default: return {};
    }
}
}  // namespace

ScriptLine ParseScriptLine(const std::string& rawLine) {
    ScriptLine out;
    std::string line = rawLine;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    ScriptCommand& c = out.command;
    c.words = Split(line);
    // Split yields no empty words, so the first character can be read once the list isn't empty.
    // The kind is still Nothing here and the error is empty.
    if (c.words.empty() || c.words[0][0] == '#') return out;  // blank lines and comments answer nothing
    for (const Word& word : kWords) {
        if (c.words[0] != word.name) continue;
        c.kind = word.kind;
        if (c.words.size() < word.words) out.error = std::string("usage: ") + word.usage;
        else out.error = ReadArguments(c.words, c);
        // A refused line goes back to Nothing, so its kind can't be acted on even if some fields
        // were already filled.
        if (!out.error.empty()) c.kind = Kind::Nothing;
        return out;
    }
    out.error = "unknown command " + c.words[0] +
                " (wait, frames, until-scene, until-active, tap, tap-op, pointer, key, call, get, "
                "find, tree, scene, pref, log, ads, shot, screen, quit)";
    return out;
}
