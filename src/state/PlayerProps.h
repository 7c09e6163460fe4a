#pragma once
#include <string>

// One lock entry of SaveData::Players. Only isLocked is ever changed; the other
// members are kept so the file keeps its shape.
struct PlayerProps {
    std::string playerName;
    int playerHealth = 0;
    int playerDamage = 0;
    int playerRange = 0;
    bool isLocked = true;

    bool operator==(const PlayerProps&) const = default;
};
