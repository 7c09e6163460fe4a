#pragma once
#include <string>

// Choices carried from one scene to the next; lives as long as the engine's context
// and is never saved. Everything starts at zero, false or empty.
class GameManager {
public:
    bool Initialized = false;  // the save file has been loaded in this process
    bool bannerCalled = false;
    std::string GameStatus;
    int objectivesAchieved = 0;
    int SessionStatus = 0;
    bool SessionAd = false;
    int selectedPlayer = 0;
    int selectedLevel = 0;
    int totalKills = 0;
    int selectedTexture = 0;
    bool stopPlaying = false;
    bool showStats = false;

    // The record the engine's context holds, made on first use.
    static GameManager& Instance();
};
