#pragma once
#include <string>
#include <vector>

class GameObject;
class GSF_GameController;
struct Gameplay_Level_Props;

// One builder for every fashion challenge scene: the theme's configuration says
// which pieces, which levels and where the buttons lead.
namespace GameplayScene {
struct LevelPlan {
    enum class Kind { Catch, Hunt };
    Kind kind = Kind::Catch;
    std::string instruction;
    int seconds = 45;
    int target = 6;  // pieces to pack, or looks to find
    int lives = 3;
    int winReward = 100;
    int loseReward = 10;
    int perKill = 5;
    int perObjective = 10;
    int timeReward = 50;
    float fallSpeed = 240;
    float waveInterval = 1.9f;
};

struct ThemePlan {
    std::string scene;
    std::string backdrop;
    std::vector<std::string> themePieces;  // art under assets/
    std::vector<std::string> fauxPas;
    std::vector<LevelPlan> levels;
    std::string previousScene;
    std::string nextScene;
    bool dressModels = false;  // the chosen model is dressed in the chosen look at start
};

void Build(const ThemePlan& theme);

// Level content, one object per level under `levels`.
GameObject* BuildCatchLevel(const std::string& name, GameObject* levels, const ThemePlan& theme, const LevelPlan& plan,
                            GSF_GameController* controller, Gameplay_Level_Props& props);
GameObject* BuildHuntLevel(const std::string& name, GameObject* levels, const ThemePlan& theme, const LevelPlan& plan,
                           GSF_GameController* controller, Gameplay_Level_Props& props);
}  // namespace GameplayScene
