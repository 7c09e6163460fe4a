// The staged parts of a contest scene: the judges' cards and reactions, the
// round's title, the crowd's flashes, the trophy, the tie, the kind panel of a
// loss, the counters the result pays into and an unlock's sparkle.
#include "effects/PanelAppear.h"
#include "effects/TickingCounter.h"
#include "platform/io/Texts.h"
#include "platform/services/Audio.h"
#include "platform/services/SoundBank.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/SceneKit.h"
#include "scenes/contest/ContestSceneBuilder.h"

using namespace SceneKit;

namespace ContestScene {
namespace {
// Each call adds another AudioSource to the owner. The source is returned so the caller can set
// loop or playOnAwake, which are left untouched here.
AudioSource* SoundOn(GameObject* owner, const std::string& clip, float volume = 1) {
    auto* source = owner->AddComponent<AudioSource>();
    source->clip = SoundBank::Get(clip);
    source->volume = volume;
    return source;
}

// A moment that pops in when shown and hides itself after `seconds`.
Animator* Moment(GameObject* owner, const std::string& clip, float seconds) {
    // Keys read {time, {x, y, z}}, and a track with an empty name acts on the owner itself. The
    // Active track holds 1 until 0.05 s before the end and reaches 0 at the end: for 1.1 s, on
    // through 1.05 and off at 1.1. A length under 0.05 would put the keys out of order.
    auto* animator = owner->AddComponent<Animator>();
    animator->clips.push_back(
        {clip,
         seconds,
         false,
         {{"", AnimationTrack::Property::Active, {{0, {1, 0, 0}}, {seconds - 0.05f, {1, 0, 0}}, {seconds, {0, 0, 0}}}}},
         {}});
    // The owner is already hidden when callers get the animator back; they add their own tracks to
    // clips.front(), so this clip has to stay the first one.
    owner->SetActive(false);
    return animator;
}

// Pictures that fly from `from` to `to` one after another, then the group hides.
GameObject* Flight(const std::string& name, GameObject* parent, const std::string& asset, int count, Vec3 from,
                   Vec3 to) {
    GameObject* group = Node(name, parent, {1080, 1920});
    // The group must outlast its slowest piece. With five pieces the last lands at 0.85 + 0.32 *
    // 0.3 = 0.946 s, before the group begins to switch off at 1.05; a tenth piece would land at
    // 1.066, too late.
    Animator* animator = Moment(group, name, 1.1f);
    for (int i = 0; i < count; ++i) {
        // The picture and its track must carry the same name, since the name is how the track
        // finds its piece in the group.
        std::string piece = name + std::to_string(i + 1);
        // Pieces start 40 apart in a row centred on from.x: five pieces from x = 40 start at -40,
        // 0, 40, 80 and 120, and a single piece starts at from.x itself.
        Vec3 start{from.x - 20.0f * (count - 1) + 40.0f * i, from.y, 0};
        Picture(piece, group, asset, {72, 72}, start)->raycastTarget = false;
        // Each piece leaves 0.08 s after the one before but lands only 0.024 s after it, so later
        // pieces fly faster and the group arrives bunched together.
        float delay = 0.08f * i;
        animator->clips.front().tracks.push_back(
            {piece, AnimationTrack::Property::Position, {{0, start}, {delay, start}, {0.85f + delay * 0.3f, to}}});
    }
    return group;
}

// A pill with an icon on the left and a number the TickingCounter writes. The icon's offset of
// -105 is repeated in BuildResultCounters as the landing point of the flights, so the two must
// change together.
TickingCounter* Counter(const std::string& name, GameObject* parent, const std::string& icon, Vec3 at, Color fill) {
    GameObject* slot = Panel(name + "Slot", parent, {300, 90}, at, fill, 45)->gameObject();
    Picture("Icon", slot, icon, {64, 64}, {-105, 0});
    auto* counter = slot->AddComponent<TickingCounter>();
    counter->text = Label(name, slot, "0", {200, 70}, {30, 0}, 40, kGold, true);
    counter->sound = SoundOn(slot, "coin");
    return counter;
}
}  // namespace

// Adds one JudgeRefs per desk position, from left to right, so an index into judges is also a
// seat. Cards and reactions all start hidden.
void BuildJudges(GameObject* judgesPanel, ContestModeController& c) {
    // Where each judge sits on the desk picture, from its middle.
    constexpr float kJudgeX[] = {-280, 0, 280};
    int k = 0;
    for (float x : kJudgeX) {
        std::string n = std::to_string(++k);
        JudgeRefs judge;
        // The card sits to the judge's right and the reactions to the left: for the middle judge,
        // x = 92 and x = -100.
        GameObject* card =
            Picture("ScoreCard" + n, judgesPanel, "art/ui/score_card.svg", {120, 132}, {x + 92, -40})->gameObject();
        auto* pop = card->AddComponent<PanelAppear>();
        pop->fromScale = 0.2f;
        pop->fade = false;
        judge.cardPoints = Label("cardPoints" + n, card, "", {110, 70}, {0, 18}, 52, kPink, true);
        card->SetActive(false);
        judge.card = card;
        // Each reaction moves its own way: applause shakes, a nod bobs, a frown droops.
        struct Look {
            const char* name;
            const char* asset;
            Vec2 sway;
            Ref<GameObject>* ref;
        };
        // Positive y is up. The pointers lead into this pass's local judge, so the loop below has
        // to fill them before judge is appended to the list.
        const Look looks[] = {{"Applause", "art/ui/react_applause.svg", {6, 0}, &judge.applause},
                              {"Nod", "art/ui/react_nod.svg", {0, 10}, &judge.nod},
                              {"Frown", "art/ui/react_frown.svg", {0, -8}, &judge.frown}};
        for (const Look& look : looks) {
            const Vec3 at{x - 100, 70, 0};
            GameObject* bubble = Picture(look.name + n, judgesPanel, look.asset, {96, 96}, at)->gameObject();
            // The clip is named without the judge's number, so a reaction's clip has the same name
            // for all three judges; only the object's name differs.
            Animator* animator = Moment(bubble, look.name, 1.2f);
            const Vec2 d = look.sway;
            // The sideways part changes sign on the second beat and the vertical part does not:
            // applause goes +6 then -6 in x, while a nod rises by 10 twice. The bubble is at rest
            // from 0.6 s until it hides.
            animator->clips.front().tracks.push_back({"",
                                                      AnimationTrack::Property::Position,
                                                      {{0, at},
                                                       {0.15f, {at.x + d.x, at.y + d.y, 0}},
                                                       {0.3f, at},
                                                       {0.45f, {at.x - d.x, at.y + d.y, 0}},
                                                       {0.6f, at}}});
            // One judge's applause is heard; three at once would only be louder.
            if (look.ref == &judge.applause && k == 1) SoundOn(bubble, "applause", 0.8f);
            *look.ref = bubble;
        }
        c.uIElements.judges.push_back(judge);
    }
}

// The title starts empty and is kept in uIElements for the controller to fill. It is a child of
// the ribbon, so its own pop is multiplied by any scale the ribbon has at that moment.
void BuildRoundTitle(GameObject* area, ContestModeController& c) {
    Image* ribbon = Panel("RoundRibbon", area, {560, 100}, {0, 600}, kPink, 50);
    ribbon->gameObject()->AddComponent<PanelAppear>()->fromScale = 0.4f;
    Text* title = Label("roundTitle", ribbon->gameObject(), "", {520, 80}, {}, 60, Color(1, 1, 1), true);
    c.uIElements.roundTitle = title;
    // The word pops in each round; the ribbon's own pop already fades it in once.
    auto* pop = title->gameObject()->AddComponent<PanelAppear>();
    pop->fromScale = 0.5f;
    pop->fade = false;
}

void BuildCrowd(GameObject* area) {
    auto* crowd = SoundOn(area, "crowd", 0.35f);
    crowd->loop = true;
    crowd->playOnAwake = true;
    // Cameras going off around the hall, one after another, over and over.
    GameObject* flashes = Node("CameraFlashes", area, {1080, 1920});
    auto* animator = flashes->AddComponent<Animator>();
    // The length is fitted to the six spots below: the last flash starts at 0.42 * 5 = 2.1 s and
    // is gone at 2.6, just as the loop restarts. Another spot needs a longer clip.
    AnimationClip clip{"Flashes", 2.6f, true, {}, {}};
    const Vec3 spots[] = {{-470, 600, 0}, {460, 420, 0}, {-440, 140, 0}, {480, 700, 0}, {-360, 380, 0}, {430, 90, 0}};
    int k = 0;
    for (Vec3 at : spots) {
        std::string name = "Flash" + std::to_string(++k);
        Picture(name, flashes, "art/ui/flash.svg", {240, 240}, at)->raycastTarget = false;
        // Flashes start 0.42 s apart and last 0.5, so each one begins while the one before is
        // still fading out.
        float t = 0.42f * (k - 1);
        clip.tracks.push_back({name,
                               AnimationTrack::Property::Scale,
                               {{0, {0, 0, 1}}, {t, {0, 0, 1}}, {t + 0.06f, {1.3f, 1.3f, 1}}, {t + 0.5f, {0, 0, 1}}}});
    }
    // The clip is moved away here, so every track has to be added before this line.
    animator->clips.push_back(std::move(clip));
    SoundOn(flashes, "camera", 0.4f)->playOnAwake = true;
}

void BuildTrophy(GameObject* root, ContestModeController& c) {
    GameObject* trophy = Node("trophyPanel", root, {600, 600}, {0, 720});
    GameObject* burst = Picture("Burst", trophy, "art/ui/burst.svg", {600, 600})->gameObject();
    auto* spin = burst->AddComponent<Animator>();
    // RotationZ takes its angle in degrees from the first component. A full turn ends in the pose
    // it began with, so the loop shows no jump.
    spin->clips.push_back(
        {"Spin", 8, true, {{"", AnimationTrack::Property::RotationZ, {{0, {0, 0, 0}}, {8, {360, 0, 0}}}}}, {}});
    burst->AddComponent<PanelAppear>()->fromScale = 0.1f;
    GameObject* cup = Picture("Cup", trophy, "art/ui/trophy.svg", {280, 280})->gameObject();
    cup->AddComponent<PanelAppear>()->fromScale = 0.3f;
    trophy->SetActive(false);
    c.uIElements.trophyPanel = trophy;
    // Burst and cup are listed as winOnly, next to the confetti that Build puts there, while the
    // panel holding them is not; it can be shown without them.
    c.uIElements.winOnly.emplace_back(burst);
    c.uIElements.winOnly.emplace_back(cup);
}

// Under the winner's feet, where it hides no face and no trophy.
void BuildTieBanner(GameObject* root, ContestModeController& c) {
    // The banner spans y = -797 to -927, which leaves 33 units above the lower edge of a root 1920
    // high.
    Image* banner = Panel("tieBanner", root, {900, 130}, {0, -862}, kPurple, 65);
    banner->gameObject()->AddComponent<PanelAppear>();
    Label("Caption", banner->gameObject(), Texts::Get(ContestModeController::kTieText), {860, 100}, {}, 54,
          Color(1, 1, 1), true);
    banner->gameObject()->SetActive(false);
    c.uIElements.tieBanner = banner->gameObject();
}

void BuildLossPanel(GameObject* result, ContestModeController& c) {
    ContestModeUI& ui = c.uIElements;
    GameObject* panel = Node("lossPanel", result, {860, 900}, {0, 270});
    Picture("Frame", panel, "art/ui/panel.svg", {860, 900});
    Label("Title", panel, Texts::Get("contest.soClose"), {760, 70}, {0, 370}, 56, kPink, true);
    struct Side {
        const char* name;
        std::string_view caption;
        float x;
        Ref<Image>* look;
    };
    // Both sides share one layout mirrored about the middle; the look pointer says which field of
    // the UI receives the image.
    for (Side side : {Side{"lossPlayerLook", Texts::Key("common.you"), -180, &ui.lossPlayerLook},
                      Side{"lossRivalLook", Texts::Key("common.rival"), 180, &ui.lossRivalLook}}) {
        Panel(std::string(side.name) + "Frame", panel, {220, 420}, {side.x, 110}, Color::Rgb(0xfce4ef), 20);
        Image* look = Panel(side.name, panel, {200, 400}, {side.x, 110}, Color(1, 1, 1));
        look->sprite = nullptr;
        look->preserveAspect = true;
        *side.look = look;
        Label("Caption", panel, Texts::Get(side.caption), {220, 50}, {side.x, -130}, 36, kInk, true);
    }
    // Emptied first, so building again with the same controller still leaves exactly three lines.
    ui.lossRounds.clear();
    // Lines sit at y = -195, -245 and -295, touching without overlap. The last ends at -320 and
    // the tip below begins at -325, so a fourth line would run into the tip.
    for (int r = 0; r < 3; ++r)
        ui.lossRounds.emplace_back(
            Label("lossRound" + std::to_string(r + 1), panel, "", {700, 50}, {0, -195 - 50.0f * r}, 38, kInk, true));
    ui.lossTip = Label("lossTip", panel, "", {760, 100}, {0, -375}, 34, kPurple, true);
    panel->SetActive(false);
    ui.lossPanel = panel;
}

void BuildResultCounters(GameObject* result, ContestModeController& c) {
    ContestModeUI& ui = c.uIElements;
    constexpr Vec3 kCoinsAt{-360, 880, 0}, kStarsAt{360, 880, 0};
    ui.resultCoins = Counter("resultCoins", result, "art/ui/coin.svg", kCoinsAt, Color::Rgb(0x4a1942, 0.85f));
    ui.resultStars = Counter("resultStars", result, "art/ui/star_filled.svg", kStarsAt, Color::Rgb(0x7b5cd6, 0.9f));
    // Counters and flights are both children of result, so they share coordinates. The coins end
    // at -360 - 105 = -465, on the counter's icon and not on its number.
    ui.coinsFly = Flight("coinsFly", result, "art/ui/coin.svg", 5, {40, -555, 0}, {kCoinsAt.x - 105, kCoinsAt.y, 0});
    ui.starFly =
        Flight("starFly", result, "art/ui/star_filled.svg", 1, {0, -370, 0}, {kStarsAt.x - 105, kStarsAt.y, 0});
}

void BuildUnlockSparkle(GameObject* root, ContestModeController& c) {
    GameObject* sparkle = Node("unlockSparkle", root, {300, 300});
    Animator* animator = Moment(sparkle, "Sparkle", 0.9f);
    // This reference points into the animator's clips, so no clip may be added while it is in use.
    AnimationClip& clip = animator->clips.front();
    // The pictures of the sparkle take no presses, so whatever lies under it can still be pressed
    // while it plays.
    Picture("Glow", sparkle, "art/ui/flash.svg", {260, 260})->raycastTarget = false;
    clip.tracks.push_back(
        {"Glow", AnimationTrack::Property::Scale, {{0, {0.3f, 0.3f, 1}}, {0.2f, {1.2f, 1.2f, 1}}, {0.9f, {0, 0, 1}}}});
    // Eight glints thrown out in a ring; no random draw, so the rival's look stays the seed's.
    constexpr float kDirs[8][2] = {{1, 0},  {0.7f, 0.7f},   {0, 1},  {-0.7f, 0.7f},
                                   {-1, 0}, {-0.7f, -0.7f}, {0, -1}, {0.7f, -0.7f}};
    int k = 0;
    for (const auto& d : kDirs) {
        std::string name = "Glint" + std::to_string(++k);
        Picture(name, sparkle, "art/ui/glint.svg", {64, 64})->raycastTarget = false;
        // Odd glints point along the axes and reach 150, even ones lie on the diagonals and reach
        // 110, which makes a star rather than a circle. Glint2 stops at (77, 77).
        float reach = k % 2 ? 150.0f : 110.0f;
        clip.tracks.push_back(
            {name, AnimationTrack::Property::Position, {{0, {0, 0, 0}}, {0.7f, {d[0] * reach, d[1] * reach, 0}}}});
        // Glints shrink to nothing at 0.85 s, the last moment the group is fully on, so they fade
        // out and are not cut off.
        clip.tracks.push_back({name,
                               AnimationTrack::Property::Scale,
                               {{0, {0.4f, 0.4f, 1}}, {0.3f, {1.2f, 1.2f, 1}}, {0.85f, {0, 0, 1}}}});
    }
    SoundOn(sparkle, "sparkle");
    c.uIElements.unlockSparkle = sparkle;
}
}  // namespace ContestScene
