#pragma once
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/GameProcess.h"

// A driver script built a line at a time. Every line gets exactly one reply, so
// the index a line returns is the index of its reply.
struct DriverScript {
    std::string text;
    size_t lines = 0;

    size_t Add(const std::string& line) {
        text += line + "\n";
        return lines++;
    }
};

// From the opening panel to a look ready for the preview: an earring and eight
// category presses make the ten styling actions.
inline void StyleTenActions(DriverScript& s, int earringsButton = 4) {
    s.Add("tap-op Indian_Game_StartPlaying");
    s.Add("wait 3.2");
    s.Add("tap-op Indian_Game_SelectCategory " + std::to_string(earringsButton));
    s.Add("tap EarringsItem1");
    for (int b = 0; b < 8; ++b) s.Add("tap-op Indian_Game_SelectCategory " + std::to_string(b));
}

// The wedding dress and earrings worn, ten styling actions in all, the preview open.
inline void StyleTheWeddingLook(DriverScript& s) {
    s.Add("tap-op Indian_Game_StartPlaying");
    s.Add("wait 3.2");
    s.Add("tap-op Indian_Game_SelectCategory 4");
    s.Add("tap EarringsItem1");
    s.Add("tap-op Indian_Game_SelectCategory 0");
    s.Add("tap LongDressItem1");
    for (int b : {1, 2, 3, 5, 6, 7}) s.Add("tap-op Indian_Game_SelectCategory " + std::to_string(b));
    s.Add("tap-op Indian_Game_Preview");
    s.Add("until-active previewPanel 2");
}

// Plays the script in the scene the arguments open; every line must succeed. The
// replies are padded so that a failed run reports its checks instead of reading
// past the end.
inline GameProcess::Result PlayScript(GameProcess& game, const std::vector<std::string>& args, const DriverScript& s) {
    auto result = game.Run(args, s.text);
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_EQ(result.replies.size(), s.lines) << result.output;
    if (result.replies.size() < s.lines) result.replies.resize(s.lines);
    return result;
}
