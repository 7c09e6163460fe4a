#pragma once
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"

// One line of an automation script, read but not run: which command, its words
// and its numbers checked. Reading touches no game, so any line can be tried.
struct ScriptCommand {
    enum class Kind {
        Nothing,  // a blank line or a comment
        Wait,     // wait S and frames N: `frames` frames
        UntilScene,
        UntilActive,
        Tap,
        TapOp,
        Pointer,
        Key,
        Call,
        Get,
        Find,
        Tree,
        Scene,
        Load,
        Pref,
        Log,
        Ads,
        Shot,
        Screen,  // screen W H: the screen fits a view of that size (a phone's, in points)
        Quit,
    };
    Kind kind = Kind::Nothing;
    std::vector<std::string> words;  // the command first
    int frames = 0;                  // Wait
    double seconds = 30;             // UntilScene, UntilActive: the time limit
    float x = 0, y = 0;              // Pointer down and move; Screen: the view's width and height
    OpArg arg;                       // TapOp, Call
    bool withArg = false;
};

struct ScriptLine {
    ScriptCommand command;
    std::string error;  // why the line is refused; empty when it is not
};

ScriptLine ParseScriptLine(const std::string& line);
