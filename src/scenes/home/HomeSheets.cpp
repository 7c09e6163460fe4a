// A decoration sheet: a row of design buttons, each holding a draggable piece
// that the player may pick up and move over the room before it goes home.
#include "contest/ItemInfo.h"
#include "effects/ScalePingPong.h"
#include "home/Drag.h"
#include "platform/core/Behaviour.h"
#include "platform/io/Assets.h"
#include "platform/io/Texts.h"
#include "platform/services/Audio.h"
#include "platform/services/SoundBank.h"
#include "platform/ui/Button.h"
#include "platform/ui/Collider2D.h"
#include "platform/ui/Image.h"
#include "platform/ui/Particles.h"
#include "scenes/SceneKit.h"
#include "scenes/home/HomeSceneParts.h"

namespace HomeScene {
namespace {
constexpr float kTile = 230;
// Measured from centre to centre, so tiles 230 wide stand 20 apart.
constexpr float kTileGap = 250;
constexpr int kHeldOrder = 60;

// Everything the drag shows or plays hangs under the piece and so travels with it. The name
// "Piece" is what BuildSheet looks for afterwards.
void BuildPiece(GameObject* tile, const Category& c, int index) {
    Image* piece = SceneKit::Picture("Piece", tile, DesignAsset(c, index), {180, 180}, {0, -3, 0});
    piece->preserveAspect = true;
    GameObject* p = piece->gameObject();
    p->AddComponent<BoxCollider2D>();
    auto* pulse = p->AddComponent<ScalePingPong>();
    pulse->MoveSpeed = 0.25f;
    pulse->canWait = true;
    pulse->waitTime = 0.4f;

    Image* halo = SceneKit::Picture("MouseDownIndicator", p, "art/home/drag_halo.svg", {220, 220});
    // Neither indicator takes touches, so they do not cover the piece that has to be grabbed. The
    // halo starts hidden and the hint starts visible.
    halo->raycastTarget = false;
    halo->gameObject()->SetActive(false);
    Image* hint = SceneKit::Picture("MouseUpIndicator", p, "art/home/drag_hint.svg", {64, 64}, {80, 80, 0});
    hint->raycastTarget = false;

    GameObject* sparkleObject = SceneKit::Node("Sparkles", p, {40, 40});
    auto* sparkles = sparkleObject->AddComponent<ParticleSystem>();
    sparkles->sprite = Assets::LoadSprite("art/particles/sparkle.svg");
    sparkles->loop = true;
    sparkles->rate = 12;
    sparkles->size = 34;
    sparkles->speedMin = 40;
    sparkles->speedMax = 140;
    sparkles->gravity = 0;

    auto* sound = p->AddComponent<AudioSource>();
    sound->clip = SoundBank::Get("select");

    // Added last, once the sound, both indicators and the sparkles it points to exist.
    auto* drag = p->AddComponent<Drag>();
    drag->isCanvasObject = true;
    drag->MouseDownSFX = sound;
    drag->MouseDownIndicator = halo->gameObject();
    drag->MouseUpIndicator = hint->gameObject();
    drag->triggerParticles = sparkles;
    drag->downSortingOrder = kHeldOrder;
    drag->upSortinggOrder = 0;
}
}  // namespace

GameObject* BuildSheet(GameObject* parent, Behaviour* target, const Category& c) {
    Image* sheet =
        SceneKit::Picture(std::string(c.key) + "Panel", parent, "art/home/sheet.svg", {1080, 480}, {0, -720, 0});
    GameObject* s = sheet->gameObject();
    s->transform.anchor = ScreenAnchor::Bottom;
    SceneKit::Label("Title", s, Texts::Get(c.title), {700, 70}, {0, 165, 0}, 48, SceneKit::kInk, true);
    // Made without a target; BindPanel on the next line supplies what the press does.
    Button* close = SceneKit::PictureButton("CloseBtn", s, "art/home/close.svg", {90, 90}, {460, 165, 0}, nullptr, "");
    BindPanel(close, s, false);

    for (int i = 0; i < c.designs; ++i) {
        // Centres the row on the sheet: three designs land at -250, 0 and 250, four at -375, -125,
        // 125 and 375. Dividing by 2.0f keeps the half step that an even count needs.
        float x = (i - (c.designs - 1) / 2.0f) * kTileGap;
        Image* face = SceneKit::Picture(std::string(c.key) + "Design" + std::to_string(i + 1), s,
                                        "art/home/design_tile.svg", {kTile, kTile}, {x, -40, 0});
        GameObject* tile = face->gameObject();
        auto* button = tile->AddComponent<Button>();
        button->targetGraphic = face;
        // A design button records that the category is furnished and which design it shows.
        if (c.flagOperation) button->Bind(target, c.flagOperation);
        // The index goes along from 0, matching the order of the room's picture list, and is bound
        // after the furnished flag where there is one.
        button->Bind(target, c.choiceOperation, i);
        auto* item = tile->AddComponent<ItemInfo>();
        item->itemBtn = button;
        BuildPiece(tile, c, i);
        // Must come after BuildPiece, because the found child is used at once without a check.
        item->itemIcon = tile->FindChild("Piece")->GetComponent<Image>();
    }
    // Hidden only once complete; the caller decides what opens it.
    s->SetActive(false);
    return s;
}
}  // namespace HomeScene
