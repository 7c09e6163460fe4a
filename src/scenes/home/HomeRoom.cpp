// The room itself: the bare room, every design picture (hidden until chosen),
// the model with her plea, and the dirty overlay whose animation cleans it.
#include <string_view>

#include "effects/ModelIdle.h"
#include "effects/ScalePingPong.h"
#include "home/FurnitureMover.h"
#include "home/GameSlicing_MainMenu.h"
#include "home/HandleRoomClean.h"
#include "home/RoomCategory.h"
#include "lookbook/WinningLookWearer.h"
#include "platform/io/Texts.h"
#include "platform/ui/Button.h"
#include "platform/ui/Collider2D.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/SceneKit.h"
#include "scenes/home/HomeSceneParts.h"

namespace HomeScene {
namespace {
using P = AnimationTrack::Property;
// Passed as the clip's length, so it has to stay above 3.0, the time at which the clip's events
// fire.
constexpr float kCleanSeconds = 3.2f;
// Serves both as the place she is built and as the last key of her arrival, so the slide ends
// exactly where the layout puts her.
constexpr Vec3 kModelWaiting{-300, -230, 0};
// Applied to the model object, so the 500 by 1000 figure shows at 275 by 550 and her outfit, lids
// and bubble shrink with it.
constexpr float kWaitingScale = 0.55f;

// A category's pictures in one group, all hidden until chosen.
GameObject* BuildDesigns(GameObject* room, const Category& c, std::vector<Ref<Image>>& pictures) {
    GameObject* group = SceneKit::Node(c.key, room, {1080, 1920});
    for (int i = 0; i < c.designs; ++i) {
        // Object names count from 1 while DesignAsset takes the index from 0 and adds one itself:
        // for Walls, i = 0 gives the object "Walls1" and the file "walls_1.svg".
        Image* picture =
            SceneKit::Picture(std::string(c.key) + std::to_string(i + 1), group, DesignAsset(c, i), c.size, c.at);
        // Pictures start out deaf to touches; MakeMovable turns this back on for furniture that
        // can be dragged.
        picture->raycastTarget = false;
        picture->gameObject()->SetActive(false);
        // The position in this list is the design's index, the same number BuildSheet binds to the
        // design's button, so the order must not change.
        pictures.push_back(picture);
    }
    // Has to follow the loop, because it walks the list the loop has just filled.
    MakeMovable(group, c, pictures);
    return group;
}

void BuildPictures(GameObject* room, MainMenu_UI& ui) {
    SceneKit::Picture("RoomBase", room, "art/home/room_base.svg", {1080, 1920});
    for (const Category& c : Categories()) {
        // The row holds a pointer to a member, which picks the matching picture list inside the
        // menu's UI. Only the first room's rows may come through here: the second room's hold a
        // null pointer.
        auto& pictures = ui.*(c.pictures);
        BuildDesigns(room, c, pictures);
    }
    // Pieces dragged over the room are inside this zone.
    GameObject* zone = SceneKit::Node("RoomDropZone", room, {1080, 1060}, {0, 380, 0});
    zone->AddComponent<BoxCollider2D>()->isTrigger = true;
}

// The arrival node carries the animator, and its tracks find their targets by object name below
// that node. Renaming "model" or "Prompt" here means changing the track paths too.
void BuildModel(GameObject* root, MainMenu_UI& ui) {
    GameObject* arrival = SceneKit::Node("ModelandPrompt", root, {1080, 1920});
    Image* model = SceneKit::Picture("model", arrival, "art/model/base.svg", {500, 1000}, kModelWaiting);
    model->raycastTarget = false;
    model->gameObject()->transform.localScale = {kWaitingScale, kWaitingScale, kWaitingScale};
    // The model's first child: her plea, hidden for good once she has arrived.
    Image* prompt = SceneKit::Picture("Prompt", model->gameObject(), "art/home/bubble.svg", {1120, 440}, {430, 720, 0});
    prompt->raycastTarget = false;
    SceneKit::Label("Text", prompt->gameObject(), Texts::Get("homeRoom.myRoomIsA"), {980, 260}, {0, 56, 0}, 80,
                    SceneKit::kInk, true);
    // Her everyday outfit: paper-doll layers sharing the base figure's frame.
    GameObject* dress = nullptr;
    // The three layers are created in this order, shoes, dress, hair, each in the full 500 by 1000
    // frame, so none needs an offset of its own.
    for (const char* layer : {"shoes/street_02", "longdress/street_01", "hair/street_02"}) {
        Image* clothes = SceneKit::Picture("Outfit", model->gameObject(), std::string("art/wardrobe/") + layer + ".svg",
                                           {500, 1000});
        clothes->raycastTarget = false;
        // Keeps the dress for the idle sway. It is recognised by its folder name, so if no layer
        // began with "longdress" the pointer handed to the sway list would be null.
        if (std::string_view(layer).starts_with("longdress")) dress = clothes->gameObject();
    }
    // Once she has won, she wears the last winning look instead, under her lids.
    model->gameObject()->AddComponent<WinningLookWearer>()->layerSize = {500, 1000};
    Image* lids = SceneKit::Picture("Lids", model->gameObject(), "art/model/lids.svg", {500, 1000});
    lids->raycastTarget = false;
    lids->gameObject()->SetActive(false);
    // She lives while she waits: breathes, blinks, her dress sways. Started after the
    // look is worn, so its dress sways too; the arrival moves her, so she breathes where she stands.
    auto* idle = model->gameObject()->AddComponent<ModelIdle>();
    idle->body = model->gameObject();
    idle->keepSoles = false;
    idle->lids = lids->gameObject();
    idle->sway.emplace_back(dress);
    // The everyday dress is handed over as an object above; the winning look's layers are not
    // created in this function, so they are given by name.
    idle->swayNames = {"LookLongDress", "LookDupatta"};

    auto* animator = arrival->AddComponent<Animator>();
    AnimationClip clip{"ModelArrive", 1.8f, false, {}, {}};
    // She slides 520 units to the right, from x -820 to -300, in 1.3 seconds at a constant height.
    clip.tracks.push_back(Track("model", P::Position, {{0, {-820, -230, 0}}, {1.3f, kModelWaiting}}));
    // Two zero keys hold the bubble invisible until she stops at 1.3; it then overshoots to 1.1
    // and settles at full size as the clip ends at 1.8.
    clip.tracks.push_back(Track("model/Prompt", P::Scale,
                                {{0, {0, 0, 0}}, {1.3f, {0, 0, 0}}, {1.6f, {1.1f, 1.1f, 1}}, {1.8f, {1, 1, 1}}}));
    animator->clips.push_back(clip);
    ui.ModelandPrompt = arrival;
    ui.model = model->gameObject();
}

// The name is what the cleaning clip looks for, while the kind only picks the picture file, so the
// two can differ.
void Clutter(GameObject* dirt, const std::string& name, const char* kind, Vec2 size, Vec3 at, float angle = 0) {
    Image* piece = SceneKit::Picture(name, dirt, std::string("art/home/clutter_") + kind + ".svg", size, at);
    piece->raycastTarget = false;
    piece->gameObject()->transform.localEulerAngles.z = angle;
}

// Track paths are the names of the objects BuildDirt puts directly under the overlay, so both
// functions must change together. Active, Alpha and RotationZ tracks carry their value in the
// key's first number.
AnimationClip CleaningClip() {
    AnimationClip clip{"CleanRoom", kCleanSeconds, false, {}, {}};
    clip.tracks.push_back(Track("CleanBtn", P::Active, {{0, {0, 0, 0}}}));
    clip.tracks.push_back(Track("CleanHint", P::Active, {{0, {0, 0, 0}}}));
    clip.tracks.push_back(Track("Broom", P::Active, {{0, {1, 0, 0}}}));
    // The first key repeats the position BuildDirt gives the broom, so it does not jump when it
    // appears.
    clip.tracks.push_back(Track("Broom", P::Position,
                                {{0, {-620, -420, 0}},
                                 {0.7f, {-150, -560, 0}},
                                 {1.4f, {320, -430, 0}},
                                 {2.1f, {-80, -680, 0}},
                                 {2.7f, {650, -520, 0}}}));
    // A half swing takes 0.35 seconds, so the broom is back at 20 degrees at each turn of its path
    // (0.7, 1.4 and 2.1). The last half swing stretches to 0.6 as it leaves to the right.
    clip.tracks.push_back(Track("Broom", P::RotationZ,
                                {{0, {20, 0, 0}},
                                 {0.35f, {-15, 0, 0}},
                                 {0.7f, {20, 0, 0}},
                                 {1.05f, {-15, 0, 0}},
                                 {1.4f, {20, 0, 0}},
                                 {1.75f, {-15, 0, 0}},
                                 {2.1f, {20, 0, 0}},
                                 {2.7f, {-15, 0, 0}}}));
    clip.tracks.push_back(Track("Grime", P::Alpha, {{0.2f, {1, 0, 0}}, {2.4f, {0, 0, 0}}}));
    for (int i = 0; i < 2; ++i)
        clip.tracks.push_back(
            Track("Cobweb" + std::to_string(i + 1), P::Alpha, {{1.0f, {1, 0, 0}}, {2.2f, {0, 0, 0}}}));
    // Listed in the order they vanish. The loop below counts to 8 by hand, so adding or removing a
    // name means changing that bound as well.
    const char* pieces[] = {"Box", "Clothes", "Papers", "Bag", "Bottles", "Stain", "Dust1", "Dust2"};
    for (int i = 0; i < 8; ++i) {
        // Starts are 0.28 apart and each piece takes 0.45, so neighbours overlap. The box runs
        // from 0.3 to 0.75; the last dust starts at 0.3 + 0.28 * 7 = 2.26 and is gone by 2.71,
        // before the events at 3.0.
        float t = 0.3f + 0.28f * i;
        clip.tracks.push_back(
            Track(pieces[i], P::Scale, {{t, {1, 1, 1}}, {t + 0.15f, {1.15f, 1.15f, 1}}, {t + 0.45f, {0, 0, 0}}}));
    }
    // Switched on at 2.5, the moment its scale track starts from zero, so it grows from nothing.
    clip.tracks.push_back(Track("Shine", P::Active, {{0, {0, 0, 0}}, {2.5f, {1, 0, 0}}}));
    clip.tracks.push_back(Track("Shine", P::Scale, {{2.5f, {0, 0, 0}}, {2.8f, {1.2f, 1.2f, 1}}, {3.1f, {1, 1, 1}}}));
    // Both on one frame: the next frame's room update hides the overlay and its animator.
    clip.events.push_back({3.0f, "RoomCleanDone", {}});
    clip.events.push_back({3.0f, "ButtonsOn", {}});
    return clip;
}

void BuildDirt(GameObject* root, GameSlicing_MainMenu* menu, MainMenu_UI& ui) {
    GameObject* dirt = SceneKit::Node("dirtyRoom", root, {1080, 1920});
    SceneKit::Picture("Grime", dirt, "art/home/grime.svg", {1080, 1920})->raycastTarget = false;
    SceneKit::Picture("Cobweb1", dirt, "art/home/cobweb.svg", {280, 280}, {-400, 680, 0})->raycastTarget = false;
    Image* web = SceneKit::Picture("Cobweb2", dirt, "art/home/cobweb.svg", {280, 280}, {400, 680, 0});
    web->raycastTarget = false;
    // The negative x scale mirrors the same picture for the opposite corner. The clip only fades
    // the cobwebs and leaves their scale alone, so the flip lasts.
    web->gameObject()->transform.localScale = {-1, 1, 1};
    Clutter(dirt, "Box", "box", {220, 240}, {-380, -520, 0});
    Clutter(dirt, "Clothes", "clothes", {260, 190}, {120, -300, 0}, 6);
    Clutter(dirt, "Papers", "papers", {280, 190}, {-80, -640, 0});
    Clutter(dirt, "Bag", "bag", {210, 220}, {400, -560, 0});
    Clutter(dirt, "Bottles", "bottles", {240, 200}, {180, -700, 0});
    Clutter(dirt, "Stain", "stain", {250, 130}, {-260, -700, 0});
    for (int i = 0; i < 2; ++i) {
        Image* dust = SceneKit::Picture("Dust" + std::to_string(i + 1), dirt, "art/home/dust.svg", {240, 160},
                                        {i == 0 ? -120.0f : 330.0f, i == 0 ? -420.0f : -380.0f, 0});
        dust->raycastTarget = false;
    }
    Image* broom = SceneKit::Picture("Broom", dirt, "art/home/broom.svg", {200, 340}, {-620, -420, 0});
    broom->raycastTarget = false;
    // The clip's first Active key for the broom shows it.
    broom->gameObject()->SetActive(false);
    Image* shine = SceneKit::Picture("Shine", dirt, "art/particles/sparkle.svg", {300, 300}, {0, 100, 0});
    shine->raycastTarget = false;
    shine->gameObject()->SetActive(false);

    Image* hintCard = SceneKit::Panel("CleanHint", dirt, {540, 130}, {150, -400, 0}, Color::Rgb(0x4a1942, 0.75f), 30);
    hintCard->raycastTarget = false;
    SceneKit::Label("Text", hintCard->gameObject(), Texts::Get("homeRoom.tidyUpTheRoom"), {500, 130}, {}, 52,
                    Color(1, 1, 1), true);
    // The press is bound by operation name on the menu, so the text must match the name the menu
    // knows it by.
    Button* clean = SceneKit::TextButton("CleanBtn", dirt, Texts::Get("homeRoom.cleanTheRoom"), {520, 140},
                                         {150, -560, 0}, SceneKit::kGreen, menu, "Clean_Room");
    auto* cleanPulse = clean->gameObject()->AddComponent<ScalePingPong>();
    cleanPulse->canWait = true;
    cleanPulse->waitTime = 0.6f;

    auto* animator = dirt->AddComponent<Animator>();
    animator->clips.push_back(CleaningClip());
    animator->SetEnabled(false);  // Clean_Room switches it on
    // Sits on the same object as the animator whose clip fires the events.
    dirt->AddComponent<HandleRoomClean>();
    ui.dirtyRoom = dirt;
}
}  // namespace

void MakeMovable(GameObject* group, const Category& c, const std::vector<Ref<Image>>& pictures) {
    if (!c.movable) return;
    auto* mover = group->AddComponent<FurnitureMover>();
    // Built from the category key, for example "MoveSofas". Category keys differ across both
    // rooms, which keeps these apart.
    mover->key = std::string("Move") + c.key;
    for (const Ref<Image>& picture : pictures) {
        // An empty reference is skipped here but still added to the mover's list, so positions
        // there keep matching design numbers.
        if (Image* image = picture.get()) image->raycastTarget = true;
        mover->pieces.push_back(picture);
    }
}

void BuildSecondRoom(GameObject* room) {
    SceneKit::Picture("Room2Base", room, "art/home/room2_base.svg", {1080, 1920});
    for (const Category& c : SecondRoomCategories()) {
        // These categories have no list in the menu's UI, so the pictures are gathered locally and
        // handed to the RoomCategory.
        std::vector<Ref<Image>> pictures;
        GameObject* group = BuildDesigns(room, c, pictures);
        auto* category = group->AddComponent<RoomCategory>();
        category->flagKey = c.flagKey;
        // The choice is stored beside the flag under a derived key: "Room2Lamp" gives
        // "Room2LampChoice".
        category->choiceKey = std::string(c.flagKey) + "Choice";
        // Moving the list empties the local one, so it comes after BuildDesigns, which has already
        // given the mover its own references.
        category->pictures = std::move(pictures);
    }
}

// The rooms, the dirt and the model become siblings under the root, in that order. The name "Room"
// matters outside this function, since the scene's Build looks the first room up by it.
GameObject* BuildRoom(GameObject* root, GameSlicing_MainMenu* menu) {
    MainMenu_UI& ui = menu->menu_UI;
    GameObject* room = SceneKit::Node("Room", root, {1080, 1920});
    BuildPictures(room, ui);
    GameObject* second = SceneKit::Node("SecondRoom", root, {1080, 1920});
    BuildSecondRoom(second);
    second->SetActive(false);
    BuildDirt(root, menu, ui);
    BuildModel(root, ui);
    return second;
}
}  // namespace HomeScene
