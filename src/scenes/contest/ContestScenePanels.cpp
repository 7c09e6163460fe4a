// The panels of a contest scene: judging, opening, preview and photo, notices,
// result, coins, loading and the sounds.
#include <map>

#include "contest/ClosablePanel.h"
#include "effects/PanelAppear.h"
#include "platform/Animator.h"
#include "platform/Assets.h"
#include "platform/Audio.h"
#include "platform/SoundBank.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/SceneKit.h"
#include "scenes/contest/ContestSceneBuilder.h"

using namespace SceneKit;

namespace ContestScene {
namespace {
std::string Title(const std::string& mode) {
    static const std::map<std::string, std::string> kTitles = {
        {"IndianWeddingModeOne", "Wedding Look"},      {"IndianStylishSareeModeTwo", "Stylish Saree"},
        {"IndianStreetModeThree", "Street Style"},     {"IndianMuslimGirlsModeFour", "Graceful Modest Look"},
        {"IndianRunwayModeFive", "Runway Walk"},
    };
    auto it = kTitles.find(mode);
    return it == kTitles.end() ? mode : it->second;
}

// Three empty star slots with the won star hidden on each; returns the won stars.
std::vector<Ref<GameObject>> StarRow(const std::string& name, GameObject* parent, Vec3 at) {
    GameObject* row = Node(name, parent, {300, 90}, at);
    std::vector<Ref<GameObject>> stars;
    for (int i = 0; i < 3; ++i) {
        GameObject* slot = Picture("Slot" + std::to_string(i + 1), row, "art/ui/star_empty.svg", {84, 84},
                                   {-100.0f + 100.0f * i, 0})->gameObject();
        GameObject* star = Picture(name + std::to_string(i + 1), slot, "art/ui/star_filled.svg", {84, 84})
                               ->gameObject();
        star->SetActive(false);
        stars.emplace_back(star);
    }
    return stars;
}

GameObject* Notice(const std::string& name, GameObject* root, const std::string& message) {
    GameObject* panel = Backdrop(name, root, Color(0, 0, 0, 0.55f))->gameObject();
    auto* closer = panel->AddComponent<ClosablePanel>();
    panel->AddComponent<PanelAppear>();
    Picture("Frame", panel, "art/ui/panel.svg", {820, 520});
    Label("Message", panel, message, {700, 240}, {0, 70}, 46, kInk, true);
    TextButton("CloseButton", panel, "OK", {300, 110}, {0, -150}, kPink, closer, "Close");
    panel->SetActive(false);
    return panel;
}

AudioSource* Sound(GameObject* parent, const std::string& name, const std::string& clip) {
    auto* source = Node(name, parent, {10, 10})->AddComponent<AudioSource>();
    source->clip = SoundBank::Get(clip);
    return source;
}
}  // namespace

void BuildJudging(GameObject* root, ContestModeController& c) {
    ContestModeUI& ui = c.uIElements;
    GameObject* area = Node("JudgingArea", root, {1080, 1920});
    GameObject* holder = Node("JudgesHolder", area, {900, 260}, {0, 790});
    ui.judgesPanel = Picture("judgesPanel", holder, "art/ui/judges_panel.svg", {900, 260})->gameObject();

    ui.playerScore = Label("playerScore", area, "Score : 0", {420, 60}, {-270, 620}, 40, kInk, true);
    ui.opponentScore = Label("opponentScore", area, "Score : 0", {420, 60}, {270, 620}, 40, kInk, true);
    ui.playerPoints = Label("playerPoints", area, "", {200, 70}, {-270, 560}, 52, kPink, true);
    ui.opponentPoints = Label("opponentPoints", area, "", {200, 70}, {270, 560}, 52, kPink, true);
    ui.playerStars = StarRow("playerStars", area, {-270, 480});
    ui.opponentStars = StarRow("opponentStars", area, {270, 480});
    area->SetActive(false);

    ui.trophyPanel = Picture("trophyPanel", root, "art/ui/trophy.svg", {300, 300}, {0, 640})->gameObject();
    ui.trophyPanel->SetActive(false);

    Image* wait = Panel("WaitImage", root, {460, 220}, {0, 420}, Color::Rgb(0x4a1942, 0.85f), 40);
    Label("Caption", wait->gameObject(), "The judges are ready in", {440, 60}, {0, 60}, 32, Color(1, 1, 1));
    ui.Timetxt = Label("Timetxt", wait->gameObject(), "00:04", {440, 110}, {0, -30}, 84, kGold, true);
    wait->gameObject()->SetActive(false);
    ui.WaitImage = wait;
}

void BuildStartPanel(GameObject* root, ContestModeController& c, const ModeConfig& config) {
    GameObject* panel = Backdrop("StartPanel", root, Color(0, 0, 0, 0.5f))->gameObject();
    Picture("Frame", panel, "art/ui/panel.svg", {880, 1000}, {0, 60});
    Label("Title", panel, Title(config.modeName), {800, 100}, {0, 440}, 64, kInk, true);
    Label("Versus", panel, "Your rival today", {800, 60}, {0, 330}, 40, kGrey);
    Picture("AvatarFrame", panel, "art/ui/avatar_frame.svg", {320, 320}, {0, 120});
    c.uIElements.opponentAvatar_2 = Picture("opponentAvatar_2", panel, "art/avatars/avatar_1.svg", {280, 280}, {0, 120});
    Label("Hint", panel, "Style your model, then let the judges decide!", {760, 120}, {0, -110}, 38, kInk);
    TextButton("StartButton", panel, "Start", {380, 130}, {0, -300}, kPink, &c, "Indian_Game_StartPlaying");
    c.uIElements.StartPanel = panel;
}

void BuildPreviewAndPhoto(GameObject* root, ContestModeController& c) {
    ContestModeUI& ui = c.uIElements;
    GameObject* preview = Node("previewPanel", root, {1080, 1920});
    TextButton("RestyleButton", preview, "Restyle", {300, 110}, {-340, -820}, kPurple, &c, "Indian_Game_Restyle");
    // Submitting also puts the preview's buttons away for the judgement.
    auto* closer = preview->AddComponent<ClosablePanel>();
    TextButton("SubmitButton", preview, "Submit", {300, 110}, {340, -820}, kGreen, &c, "Indian_Game_Submit")
        ->Bind(closer, "Close");
    PictureButton("CameraButton", preview, "art/ui/camera.svg", {130, 130}, {-80, -820}, &c,
                  "Indian_Game_TakeScreenShot");
    PictureButton("ShareButton", preview, "art/ui/share.svg", {130, 130}, {80, -820}, &c, "Indian_Game_Share");
    preview->SetActive(false);
    ui.previewPanel = preview;

    GameObject* photo = Backdrop("SS_Panel", root, Color(0, 0, 0, 0.7f))->gameObject();
    GameObject* frame = Panel("PhotoFrame", photo, {700, 1220}, {0, 100}, Color(1, 1, 1), 24)->gameObject();
    Image* shot = Panel("screenShotImg", frame, {660, 1173}, {}, Color(1, 1, 1));
    shot->sprite = nullptr;
    shot->preserveAspect = true;
    ui.screenShotImg = shot;
    PictureButton("SaveButton", photo, "art/ui/save.svg", {140, 140}, {-110, -700}, &c, "DownloadImage");
    PictureButton("ShareButton", photo, "art/ui/share.svg", {140, 140}, {110, -700}, &c, "Indian_Game_Share");
    photo->SetActive(false);
    ui.SS_Panel = photo;
}

void BuildNotices(GameObject* root, ContestModeController& c) {
    ContestModeUI& ui = c.uIElements;
    ui.notEnoughPanel = Notice("notEnoughPanel", root, "Not enough coins yet!");
    ui.notAvailablePanel = Notice("notAvailablePanel", root, "No video is ready right now. Try again soon.");
    GameObject* notReady = Notice("notReadyPanel", root, "Your look is not finished yet. Keep styling!");
    // Keep styling both closes the notice and brings the styling bar back.
    notReady->FindChild("CloseButton")->GetComponent<Button>()->Bind(&c, "Indian_Game_Restyle");
    ui.notReadyPanel = notReady;
}

void BuildResult(GameObject* root, ContestModeController& c) {
    GameObject* panel = Node("levelComplete", root, {1080, 1920});
    panel->AddComponent<PanelAppear>();
    Picture("Frame", panel, "art/ui/panel.svg", {860, 560}, {0, -560});
    Label("Title", panel, "Contest complete!", {780, 80}, {0, -360}, 52, kInk, true);
    Picture("Coin", panel, "art/ui/coin_stack.svg", {110, 110}, {-150, -470});
    c.uIElements.rewardCoins = Label("rewardCoins", panel, "0", {300, 100}, {40, -470}, 72, kGold, true);
    TextButton("DoubleButton", panel, "x2 Coins", {330, 110}, {0, -600}, kPurple, &c, "Indian_Game_GetDoubleRewarded");
    PictureButton("BackButton", panel, "art/ui/arrow_back.svg", {130, 130}, {-300, -740}, &c, "Indian_Game_Back");
    PictureButton("NextButton", panel, "art/ui/arrow_next.svg", {130, 130}, {300, -740}, &c, "Indian_Game_Next");
    panel->SetActive(false);
    c.uIElements.levelComplete = panel;
}

void BuildCoinsAndLoading(GameObject* root, ContestModeController& c) {
    ContestModeUI& ui = c.uIElements;
    GameObject* coins = Node("Coins", root, {1080, 1920});
    auto* animator = coins->AddComponent<Animator>();
    AnimationClip fly{"CoinsFly", 1.2f, false, {}, {}};
    for (int i = 0; i < 5; ++i) {
        std::string name = "Coin" + std::to_string(i + 1);
        Picture(name, coins, "art/ui/coin.svg", {80, 80}, {-120.0f + 60 * i, -300});
        float delay = 0.08f * i;
        fly.tracks.push_back({name, AnimationTrack::Property::Position,
                              {{0, {-120.0f + 60 * i, -300, 0}}, {delay, {-120.0f + 60 * i, -300, 0}},
                               {0.9f + delay * 0.3f, {-440, 880, 0}}}});
    }
    fly.tracks.push_back({"", AnimationTrack::Property::Active, {{0, {1, 0, 0}}, {1.15f, {1, 0, 0}}, {1.2f, {0, 0, 0}}}});
    animator->clips.push_back(std::move(fly));
    coins->SetActive(false);
    ui.Coins = coins;

    GameObject* loading = Backdrop("loadingPanel", root, Color::Rgb(0xffe4f0))->gameObject();
    Label("Title", loading, "Loading...", {800, 100}, {0, 120}, 64, kInk, true);
    ui.fillbar = LoadingBar("fillbar", loading, {760, 50}, {0, -40});
    loading->SetActive(false);
    ui.loadingPanel = loading;
}

void BuildSounds(GameObject* root, ContestModeController& c) {
    GameObject* sounds = Node("Sounds", root, {10, 10});
    c.categorySelectSfx = Sound(sounds, "categorySelectSfx", "click");
    c.itemSelectSfx = Sound(sounds, "itemSelectSfx", "select");
    c.purchaseSfx = Sound(sounds, "purchaseSfx", "purchase");
    c.RewardedSFX = Sound(sounds, "RewardedSFX", "reward");
    c.VideoSFX = Sound(sounds, "VideoSFX", "video");
}
}  // namespace ContestScene
