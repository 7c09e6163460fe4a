// The five fashion challenge scenes: the four themes of the carousel and the
// runway of the player selection.
#include "platform/core/SceneManager.h"
#include "platform/io/Texts.h"
#include "scenes/levels/GameplayScene.h"
#include "state/Scenes.h"

namespace {
using GameplayScene::LevelPlan;
using GameplayScene::ThemePlan;
using Kind = LevelPlan::Kind;

// Takes the folder and the name together: "crown/saree_01" becomes
// "art/wardrobe/crown/saree_01.svg".
std::string W(const std::string& path) { return "art/wardrobe/" + path + ".svg"; }
// "boots" becomes "art/levels/boots.svg". The folder matters later, because the hunt looks for a
// separate worn picture for art under art/levels/.
std::string L(const std::string& name) { return "art/levels/" + name + ".svg"; }

// Defined above the registration constant, so it is initialised before any scene in this file is
// registered.
const std::vector<std::string> kWinterFauxPas = {L("scarf"), L("boots"), L("mitten")};

// Sets only what differs between catch levels. Lives, the losing reward and the rewards per piece
// and for time keep the LevelPlan defaults.
LevelPlan Catch(const std::string& instruction, int seconds, int target, float speed, float interval, int reward) {
    LevelPlan s;
    s.kind = Kind::Catch;
    s.instruction = instruction;
    s.seconds = seconds;
    s.target = target;
    s.fallSpeed = speed;
    s.waveInterval = interval;
    s.winReward = reward;
    return s;
}

// The number of rounds travels in target, the field that holds the pieces to pack in a catch
// level. A find pays 15 instead of the default 10, and the falling speed and wave interval stay
// unused by the hunt builder.
LevelPlan Hunt(const std::string& instruction, int seconds, int rounds, int reward) {
    LevelPlan s;
    s.kind = Kind::Hunt;
    s.instruction = instruction;
    s.seconds = seconds;
    s.target = rounds;
    s.winReward = reward;
    s.perObjective = 15;
    return s;
}

// The lists come in by value and are moved into the plan, so the temporaries built by the callers
// are not copied again. pieces must not be empty, since the hunt builder uses its first entry for
// its starting pictures.
ThemePlan Theme(const std::string& scene, const std::string& backdrop, std::vector<std::string> pieces,
                std::vector<std::string> fauxPas, const std::string& word) {
    ThemePlan t;
    t.scene = scene;
    t.backdrop = backdrop;
    t.themePieces = std::move(pieces);
    t.fauxPas = std::move(fauxPas);
    t.previousScene = std::string(SceneName(Scenes::FashionStyle));
    t.nextScene = scene;  // the next level of the same theme
    // The levels get harder in order: the second catch asks for 8 pieces instead of 5, drops them
    // at 320 instead of 230 and sends waves every 1.5 instead of 2.0. The winning reward rises
    // with them, from 100 to 120 to 150.
    t.levels = {
        Hunt(Texts::Format("levels.huntIntro", {{"theme", word}}), 40, 3, 100),
        Catch(Texts::Format("levels.catchIntro", {{"theme", word}}), 45, 5, 230, 2.0f, 120),
        Catch(Texts::Format("levels.rushIntro", {{"theme", word}}), 50, 8, 320, 1.5f, 150),
    };
    return t;
}

// The scene name must equal the one registered below, because Theme also stores it as nextScene.
ThemePlan Queen() {
    return Theme("QueenDressUpModeOne", "art/backdrops/saree_2.svg",
                 {W("crown/saree_01"), W("crown/runway_02"), W("necklace/saree_02"), W("necklace/runway_01"),
                  W("longdress/saree_03"), W("crown/saree_03")},
                 {W("glasses/street_02"), W("shoes/street_03"), W("jeans/runway_01")},
                 Texts::Get("levels.theme.royal"));
}

// Being on theme depends on the challenge, not on the art: the jeans wanted here are a faux pas in
// Queen and Wedding.
ThemePlan Party() {
    return Theme("PartyNightModeTwo", "art/backdrops/runway_3.svg",
                 {W("tops/runway_02"), W("shoes/runway_03"), W("bags/runway_02"), W("bags/runway_01"),
                  W("glasses/runway_02"), W("jeans/runway_01")},
                 {L("scarf"), L("mitten"), W("dupatta/modest_02")}, Texts::Get("levels.theme.party"));
}

// Four of these pieces come from art/levels/, so each also needs a worn copy there, such as
// "art/levels/worn_sunhat.svg" for the sun hat.
ThemePlan Beach() {
    return Theme("BeachDressupModeThree", L("backdrop_beach"),
                 {L("sunhat"), L("flipflops"), L("beachball"), L("swimsuit"), W("glasses/street_01"),
                  W("bags/street_02")},
                 kWinterFauxPas, Texts::Get("levels.theme.beach"));
}

ThemePlan Wedding() {
    return Theme("WeddingDressUpModeFour", "art/backdrops/wedding_1.svg",
                 {W("longdress/wedding_01"), W("flowers/wedding_02"), W("dupatta/wedding_01"), W("necklace/wedding_03"),
                  W("shoes/wedding_02"), W("mangalsutar/wedding_01")},
                 {W("jeans/runway_01"), L("boots"), W("glasses/street_03")}, Texts::Get("levels.theme.wedding"));
}

// The runway: the model chosen on the player selection, dressed in her look.
ThemePlan Runway() {
    ThemePlan t = Theme(std::string(SceneName(Scenes::MyGamePlay)), "art/backdrops/runway_1.svg",
                        {W("tops/runway_01"), W("shoes/runway_02"), W("bags/runway_03"), W("shoes/runway_04"),
                         W("necklace/runway_02"), W("crown/runway_01")},
                        {L("scarf"), L("boots"), W("dupatta/modest_01")}, Texts::Get("levels.theme.runway"));
    // Replaces the carousel that Theme set as the way back, since this scene is entered from the
    // player selection.
    t.previousScene = std::string(SceneName(Scenes::MyPlayerSelection));
    t.dressModels = true;
    // Added after the three shared levels, which gives this scene a fourth: a hunt of 4 rounds in
    // 35 seconds for 200.
    t.levels.push_back(Hunt(Texts::Get("levels.finalFitting"), 35, 4, 200));
    return t;
}

// Each plan is made inside its lambda, so its texts are looked up when the scene is built and not
// at registration. The && chain stops at the first Register that returns false.
const bool registered =
    SceneManager::Register("QueenDressUpModeOne", [] { GameplayScene::Build(Queen()); }) &&
    SceneManager::Register("PartyNightModeTwo", [] { GameplayScene::Build(Party()); }) &&
    SceneManager::Register("BeachDressupModeThree", [] { GameplayScene::Build(Beach()); }) &&
    SceneManager::Register("WeddingDressUpModeFour", [] { GameplayScene::Build(Wedding()); }) &&
    SceneManager::Register(std::string(SceneName(Scenes::MyGamePlay)), [] { GameplayScene::Build(Runway()); });
}  // namespace
