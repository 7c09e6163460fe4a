// The panels of a contest scene: judging, opening, preview and photo, notices,
// result, coins, loading and the sounds.
#include "contest/ClosablePanel.h"
#include "effects/BgSoundController.h"
#include "effects/MusicCue.h"
#include "effects/PanelAppear.h"
#include "platform/io/Assets.h"
#include "platform/io/Texts.h"
#include "platform/services/Audio.h"
#include "platform/services/SoundBank.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LoadingScreen.h"
#include "platform/ui/Text.h"
#include "scenes/SceneKit.h"
#include "scenes/contest/ContestSceneBuilder.h"

using namespace SceneKit;

namespace ContestScene {
namespace {
// A sound that plays when its object first shows (stars, trophy, countdown).
AudioSource* ChimeOnShow(GameObject* owner, const std::string& clip) {
    // The source goes back to the caller so it can be adjusted further: BuildJudging sets loop on
    // the one it attaches to the waiting panel.
    auto* source = owner->AddComponent<AudioSource>();
    source->clip = SoundBank::Get(clip);
    source->playOnAwake = true;
    return source;
}

// Three empty star slots with the won star hidden on each; returns the won stars.
std::vector<Ref<GameObject>> StarRow(const std::string& name, GameObject* parent, Vec3 at) {
    // The slots stay visible and only the stars inside them are hidden, so a star that isn't won
    // still shows its empty picture. The returned vector runs left to right.
    GameObject* row = Node(name, parent, {300, 90}, at);
    std::vector<Ref<GameObject>> stars;
    for (int i = 0; i < 3; ++i) {
        // The slots sit at x = -100, 0 and 100. At 84 wide they leave gaps of 16 and fit the
        // 300-wide row.
        GameObject* slot =
            Picture("Slot" + std::to_string(i + 1), row, "art/ui/star_empty.svg", {84, 84}, {-100.0f + 100.0f * i, 0})
                ->gameObject();
        // Stars are named after the row, such as playerStars1, and parented to their slot, so a
        // star covers the empty picture once it is activated.
        GameObject* star =
            Picture(name + std::to_string(i + 1), slot, "art/ui/star_filled.svg", {84, 84})->gameObject();
        ChimeOnShow(star, "star");
        star->SetActive(false);
        stars.emplace_back(star);
    }
    return stars;
}

// Builds a hidden message panel whose OK button calls Close on the panel's own ClosablePanel, so
// dismissing it needs nothing from the controller. BuildNotices finds that button by its name,
// CloseButton, to give it a second handler.
GameObject* Notice(const std::string& name, GameObject* root, const std::string& message) {
    GameObject* panel = Backdrop(name, root, Color(0, 0, 0, 0.55f))->gameObject();
    auto* closer = panel->AddComponent<ClosablePanel>();
    panel->AddComponent<PanelAppear>();
    Picture("Frame", panel, "art/ui/panel.svg", {820, 520});
    Label("Message", panel, message, {700, 240}, {0, 70}, 46, kInk, true);
    TextButton("CloseButton", panel, Texts::Get("common.ok"), {300, 110}, {0, -150}, kPink, closer, "Close");
    panel->SetActive(false);
    return panel;
}

// Unlike ChimeOnShow, this leaves playOnAwake untouched: the controller gets the source in a field
// and can start it when the event happens.
AudioSource* Sound(GameObject* parent, const std::string& name, const std::string& clip) {
    auto* source = Node(name, parent, {10, 10})->AddComponent<AudioSource>();
    source->clip = SoundBank::Get(clip);
    return source;
}
}  // namespace

// Builds the plaques and judges inside one area that is shown and hidden as a whole. The trophy,
// the tie banner and the waiting panel hang on root instead, so they can appear while the area is
// hidden.
void BuildJudging(GameObject* root, ContestModeController& c) {
    ContestModeUI& ui = c.uIElements;
    GameObject* area = Node("JudgingArea", root, {1080, 1920});
    // Positions count from the centre, with the top edge at 960. At y 790 and 260 high, the holder
    // spans 660 to 920.
    GameObject* holder = Node("JudgesHolder", area, {900, 260}, {0, 790});
    ui.judgesPanel = Picture("judgesPanel", holder, "art/ui/judges_panel.svg", {900, 260})->gameObject();
    ChimeOnShow(ui.judgesPanel.get(), "whoosh");
    BuildJudges(ui.judgesPanel.get(), c);
    BuildRoundTitle(area, c);
    BuildCrowd(area);

    // The scores stand on the floor under each model, clear of heads and the judges.
    struct Side {
        const char* plaque;
        std::string_view caption;
        float x;
        Color ribbon;
        const char* who;  // the members' prefix: playerScore, playerPoints, playerStars
        // These point at the fields of c.uIElements themselves, so the loop's assignments land in
        // the controller's references and one body serves both sides.
        Ref<Text>* score;
        Ref<Text>* points;
        std::vector<Ref<GameObject>>* won;
    };
    // Each plaque is 500 wide and centred 270 from the middle, so it spans 20 to 520 on its side:
    // a gap of 40 between the two and 20 to the screen edge at 540.
    const Side sides[] = {
        {"PlayerPlaque", Texts::Key("common.you"), -270, kPink, "player", &ui.playerScore, &ui.playerPoints,
         &ui.playerStars},
        {"OpponentPlaque", Texts::Key("common.rival"), 270, kPurple, "opponent", &ui.opponentScore, &ui.opponentPoints,
         &ui.opponentStars},
    };
    for (const Side& side : sides) {
        GameObject* plaque =
            Panel(side.plaque, area, {500, 330}, {side.x, -745}, Color::Rgb(0xfff0f6, 0.94f), 40)->gameObject();
        // A std::string so that + joins names: player gives playerScore, playerPoints and
        // playerStars, and StarRow numbers the last as playerStars1 to playerStars3.
        std::string who = side.who;
        // The y of 165 is half the plaque's height of 330, so the ribbon straddles its top edge.
        // The caption uses the same size and place to stay on it.
        Panel("Ribbon", plaque, {220, 56}, {0, 165}, side.ribbon, 28);
        Label("Caption", plaque, Texts::Get(side.caption), {220, 56}, {0, 165}, 36, Color(1, 1, 1), true);
        *side.score = Label(who + "Score", plaque, Texts::Format("contest.score", {{"score", "0"}}), {480, 70}, {0, 90},
                            48, kInk, true);
        *side.won = StarRow(who + "Stars", plaque, {0, 5});
        *side.points = Label(who + "Points", plaque, "", {300, 80}, {0, -95}, 64, kPink, true);
    }
    area->AddComponent<MusicCue>()->piece = SoundBank::Get("music_judging");
    area->SetActive(false);

    // This has to run before the next step, which adds a cue to ui.trophyPanel; nothing in this
    // function sets that field.
    BuildTrophy(root, c);
    // The judging loop ends with the judging: the result hears the styling piece again.
    ui.trophyPanel->AddComponent<MusicCue>()->piece = SoundBank::Get("music_styling");
    BuildTieBanner(root, c);

    // Beside the model that stepped aside, where the rival will enter after it.
    Image* wait = Panel("WaitImage", root, {500, 230}, {260, 200}, Color::Rgb(0x4a1942, 0.9f), 40);
    Label("Caption", wait->gameObject(), Texts::Get("contest.theJudgesAreReady"), {640, 64}, {0, 65}, 44,
          Color(1, 1, 1), true);
    ui.Timetxt = Label("Timetxt", wait->gameObject(), "00:04", {440, 120}, {0, -30}, 96, kGold, true);
    // The tick has to repeat for as long as the wait is shown, and ChimeOnShow doesn't turn
    // looping on.
    ChimeOnShow(wait->gameObject(), "tick")->loop = true;
    wait->gameObject()->SetActive(false);
    ui.WaitImage = wait;
}

// Unlike the other panels built here for the controller, this one is not deactivated at the end,
// so the contest opens with it in view until something puts it away.
void BuildStartPanel(GameObject* root, ContestModeController& c, const ModeConfig& config) {
    GameObject* panel = Backdrop("StartPanel", root, Color(0, 0, 0, 0.5f))->gameObject();
    Picture("Frame", panel, "art/ui/panel.svg", {880, 1000}, {0, 60});
    Label("Title", panel, config.title, {800, 100}, {0, 440}, 64, kInk, true);
    Label("Versus", panel, Texts::Get("contest.yourRivalToday"), {800, 60}, {0, 330}, 40, kGrey);
    Picture("AvatarFrame", panel, "art/ui/avatar_frame.svg", {320, 320}, {0, 120});
    // Only a starting picture: the controller holds the Image and can swap its sprite. At 280
    // inside the 320 frame, on the same centre, it leaves a border of 20 all round.
    c.uIElements.opponentAvatar_2 =
        Picture("opponentAvatar_2", panel, "art/avatars/avatar_2.svg", {280, 280}, {0, 120});
    Label("Hint", panel, Texts::Get("contest.styleYourModelThen"), {760, 130}, {0, -110}, 44, kInk);
    // The handler is given as a string, so the compiler won't notice if the controller's operation
    // gets another name. This holds for every button bound in this way.
    TextButton("StartButton", panel, Texts::Get("contest.start"), {380, 130}, {0, -300}, kPink, &c,
               "Indian_Game_StartPlaying");
    c.uIElements.StartPanel = panel;
}

// The preview and the photo panel are siblings under root, so one can be shown or hidden without
// the other.
void BuildPreviewAndPhoto(GameObject* root, ContestModeController& c) {
    ContestModeUI& ui = c.uIElements;
    GameObject* preview = Node("previewPanel", root, {1080, 1920});
    TextButton("RestyleButton", preview, Texts::Get("contest.restyle"), {300, 110}, {-340, -820}, kPurple, &c,
               "Indian_Game_Restyle");
    // Submitting also puts the preview's buttons away for the judgement.
    auto* closer = preview->AddComponent<ClosablePanel>();
    TextButton("SubmitButton", preview, Texts::Get("contest.submit"), {300, 110}, {340, -820}, kGreen, &c,
               "Indian_Game_Submit")
        ->Bind(closer, "Close");
    PictureButton("CameraButton", preview, "art/ui/camera.svg", {130, 130}, {-80, -820}, &c,
                  "Indian_Game_TakeScreenShot");
    PictureButton("ShareButton", preview, "art/ui/share.svg", {130, 130}, {80, -820}, &c, "Indian_Game_Share");
    preview->SetActive(false);
    ui.previewPanel = preview;
    // The buttons are picked out by name, so this comes after they are built and the list must
    // follow any renaming above.
    SceneKit::Anchor(preview, ScreenAnchor::Bottom, {"RestyleButton", "SubmitButton", "CameraButton", "ShareButton"});

    GameObject* photo = Backdrop("SS_Panel", root, Color(0, 0, 0, 0.7f))->gameObject();
    GameObject* frame = Panel("PhotoFrame", photo, {700, 1220}, {0, 100}, Color(1, 1, 1), 24)->gameObject();
    // 660 by 1173 keeps the 9:16 shape of the 1080 by 1920 screen. Inside the 700 by 1220 frame it
    // leaves a white edge of 20 at the sides and 23.5 above and below.
    Image* shot = Panel("screenShotImg", frame, {660, 1173}, {}, Color(1, 1, 1));
    // Drops the plain fill that Panel gives, leaving the image empty until a screenshot is put in.
    shot->sprite = nullptr;
    shot->preserveAspect = true;
    ui.screenShotImg = shot;
    PictureButton("SaveButton", photo, "art/ui/save.svg", {140, 140}, {-110, -700}, &c, "DownloadImage");
    // Calls the same operation as the preview's share button, so a change to Indian_Game_Share
    // affects both places.
    PictureButton("ShareButton", photo, "art/ui/share.svg", {140, 140}, {110, -700}, &c, "Indian_Game_Share");
    // Back to the preview without saving: the same step that follows a save.
    PictureButton("CloseButton", photo, "art/ui/close.svg", {110, 110}, {330, 690}, &c, "PictureSaved");
    ChimeOnShow(photo, "camera");
    photo->SetActive(false);
    ui.SS_Panel = photo;
}

void BuildNotices(GameObject* root, ContestModeController& c) {
    ContestModeUI& ui = c.uIElements;
    ui.notEnoughPanel = Notice("notEnoughPanel", root, Texts::Get("common.notEnoughCoinsYet"));
    ui.notAvailablePanel = Notice("notAvailablePanel", root, Texts::Get("contest.noVideo"));
    ui.nothingToWearPanel = Notice("nothingToWearPanel", root, Texts::Get("contest.nothingToWear"));
    GameObject* notReady = Notice("notReadyPanel", root, Texts::Get("contest.notFinished"));
    // Keep styling both closes the notice and brings the styling bar back.
    notReady->FindChild("CloseButton")->GetComponent<Button>()->Bind(&c, "Indian_Game_Restyle");
    ui.notReadyPanel = notReady;
}

void BuildResult(GameObject* root, ContestModeController& c) {
    // Low on the screen, so the winner in the spotlight stays in sight above it.
    GameObject* panel = Node("levelComplete", root, {1080, 1920});
    panel->AddComponent<PanelAppear>();
    ChimeOnShow(panel, "coin");
    // Centred at -595 and 700 high, the frame reaches from -945 to -245, which keeps everything
    // above that free for the winner.
    Picture("Frame", panel, "art/ui/panel.svg", {860, 700}, {0, -595});
    Label("Title", panel, Texts::Get("contest.contestComplete"), {780, 60}, {0, -300}, 40, kInk, true);
    // The winner, the scores and the reward start as placeholders. Their references go to the
    // controller so that the outcome can be written in once it is known.
    c.uIElements.resultWinner = Label("resultWinner", panel, "", {780, 80}, {0, -370}, 60, kPink, true);
    c.uIElements.resultScores = Label("resultScores", panel, "", {780, 60}, {0, -445}, 42, kInk, true);
    Picture("Coin", panel, "art/ui/coin_stack.svg", {110, 110}, {-150, -555});
    c.uIElements.rewardCoins = Label("rewardCoins", panel, "0", {300, 100}, {40, -555}, 76, kGoldText, true);
    TextButton("DoubleButton", panel, Texts::Get("contest.x2Coins"), {340, 115}, {0, -690}, kPurple, &c,
               "Indian_Game_GetDoubleRewarded");
    // A child of the button, so it moves and hides with it. Its offset of 150, 40 is counted from
    // the button's centre and lands near the top right corner at 170, 57.5.
    Picture("DoubleVideo", panel->FindChild("DoubleButton"), "art/ui/video_badge.svg", {60, 60}, {150, 40});
    PictureButton("BackButton", panel, "art/ui/arrow_back.svg", {130, 130}, {-300, -830}, &c, "Indian_Game_Back");
    PictureButton("NextButton", panel, "art/ui/arrow_next.svg", {130, 130}, {300, -830}, &c, "Indian_Game_Next");
    // Both builders get the panel as parent and run before it is deactivated, so what they add
    // there is hidden and shown with the result.
    BuildLossPanel(panel, c);
    BuildResultCounters(panel, c);
    panel->SetActive(false);
    c.uIElements.levelComplete = panel;
}

void BuildCoinsAndLoading(GameObject* root, ContestModeController& c, const ModeConfig& config,
                          const std::string& backdrop) {
    ContestModeUI& ui = c.uIElements;
    GameObject* coins = Node("Coins", root, {1080, 1920});
    auto* animator = coins->AddComponent<Animator>();
    AnimationClip fly{"CoinsFly", 1.2f, false, {}, {}};
    // Five coins start in a row at x = -120, -60, 0, 60 and 120. They are 80 wide in steps of 60,
    // so neighbours overlap by 20.
    for (int i = 0; i < 5; ++i) {
        std::string name = "Coin" + std::to_string(i + 1);
        Picture(name, coins, "art/ui/coin.svg", {80, 80}, {-120.0f + 60 * i, -300});
        // Coins leave 0.08 s apart but land closer together. The first flies from 0 to 0.9 s, the
        // fifth from 0.32 to 0.996 s, so later coins travel faster.
        float delay = 0.08f * i;
        // The first two keys share one position, which holds the coin still until its delay has
        // passed. Without the second key it would start drifting at once. The start position must
        // match the one given to Picture above.
        fly.tracks.push_back({name,
                              AnimationTrack::Property::Position,
                              {{0, {-120.0f + 60 * i, -300, 0}},
                               {delay, {-120.0f + 60 * i, -300, 0}},
                               {0.9f + delay * 0.3f, {-440, 880, 0}}}});
    }
    // Active stays 1 until 1.15 s, after the last coin has landed at 0.996 s, and falls to 0 at
    // 1.2 s, the clip's end.
    fly.tracks.push_back(
        {"", AnimationTrack::Property::Active, {{0, {1, 0, 0}}, {1.15f, {1, 0, 0}}, {1.2f, {0, 0, 0}}}});
    animator->clips.push_back(std::move(fly));
    coins->SetActive(false);
    ui.Coins = coins;

    GameObject* loading = Backdrop("loadingPanel", root, Color::Rgb(0x2a0f2a))->gameObject();
    // The backdrop is optional: when it is empty, the panel shows just its own colour under the
    // shade. Neither layer is a raycast target, so they take no touches.
    if (!backdrop.empty()) Picture("Stage", loading, backdrop, {1080, 1920})->raycastTarget = false;
    Panel("Shade", loading, {1080, 1920}, {}, Color(0.16f, 0.06f, 0.16f, 0.55f))->raycastTarget = false;
    // 480 by 672 is the same 5:7 shape as the cards in the mode picker, so one picture suits both.
    Image* card = Picture("ModeCard", loading, config.card, {480, 672}, {0, 250});
    card->preserveAspect = true;
    Label("Title", loading, Texts::Get("common.loading"), {800, 100}, {0, -200}, 64, Color(1, 1, 1), true);
    ui.fillbar = LoadingBar("fillbar", loading, {760, 50}, {0, -320});
    loading->AddComponent<LoadingScreen>();
    loading->SetActive(false);
    ui.loadingPanel = loading;
}

void BuildSounds(GameObject* root, ContestModeController& c) {
    // The music holder: a scene opened first brings the loop, later copies step aside.
    GameObject* music = GameObject::Create("BgSound");
    music->AddComponent<AudioSource>();
    music->AddComponent<BgSoundController>();

    root->AddComponent<MusicCue>()->piece = SoundBank::Get("music_styling");

    // The effects live outside the panels, so winSfx, for example, doesn't depend on the result
    // panel being active.
    GameObject* sounds = Node("Sounds", root, {10, 10});
    c.categorySelectSfx = Sound(sounds, "categorySelectSfx", "click");
    c.itemSelectSfx = Sound(sounds, "itemSelectSfx", "select");
    c.purchaseSfx = Sound(sounds, "purchaseSfx", "purchase");
    c.RewardedSFX = Sound(sounds, "RewardedSFX", "reward");
    c.VideoSFX = Sound(sounds, "VideoSFX", "video");
    c.winSfx = Sound(sounds, "winSfx", "win");
    c.loseSfx = Sound(sounds, "loseSfx", "lose");
}
}  // namespace ContestScene
