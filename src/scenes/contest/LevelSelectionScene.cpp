// The mode picker's scene: the versus panel, the opponent's flickering avatar,
// the mode cards and the loading bar.
#include "contest/modes/ContestModes.h"
#include "effects/BgSoundController.h"
#include "effects/Mover.h"
#include "effects/PanelAppear.h"
#include "frontend/IndianGame_LevelSekection.h"
#include "platform/core/SceneManager.h"
#include "platform/io/Assets.h"
#include "platform/io/Texts.h"
#include "platform/services/Audio.h"
#include "platform/services/SoundBank.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/LoadingScreen.h"
#include "platform/ui/Particles.h"
#include "platform/ui/Text.h"
#include "scenes/SceneKit.h"
#include "state/Scenes.h"

using namespace SceneKit;

namespace {
// The same pictures the contests list as their opponents; the first is the player's own.
constexpr const char* kAvatars[] = {"art/avatars/avatar_1.svg", "art/avatars/avatar_2.svg", "art/avatars/avatar_3.svg",
                                    "art/avatars/avatar_4.svg", "art/avatars/avatar_5.svg", "art/avatars/avatar_6.svg"};
// The caller adds the avatar to the returned node at the frame's offset of 0, 40. Frame, caption
// and avatar then slide in together when the node moves.
GameObject* Side(const std::string& name, GameObject* parent, const std::string& caption, Vec3 at) {
    GameObject* side = Node(name, parent, {340, 420}, at);
    Picture("Frame", side, "art/ui/avatar_frame.svg", {320, 320}, {0, 40});
    Label("Caption", side, caption, {340, 70}, {0, -170}, 46, kGold, true);
    return side;
}

// Lays out both sides in their resting places, then adds a clip that brings them there. The final
// keys repeat the resting positions, so moving a side means changing both.
void BuildVersus(GameObject* uiPanel, IndianGame_LevelSekection& picker) {
    GameObject* vs = Node("vsPanelAnim", uiPanel, {1080, 600}, {0, 420});
    GameObject* player = Side("PlayerSide", vs, Texts::Get("common.you"), {-260, 0});
    picker.PlayerAvatar = Picture("PlayerAvatar", player, kAvatars[0], {280, 280}, {0, 40});
    GameObject* opponent = Side("OpponentSide", vs, Texts::Get("common.rival"), {260, 0});
    // The picture shown before the search begins. The picker keeps this Image, and BuildPicker
    // hands it the list of sprites to flicker through.
    picker.OpponentAvtar = Picture("OpponentAvtar", opponent, kAvatars[1], {280, 280}, {0, 40});
    Picture("VsEmblem", vs, "art/ui/vs_emblem.svg", {200, 200}, {0, 40});

    auto* animator = vs->AddComponent<Animator>();
    animator->SetEnabled(false);  // the picker switches it on
    AnimationClip in{"VersusIn", 0.8f, false, {}, {}};
    // At x = -900 a side 340 wide ends at -730, well past the screen edge at -540, so it starts
    // out of sight. It reaches its place at 0.5 s, together with the opponent's mirrored track.
    in.tracks.push_back({"PlayerSide", AnimationTrack::Property::Position, {{0, {-900, 0, 0}}, {0.5f, {-260, 0, 0}}}});
    in.tracks.push_back({"OpponentSide", AnimationTrack::Property::Position, {{0, {900, 0, 0}}, {0.5f, {260, 0, 0}}}});
    // The emblem stays at scale 0 until the sides arrive at 0.5 s, swells to 1.25 at 0.65 s and
    // settles at 1 when the clip ends at 0.8 s.
    in.tracks.push_back({"VsEmblem",
                         AnimationTrack::Property::Scale,
                         {{0, {0, 0, 1}}, {0.5f, {0, 0, 1}}, {0.65f, {1.25f, 1.25f, 1}}, {0.8f, {1, 1, 1}}}});
    animator->clips.push_back(std::move(in));
    picker.vsPanelAnim = vs;
}

// The cards lie on top of one another at the panel's centre and are all hidden, so the picker
// decides which one is seen.
void BuildModes(GameObject* uiPanel, IndianGame_LevelSekection& picker) {
    GameObject* panel = Node("modePanel", uiPanel, {1080, 1000}, {0, -330});
    Label("Title", panel, Texts::Get("levelSelection.choosingYourContest"), {900, 80}, {0, 450}, 50, Color(1, 1, 1),
          true);
    // One card per mode, in LoadLevel order: the picker shows card i for value i.
    for (const ModeConfig* mode : ContestModes::Configs()) {
        // The card joins ModeChild at the end of the pass, so the size is still its index here:
        // ModeCard1 is entry 0.
        std::string name = "ModeCard" + std::to_string(picker.ModeChild.size() + 1);
        Image* card = Picture(name, panel, mode->card, {560, 784}, {0, 0});
        card->preserveAspect = true;
        // The mode's name on a ribbon across the card's foot (pictures carry no text).
        GameObject* ribbon =
            Panel("NameRibbon", card->gameObject(), {540, 100}, {0, -290}, Color::Rgb(0x4a1942, 0.92f), 50)
                ->gameObject();
        Label("ModeName", ribbon, mode->title, {520, 90}, {0, 0}, 40, kGold, true);
        // modesInfo and ModeChild run in parallel: entry i in both belongs to the same card. A
        // card added to just one of them would shift all that follow.
        picker.modesInfo.emplace_back(card->gameObject()->AddComponent<Mover>());
        card->gameObject()->SetActive(false);
        picker.ModeChild.emplace_back(card->gameObject());
    }
    panel->SetActive(false);
    picker.modePanel = panel;
}
}  // namespace

