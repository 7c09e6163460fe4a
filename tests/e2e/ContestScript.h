#pragma once
#include <string>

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
