/*
 * Builds a whole fashion challenge scene from one ThemePlan, putting a game controller and an
 * offer wall on the root object. Build makes the models first, then one object per level with its
 * rules and rewards, and last the HUD, the popups and the sounds. The pieces meet in the
 * controller: the helpers write the labels, panels and audio sources they create into its
 * gameplay_UI and soundProps, and the buttons call back into it by method name. The HUD has to
 * come before the popups, because the back key needs the pause button that the HUD makes.
 */
#include "scenes/levels/GameplayScene.h"

#include "effects/SideControls.h"
#include "levels/GSF_GameController.h"
#include "levels/GSF_OfferWall.h"
#include "levels/OfferSlot.h"
#include "platform/io/Assets.h"
#include "platform/io/Texts.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LoadingScreen.h"
#include "platform/ui/Text.h"
#include "scenes/PausePanelKit.h"
#include "scenes/SceneKit.h"
#include "scenes/levels/LevelSceneKit.h"

using namespace SceneKit;

namespace GameplayScene {
namespace {
// The popups made by Popup share this tint, which leaves the scene partly visible behind them. The
// loading panel uses its own, nearly opaque colour instead.
const Color kDim(0.1f, 0.02f, 0.12f, 0.6f);

void Hud(GameObject* root, GSF_GameController* c) {
    // A reference, so every assignment below lands in the controller's own struct.
    Gameplay_UI& ui = c->gameplay_UI;
    GameObject* level = Panel("LevelPill", root, {260, 100}, {-380, 860, 0}, Color(1, 1, 1, 0.92f), 50)->gameObject();
    Label("LevelLabel", level, Texts::Get("gameplay.level"), {130, 60}, {-50, 0, 0}, 38, kPurple, true);
    // The texts set in this function are starting values. The label is stored so that the number
    // can be changed during play.
    ui.gameLevel = Label("gameLevel", level, "1", {80, 70}, {60, 0, 0}, 46, kInk, true);
    GameObject* timer = Panel("TimerBox", root, {280, 100}, {-60, 860, 0}, Color(1, 1, 1, 0.92f), 50)->gameObject();
    ui.levelTime = Label("levelTime", timer, "", {260, 70}, {}, 44, kInk, true);
    GameObject* coins = Panel("CoinPill", root, {300, 100}, {250, 860, 0}, Color(1, 1, 1, 0.92f), 50)->gameObject();
    Picture("CoinIcon", coins, "art/ui/coin.svg", {70, 70}, {-105, 0, 0});
    ui.totalCoins = Label("totalCoins", coins, "", {200, 70}, {25, 0, 0}, 40, kInk, true);
    ui.pauseBtn =
        TextButton("pauseBtn", root, Texts::Get("gameplay.pause"), {110, 100}, {470, 860, 0}, kPurple, c, "PauseGame")
            ->gameObject();
    // Laid out for the right thumb; the whole row turns round for the left.
    root->AddComponent<SideControls>()->controls = {level, timer, coins, ui.pauseBtn.get()};
    // These are node names, not variable names: the level pill is the local "level" but is found
    // as "LevelPill".
    SceneKit::Anchor(root, ScreenAnchor::Top, {"LevelPill", "TimerBox", "CoinPill", "pauseBtn"});
}

// Returns the dimmed backdrop, not the card on it. Callers hide or show the whole popup through
// that object and fetch the content area with FindChild("Card"), so the child's name is part of
// the contract.
GameObject* Popup(const std::string& name, GameObject* root, const std::string& title, Vec2 size) {
    GameObject* panel = Backdrop(name, root, kDim)->gameObject();
    LevelSceneKit::Card("Card", panel, size, {}, title);
    // Popups start hidden, and callers can still add children to the inactive panel afterwards.
    panel->SetActive(false);
    return panel;
}

// The spaces before the label make room for the badge. The button is 480 wide, so its left edge is
// at -240, and the 70 wide badge at -185 covers -220 to -150. WatchVideo is bound without an
// index; the link from button to reward is made in the wall's videosProperties.
Button* VideoButton(const std::string& name, GameObject* parent, const std::string& label, Vec3 at,
                    GSF_OfferWall* wall) {
    Button* b = TextButton(name, parent, "   " + label, {480, 110}, at, kGold, wall, "WatchVideo");
    Picture("VideoBadge", b->gameObject(), "art/ui/video_badge.svg", {70, 70}, {-185, 0, 0});
    return b;
}

// Needs ui.pauseBtn from Hud. Each popup follows the same path: make it, fill its card, then store
// the panel in gameplay_UI so that the controller can reach it.
void Panels(GameObject* root, GSF_GameController* c, GSF_OfferWall* wall) {
    Gameplay_UI& ui = c->gameplay_UI;

    GameObject* instruction = Popup("instructionPanel", root, Texts::Get("levels.yourChallenge"), {900, 760});
    GameObject* card = instruction->FindChild("Card");
    // Starts empty because one panel serves every level; the text for each level travels in
    // levelInstruction.
    ui.startInstruction = Label("startInstruction", card, "", {780, 380}, {0, 40, 0}, 44, kInk);
    TextButton("StartButton", card, Texts::Get("gameplay.letsGo"), {420, 130}, {0, -270, 0}, kPink, c, "StartPlaying");
    ui.instructionPanel = instruction;

    // The one pause panel, with the level's own choices.
    PausePanelKit::Built pause =
        PausePanelKit::Build(root, "pausePanel",
                             {{"ResumeButton", Texts::Get("common.resume"), kGreen, c, "ResumeGame"},
                              {"RetryButton", Texts::Get("gameplay.retry"), kPink, c, "RetryLevel"},
                              {"MenuButton", Texts::Get("common.menu"), kPurple, c, "MainMenu"}});
    // Index 0 is the resume button only because it is first in the list above. Reordering that
    // list would give the back key another button.
    Button* resume = pause.buttons[0];
    ui.pausePanel = pause.panel;
    // A level pauses with its own panel: back resumes, or presses its pause button.
    SceneKit::AddBackKey(root, {resume, ui.pauseBtn.get() ? ui.pauseBtn->GetComponent<Button>() : nullptr});

    GameObject* complete = Popup("levelCompletePanel", root, Texts::Get("levels.levelComplete"), {860, 980});
    // The same variable is pointed at each new popup's card in turn. It must be set again before
    // any child is added, or the child would land on the previous popup.
    card = complete->FindChild("Card");
    Picture("Trophy", card, "art/ui/trophy.svg", {220, 220}, {0, 230, 0});
    Picture("CoinIcon", card, "art/ui/coin.svg", {80, 80}, {-110, 60, 0});
    ui.levelCompleteCoins = Label("levelCompleteCoins", card, "0", {260, 90}, {60, 60, 0}, 64, kInk, true);
    Button* doubleBtn = VideoButton("DoubleButton", card, Texts::Get("levels.doubleCoins"), {0, -80, 0}, wall);
    TextButton("NextButton", card, Texts::Get("gameplay.next"), {360, 120}, {0, -220, 0}, kGreen, c, "NextLevel");
    TextButton("RetryButton", card, Texts::Get("gameplay.retry"), {240, 100}, {-200, -380, 0}, kPink, c, "RetryLevel");
    TextButton("MenuButton", card, Texts::Get("common.menu"), {240, 100}, {200, -380, 0}, kPurple, c, "MainMenu");
    ui.levelCompletePanel = complete;

    GameObject* gameDone = Popup("gameCompletePanel", root, Texts::Get("levels.challengeComplete"), {860, 900});
    card = gameDone->FindChild("Card");
    Picture("Trophy", card, "art/ui/trophy.svg", {240, 240}, {0, 190, 0});
    Picture("CoinIcon", card, "art/ui/coin.svg", {80, 80}, {-110, 10, 0});
    ui.gameCompleteCoins = Label("gameCompleteCoins", card, "0", {260, 90}, {60, 10, 0}, 64, kInk, true);
    TextButton("RetryButton", card, Texts::Get("gameplay.playAgain"), {360, 120}, {0, -170, 0}, kPink, c, "RetryLevel");
    TextButton("MenuButton", card, Texts::Get("common.menu"), {360, 120}, {0, -320, 0}, kPurple, c, "MainMenu");
    ui.gameCompletePanel = gameDone;

    GameObject* fail = Popup("levelFailPanel", root, Texts::Get("contest.soClose"), {860, 980});
    card = fail->FindChild("Card");
    // Despite its name, this label starts with a sentence rather than a coin count, so it is wide
    // and uses a smaller font than the coin labels on the other popups.
    ui.levelFailedCoins =
        Label("levelFailedCoins", card, Texts::Get("gameplay.lookNotTogether"), {760, 130}, {0, 230, 0}, 44, kPurple);
    Button* reviveBtn = VideoButton("ReviveButton", card, Texts::Get("levels.revive"), {0, 80, 0}, wall);
    Button* skipBtn = VideoButton("SkipButton", card, Texts::Get("levels.skipLevel"), {0, -50, 0}, wall);
    TextButton("RetryButton", card, Texts::Get("gameplay.retry"), {360, 120}, {0, -210, 0}, kPink, c, "RetryLevel");
    TextButton("MenuButton", card, Texts::Get("common.menu"), {360, 120}, {0, -360, 0}, kPurple, c, "MainMenu");
    ui.levelFailPanel = fail;

    // The order matters, because the offer slots below refer to these entries by position: 0
    // doubles the coins, 1 revives and 2 skips the level. A new entry belongs at the end unless
    // the slots' numbers are changed too.
    wall->videosProperties = {
        {Rewarded_Videos_Properties::RewardType::coinsBoost, {}, doubleBtn},
        {Rewarded_Videos_Properties::RewardType::revivePlayer, {}, reviveBtn},
        {Rewarded_Videos_Properties::RewardType::skipLevel, {}, skipBtn},
    };
    auto* completeSlot = complete->AddComponent<OfferSlot>();
    completeSlot->wall = wall;
    // The complete popup has just the double button, which is entry 0.
    completeSlot->offers = {0};
    auto* failSlot = fail->AddComponent<OfferSlot>();
    failSlot->wall = wall;
    // The fail popup carries both the revive and the skip button, entries 1 and 2.
    failSlot->offers = {1, 2};

    GameObject* loading = Backdrop("loadingPanel", root, Color(0.29f, 0.1f, 0.26f, 0.96f))->gameObject();
    Label("Loading", loading, Texts::Get("common.loading"), {900, 100}, {0, 120, 0}, 64, Color(1, 1, 1), true);
    ui.loadingBarFill = LoadingBar("loadingBarFill", loading, {760, 44}, {0, -40, 0});
    ui.loadProgressText = Label("loadProgressText", loading, "0%", {300, 70}, {0, -130, 0}, 48, Color(1, 1, 1), true);
    loading->AddComponent<LoadingScreen>();
    // Hidden once its children and the LoadingScreen component are in place.
    loading->SetActive(false);
    ui.loadingPanel = loading;
}

// Only the music passes true, which makes it loop and start by itself. The effects keep the
// default, so they wait to be played.
void Sounds(GameObject* root, GSF_GameController* c) {
    GamePlay_Sounds& s = c->soundProps;
    s.bgMusic = LevelSceneKit::Sound("bgMusic", root, "music_styling", true);
    s.defaultBtnSFX = LevelSceneKit::Sound("defaultBtnSFX", root, "click");
    s.winSFX = LevelSceneKit::Sound("winSFX", root, "win");
    s.loseSFX = LevelSceneKit::Sound("loseSFX", root, "lose");
    s.gameCompleteSFX = LevelSceneKit::Sound("gameCompleteSFX", root, "star");
    s.countDownSFX = LevelSceneKit::Sound("countDownSFX", root, "tick");
}
}  // namespace

// Creates the controller and the wall before anything else that needs them, since level builders,
// buttons and popups are all handed one or both.
void Build(const ThemePlan& theme) {
    GameObject* root = Node("GameplayRoot", nullptr, {1080, 1920});
    Picture("Background", root, theme.backdrop, {1080, 1920});
    auto* controller = root->AddComponent<GSF_GameController>();
    auto* wall = root->AddComponent<GSF_OfferWall>();
    controller->PreviousScene = theme.previousScene;
    controller->NextScene = theme.nextScene;
    controller->GameWinDelay = 1.0f;
    controller->GameLooseDelay = 1.0f;
    controller->setUpEveryLevel = true;

    // The models; the chosen one stays, the others leave at start.
    GameObject* models = Node("Models", root, {1080, 1920});
    const auto& infos = LevelSceneKit::Models();
    for (size_t i = 0; i < infos.size(); ++i) {
        Gameplay_PlayerProps props;
        // In a dressing theme the model starts with no look of its own and receives the full list
        // of looks below. Otherwise it wears its own look from the start and playerTextures stays
        // empty.
        SpritePtr own = theme.dressModels ? nullptr : Assets::LoadSprite(infos[i].look);
        props.player = LevelSceneKit::Model(infos[i].name, models, {360, 720}, {0, -380, 0}, own);
        if (theme.dressModels)
            for (size_t look = 0; look < infos.size(); ++look)
                props.playerTextures.push_back(Assets::LoadSprite(LevelSceneKit::LookAsset(static_cast<int>(look))));
        // Pushed in Models() order, so an index into playerProps means the same model as that
        // index there.
        controller->playerProps.push_back(props);
    }

    GameObject* levels = Node("Levels", root, {1080, 1920});
    // Level names count from one while the controller's list counts from zero: entry 0 is the
    // object "Level1".
    for (size_t i = 0; i < theme.levels.size(); ++i) {
        const LevelPlan& plan = theme.levels[i];
        Gameplay_Level_Props props;
        const std::string name = "Level" + std::to_string(i + 1);
        // The level builder fills in part of props itself: the spawn point, the objective count
        // and the kill settings. The lines below add the rewards, the timing and the instruction,
        // and the two groups do not overlap.
        props.gameLevel = plan.kind == LevelPlan::Kind::Catch
                              ? BuildCatchLevel(name, levels, theme, plan, controller, props)
                              : BuildHuntLevel(name, levels, theme, plan, controller, props);
        props.winReward = plan.winReward;
        props.loseReward = plan.loseReward;
        props.perKillReward = plan.perKill;
        props.perObjectiveReward = plan.perObjective;
        // A plan with 0 seconds gives an untimed level; the default of 45 gives a timed one.
        props.isTimeBased = plan.seconds > 0;
        props.timeInSeconds = plan.seconds;
        props.timeReward = plan.timeReward;
        props.failOnTimeUp = true;
        // An empty instruction turns the opening panel off for that level.
        props.showInstruction = !plan.instruction.empty();
        props.levelInstruction = plan.instruction;
        // Added only when both groups of fields are complete, and in theme order, which is the
        // order of play.
        controller->gameplay_Level_Props.push_back(props);
    }

    // Hud goes first because Panels reads the pause button it stores.
    Hud(root, controller);
    Panels(root, controller, wall);
    Sounds(root, controller);
}
}  // namespace GameplayScene
