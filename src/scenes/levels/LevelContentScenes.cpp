// The content of the two kinds of fashion challenge: catch the trend, find the piece.
#include "effects/CardRank.h"
#include "effects/MyEnemySpawner.h"
#include "levels/FallingPiece.h"
#include "levels/GSF_GameController.h"
#include "levels/OutfitHuntLevel.h"
#include "levels/TrendCatchLevel.h"
#include "platform/io/Assets.h"
#include "platform/io/Texts.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/SceneKit.h"
#include "scenes/levels/GameplayScene.h"
#include "scenes/levels/LevelSceneKit.h"

using namespace SceneKit;

namespace GameplayScene {
namespace {
constexpr float kPieceSize = 170;
// Changing this number also means changing the lane spacing in BuildCatchLevel, which is worked
// out for five.
constexpr int kLanes = 5;

// Makes a pattern for the spawner rather than a piece in play, which is why it ends up inactive.
// It waits at y 820, the same height as the lanes.
Image* PieceTemplate(const std::string& name, GameObject* layer, const std::string& art, bool onTheme) {
    Image* image = Picture(name, layer, art, {kPieceSize, kPieceSize}, {0, 820, 0});
    image->fitToVisibleBounds = true;
    image->preserveAspect = true;
    image->gameObject()->AddComponent<Button>();
    // This flag is what tells a wanted piece from a faux pas; the two are otherwise built alike.
    image->gameObject()->AddComponent<FallingPiece>()->onTheme = onTheme;
    image->gameObject()->SetActive(false);
    return image;
}

// Hands its results back through the reference parameters. The two labels go straight into the
// caller's component, while the star row returns through a plain pointer that the caller stores
// itself. lives must be the number given to that component, so that the row has one star per life.
void CommonHud(GameObject* level, Ref<Text>& progress, Ref<Text>& feedback, CardRank*& rank, int lives) {
    Panel("ProgressPill", level, {420, 90}, {-270, 640, 0}, Color(1, 1, 1, 0.9f), 45);
    progress = Label("Progress", level, "", {400, 70}, {-270, 640, 0}, 40, kInk, true);
    rank = LevelSceneKit::StarRow("Lives", level, lives, 80, {300, 640, 0});
    feedback = Label("Feedback", level, "", {900, 70}, {0, 540, 0}, 44, Color(1, 1, 1), true);
}

// A wardrobe layer is drawn in the model's frame already; a challenge's own piece
// has a worn copy beside it.
std::string WornArt(const std::string& art) {
    const std::string levels = "art/levels/";
    // rfind with position 0 can match only at the start, so this tests for a prefix.
    // "art/wardrobe/tops/runway_02.svg" fails it and is returned unchanged.
    if (art.rfind(levels, 0) != 0) return art;
    // "art/levels/sunhat.svg" becomes "art/levels/worn_sunhat.svg".
    return levels + "worn_" + art.substr(levels.size());
}
}  // namespace

// Sets up the catcher, the suitcase and a spawner with its patterns and lanes. plan.target is
// written both to the catcher and to props.totalObjectives, and the two must agree or the level
// and the controller would count to different goals.
GameObject* BuildCatchLevel(const std::string& name, GameObject* levels, const ThemePlan& theme, const LevelPlan& plan,
                            GSF_GameController* controller, Gameplay_Level_Props& props) {
    GameObject* level = Node(name, levels, {1080, 1920});
    auto* catcher = level->AddComponent<TrendCatchLevel>();
    catcher->controller = controller;
    catcher->objectiveTarget = plan.target;
    catcher->lives = plan.lives;
    catcher->fallSpeed = plan.fallSpeed;
    catcher->waveInterval = plan.waveInterval;
    // Just above the suitcase: that picture is 220 high around -700, so its top edge is at -590,
    // 30 below this line.
    catcher->landY = -560;

    // Model stands to the side of the suitcase; the pieces rain over both.
    props.spawnPoint = Node("SpawnPoint", level, {10, 10}, {-330, -380, 0});
    Picture("Suitcase", level, "art/levels/suitcase.svg", {760, 220}, {120, -700, 0});

    GameObject* layer = Node("Pieces", level, {1080, 1920});
    auto* spawner = level->AddComponent<MyEnemySpawner>();
    // Wanted pieces go into Robots and faux pas into Animals. The list and the onTheme argument
    // have to be chosen together.
    for (size_t i = 0; i < theme.themePieces.size(); ++i)
        spawner->Robots.push_back(
            PieceTemplate("Trend" + std::to_string(i), layer, theme.themePieces[i], true)->gameObject());
    for (size_t i = 0; i < theme.fauxPas.size(); ++i)
        spawner->Animals.push_back(
            PieceTemplate("FauxPas" + std::to_string(i), layer, theme.fauxPas[i], false)->gameObject());
    // Lanes lie 200 apart and centred: lane 0 is at -400, lane 2 at 0 and lane 4 at 400. With
    // pieces 170 wide, neighbours keep a gap of 30.
    for (int lane = 0; lane < kLanes; ++lane)
        spawner->spawnPoint.push_back(
            Node("Lane" + std::to_string(lane), layer, {10, 10}, {-400.0f + lane * 200.0f, 820, 0}));
    catcher->spawner = spawner;
    catcher->pieceLayer = layer;

    CardRank* rank = nullptr;
    CommonHud(level, catcher->progressText, catcher->feedbackText, rank, plan.lives);
    catcher->rank = rank;

    props.isObjecttiveIncluded = true;
    props.totalObjectives = plan.target;
    props.isKillingIncluded = true;
    // No kills are asked for, so the objective count is the goal that carries a number.
    props.targetsToKill = 0;
    return level;
}

// Uses the theme's wanted pieces only; fauxPas plays no part in a hunt. The target counts rounds
// and goes to both the component and props, as in the catch level.
GameObject* BuildHuntLevel(const std::string& name, GameObject* levels, const ThemePlan& theme, const LevelPlan& plan,
                           GSF_GameController* controller, Gameplay_Level_Props& props) {
    GameObject* level = Node(name, levels, {1080, 1920});
    auto* hunt = level->AddComponent<OutfitHuntLevel>();
    hunt->controller = controller;
    hunt->rounds = plan.target;
    hunt->lives = plan.lives;
    // pool and worn are parallel lists: entry i is the same piece, first as shown on the rail and
    // then as worn on the model. They must grow together.
    for (auto& art : theme.themePieces) {
        hunt->pool.push_back(Assets::LoadSprite(art));
        hunt->worn.push_back(Assets::LoadSprite(WornArt(art)));
    }

    props.spawnPoint = Node("SpawnPoint", level, {10, 10}, {-270, 120, 0});
    // The client's wish, in a speech bubble beside the model.
    GameObject* bubble = Panel("Request", level, {440, 420}, {240, 230, 0}, Color(1, 1, 1, 0.95f), 60)->gameObject();
    // The wish keeps clear of the bubble's round corners.
    Label("Ask", bubble, Texts::Get("levelContent.imLookingFor"), {380, 56}, {0, 145, 0}, 38, kPurple, true);
    // The first piece is only a starting picture; the component holds the image so that it can
    // show the current wish. front() requires a theme with at least one piece.
    Image* wanted = Picture("requestPicture", bubble, theme.themePieces.front(), {260, 260}, {0, -30, 0});
    wanted->fitToVisibleBounds = true;
    wanted->preserveAspect = true;
    hunt->requestPicture = wanted;

    // The rail: two rows of three.
    GameObject* rail = Panel("Rail", level, {1000, 560}, {0, -560, 0}, Color(1, 1, 1, 0.75f), 50)->gameObject();
    for (int slot = 0; slot < 6; ++slot) {
        // Slot 4 gives 4 % 3 - 1 = 0, so x is 0, and as it is not below 3 it sits in the lower row
        // at -140. Faces are 270 wide at steps of 310, which leaves 40 between them.
        float x = (slot % 3 - 1) * 310.0f;
        float y = slot < 3 ? 130.0f : -140.0f;
        Image* face = Panel("Option" + std::to_string(slot), rail, {270, 240}, {x, y, 0}, Color::Rgb(0xfff0f6), 36);
        auto* button = face->gameObject()->AddComponent<Button>();
        button->targetGraphic = face;
        // The slot number sent on a tap is also the picture's index in hunt->options, because both
        // follow this loop.
        button->Bind(hunt, "OutfitHunt_Pick", slot);
        Image* picture = Picture("Piece", face->gameObject(), theme.themePieces.front(), {210, 200}, {});
        picture->fitToVisibleBounds = true;
        picture->preserveAspect = true;
        // The picture lies over the face that carries the Button, so it must not take the tap
        // itself.
        picture->raycastTarget = false;
        hunt->options.push_back(picture);
    }

    CardRank* rank = nullptr;
    CommonHud(level, hunt->progressText, hunt->feedbackText, rank, plan.lives);
    hunt->rank = rank;

    props.isObjecttiveIncluded = true;
    props.totalObjectives = plan.target;
    // A hunt has no kill count, so finding the pieces is its only goal.
    props.isKillingIncluded = false;
    return level;
}
}  // namespace GameplayScene
