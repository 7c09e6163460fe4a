/*
 * Turns the command line into an Options value and holds the help text. ParseOptions walks the
 * arguments once from left to right, filling fields as it goes, and stops at the first bad one
 * with a message and nullopt. An option given twice keeps its last value. The seed and the frame
 * count are spelled and bounded by the rules in Numbers.
 */
#include "app/Options.h"

#include <string_view>

#include "app/Numbers.h"

const char* UsageText() {
    return "usage: dressup [options]\n"
           "  (no options)            play in a window\n"
           "  --demo                  open the engine demo scene\n"
           "  --scene NAME            start in the named scene\n"
           "  --headless              no window or sound: fixed 1/60 s frames as fast as possible\n"
           "  --script FILE|-         play the automation script (one command a line); in a window,\n"
           "                          its frames are 1/60 s steps drawn and shown as fast as they come\n"
           "  --frames N              with --headless and no script: run N frames, then quit\n"
           "  --data-dir DIR          keep the save file and preferences in DIR\n"
           "  --pictures-dir DIR      save photos under DIR instead of the Pictures folder\n"
           "  --seed N                seed of the random source (repeatable runs)\n"
           "  --ads scripted          adverts answer as the script says (ads ready/next)\n"
           "  --catalogue-url URL     HTTPS address of the cross-promotion catalogue\n"
           "  --icon-url URL          HTTPS folder of the cross-promotion icons\n"
           "  --ca-file FILE          extra trusted certificate authority (self-hosted catalogue)\n"
           "  --version               the game's name and version\n"
           "  --help                  this text\n";
}

std::optional<Options> ParseOptions(int argc, char** argv, std::string* error) {
    Options o;
    // Refusals leave through here, and the half-filled Options is dropped with them. A null
    // `error` is allowed: the reason is then lost, but the result is still nullopt.
    auto fail = [&](const std::string& why) -> std::optional<Options> {
        if (error) *error = why;
        return std::nullopt;
    };
    // Starts at 1 because argv[0] is by convention the program's name. --help and --version only
    // set a flag, so a bad option after them still refuses the whole line.
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        // Takes the next argument as the value and moves `i` past it, so the loop doesn't read it
        // again as an option. The value isn't inspected here: `--scene --demo` sets the scene to
        // "--demo" and leaves the demo flag off. False means the line ended first.
        auto value = [&](std::string& out) -> bool {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") o.help = true;
        else if (a == "--version") o.version = true;
        else if (a == "--headless") o.headless = true;
        else if (a == "--demo") o.demo = true;
        else if (a == "--script") {
            if (!value(o.script)) return fail("--script needs a file or -");
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return fail("--data-dir needs a folder");
        } else if (a == "--pictures-dir") {
            if (!value(o.picturesDir)) return fail("--pictures-dir needs a folder");
        } else if (a == "--scene") {
            if (!value(o.scene)) return fail("--scene needs a scene name");
        } else if (a == "--catalogue-url") {
            if (!value(o.catalogueUrl)) return fail("--catalogue-url needs an address");
        } else if (a == "--icon-url") {
            if (!value(o.iconUrl)) return fail("--icon-url needs an address");
        } else if (a == "--ca-file") {
            if (!value(o.caFile)) return fail("--ca-file needs a file");
        } else if (a == "--ads") {
            if (!value(o.ads) || o.ads != "scripted") return fail("--ads takes the word scripted");
        } else if (a == "--seed") {
            if (!value(v)) return fail("--seed needs a number");
            o.seed = Numbers::Unsigned64(v);
            // Tests whether a number was read, not what it is: seed 0 is accepted and stays
            // distinct from no seed at all.
            if (!o.seed)
                return fail("--seed needs a whole number from 0 to " + std::to_string(UINT64_MAX) + ", not " + v);
        } else if (a == "--frames") {
            if (!value(v)) return fail("--frames needs a number");
            std::optional<int> n = Numbers::Count(v, Numbers::kMaxFrames);
            if (!n)
                return fail("--frames needs a whole number from 0 to " + std::to_string(Numbers::kMaxFrames) +
                            ", not " + v);
            // Zero is a valid count, so the field's default of -1 is what tells an absent option
            // from `--frames 0`.
            o.frames = *n;
        } else {
            return fail("unknown option " + std::string(a) + " (see --help)");
        }
    }
    return o;
}