namespace {
// The picker component is created first, because the builders below write into its fields and the
// buttons bind to it.
void BuildPicker() {
    GameObject* root = Node(std::string(SceneName(Scenes::MyLevelSelection)), nullptr, {1080, 1920});
    auto* picker = root->AddComponent<IndianGame_LevelSekection>();
    Picture("Background", root, "art/backdrops/runway_2.svg", {1080, 1920});
    Panel("Shade", root, {1080, 1920}, {}, Color(0.18f, 0.04f, 0.18f, 0.45f));

    GameObject* ui = Node("uiPanel", root, {1080, 1920});
    picker->uiPanel = ui;
    Label("Heading", ui, Texts::Get("levelSelection.findingYourRival"), {900, 90}, {0, 760}, 60, Color(1, 1, 1), true);
    BuildVersus(ui, *picker);
    BuildModes(ui, *picker);
    PictureButton("BackButton", ui, "art/ui/arrow_back.svg", {120, 120}, {-440, 860}, picker, "BackFun");
    TextButton("MenuButton", ui, Texts::Get("common.menu"), {240, 100}, {0, -870}, kPurple, picker, "Menu");

    // The anchored buttons are found by name among the children of uiPanel, so both have to exist
    // by now.
    SceneKit::Anchor(ui, ScreenAnchor::Top, {"BackButton"});
    SceneKit::Anchor(ui, ScreenAnchor::Bottom, {"MenuButton"});
    // Loads all six in the order of kAvatars, so index 0 is the picture that BuildVersus gives the
    // player.
    for (const char* art : kAvatars) picker->opponentAvatars.push_back(Assets::LoadSprite(art));

    // Hangs on root beside uiPanel, not inside it, so the loading view can stay up while the
    // picker's own interface is hidden.
    GameObject* loading = Backdrop("loadingPanel", root, Color::Rgb(0x2a0f2a))->gameObject();
    loading->AddComponent<PanelAppear>();
    Picture("Stage", loading, "art/backdrops/runway_1.svg", {1080, 1920})->raycastTarget = false;
    Panel("Shade", loading, {1080, 1920}, {}, Color(0.16f, 0.06f, 0.16f, 0.45f))->raycastTarget = false;
    Image* logo = Picture("Logo", loading, "art/frontend/logo.svg", {760, 560}, {0, 260});
    logo->preserveAspect = true;
    Label("Title", loading, Texts::Get("levelSelection.getReadyToStyle"), {900, 100}, {0, -120}, 60, Color(1, 1, 1),
          true);
    picker->fillBar = LoadingBar("fillBar", loading, {760, 50}, {0, -260});
    loading->AddComponent<LoadingScreen>();
    loading->SetActive(false);
    picker->loadingPanel = loading;

    auto* touch = Node("TouchParticle", root, {40, 40})->AddComponent<ParticleSystem>();
    touch->sprite = Assets::LoadSprite("art/particles/sparkle.svg");
    // A short burst: 80 a second for 0.15 s makes about 12 sparkles. Each lives 0.6 s, so the last
    // fade by about 0.75 s, and with zero gravity they don't fall.
    touch->duration = 0.15f;
    touch->rate = 80;
    touch->lifetime = 0.6f;
    touch->gravity = 0;
    touch->size = 28;
    picker->TouchParticle = touch;

    // The music holder: a scene opened first brings the loop, later copies step aside.
    GameObject* music = GameObject::Create("BgSound");
    music->AddComponent<AudioSource>();
    music->AddComponent<BgSoundController>();

    auto* search = Node("opponentSfx", root, {10, 10})->AddComponent<AudioSource>();
    search->clip = SoundBank::Get("tick");
    // The tick repeats until the picker stops it, while the selection sound below is left without
    // a loop and plays once for each start.
    search->loop = true;
    picker->opponentSfx = search;
    auto* select = Node("selectionSFX", root, {10, 10})->AddComponent<AudioSource>();
    select->clip = SoundBank::Get("select");
    picker->selectionSFX = select;
    SceneKit::AddPausePanel(root, std::string(SceneName(Scenes::MyMainMenu)));
}

// Runs while static objects are initialised, before main. It only hands BuildPicker over by name;
// the scene is built when it is loaded.
const bool registered = SceneManager::Register(std::string(SceneName(Scenes::MyLevelSelection)), BuildPicker);
}  // namespace
