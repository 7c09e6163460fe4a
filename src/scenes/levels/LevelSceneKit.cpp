/*
 * Supplies the parts that the level scenes share: the list of models with their looks, and
 * builders for a dressed model, a star row, a sound source and a titled card. The model list is
 * made once and then read by index, both for the names and for the look art. The builders attach
 * what they make to the given parent and return the object or component that the caller goes on to
 * use.
 */
#include "scenes/levels/LevelSceneKit.h"

#include <iterator>

#include "effects/CardRank.h"
#include "platform/io/Assets.h"
#include "platform/services/SoundBank.h"
#include "platform/ui/Image.h"
#include "platform/ui/Renderers.h"
#include "platform/ui/Text.h"
#include "scenes/PlayerEntries.h"
#include "scenes/SceneKit.h"

namespace LevelSceneKit {
// Built on the first call and kept for the rest of the run, so the returned reference stays valid
// and later calls cost nothing.
const std::vector<ModelInfo>& Models() {
    // Model i is entry i of the shared Players entries, which names it.
    static const std::vector<ModelInfo> models = [] {
        struct Look {
            const char* look;
            int style, glam, charm;
        };
        const Look looks[] = {
            {"art/levels/look_1.svg", 80, 95, 70},
            {"art/levels/look_2.svg", 90, 75, 85},
            {"art/levels/look_3.svg", 70, 80, 95},
            {"art/levels/look_4.svg", 95, 90, 80},
        };
        std::vector<ModelInfo> all;
        const auto& entries = PlayerEntries::All();
        // Stops at the shorter list, so a look without a matching entry is left out: four looks
        // and three entries give three models.
        for (size_t i = 0; i < std::size(looks) && i < entries.size(); ++i)
            all.push_back({entries[i].model, looks[i].look, looks[i].style, looks[i].glam, looks[i].charm});
        return all;
    }();
    return models;
}

// Indexes past the end wrap round: with four models, 5 gives the look of model 1. The list must
// not be empty, or the remainder would divide by zero.
std::string LookAsset(int model) { return Models()[static_cast<size_t>(model) % Models().size()].look; }

// Returns the base body; the look is a child of the same size with its sprite in the first
// material. look may be null, which leaves the material there to be filled later, as the dressing
// themes need.
GameObject* Model(const std::string& name, GameObject* parent, Vec2 size, Vec3 at, SpritePtr look) {
    GameObject* model = SceneKit::Picture(name, parent, "art/model/base.svg", size, at)->gameObject();
    GameObject* lookObject = SceneKit::Node("Look", model, size);
    auto* renderer = lookObject->AddComponent<SkinnedMeshRenderer>();
    renderer->materials.push_back({"Look_Body", std::move(look)});
    return model;
}

CardRank* StarRow(const std::string& name, GameObject* parent, int count, float starSize, Vec3 at) {
    GameObject* row = SceneKit::Node(name, parent, {starSize * count, starSize}, at);
    auto* rank = row->AddComponent<CardRank>();
    for (int i = 0; i < count; ++i) {
        // Centres the row on its parent: three stars of 80 land at -80, 0 and 80, and a single
        // star at 0.
        float x = (i - (count - 1) / 2.0f) * starSize;
        SceneKit::Picture("StarBack" + std::to_string(i), row, "art/ui/star_empty.svg", {starSize, starSize},
                          {x, 0, 0});
        // Only the filled stars are handed to the rank. The empty ones stay behind them in the
        // same places and show through when a filled star is hidden.
        rank->cardStars.push_back(SceneKit::Picture("Star" + std::to_string(i), row, "art/ui/star_filled.svg",
                                                    {starSize, starSize}, {x, 0, 0})
                                      ->gameObject());
    }
    return rank;
}

// The one flag sets three things together: music is marked as such, loops and starts by itself,
// while an effect does none of these.
AudioSource* Sound(const std::string& name, GameObject* parent, const std::string& clip, bool music) {
    auto* source = GameObject::Create(name, parent)->AddComponent<AudioSource>();
    source->clip = SoundBank::Get(clip);
    source->isMusic = music;
    source->loop = music;
    source->playOnAwake = music;
    return source;
}

GameObject* Card(const std::string& name, GameObject* parent, Vec2 size, Vec3 at, const std::string& title) {
    GameObject* card = SceneKit::Panel(name, parent, size, at, Color(1, 1, 1, 0.97f), 48)->gameObject();
    // The title hangs from the top edge whatever the card's size: a card 980 high puts it at 490 -
    // 90 = 400. Its width leaves 30 free on each side.
    SceneKit::Label("Title", card, title, {size.x - 60, 110}, {0, size.y / 2 - 90, 0}, 64, SceneKit::kInk, true);
    return card;
}
}  // namespace LevelSceneKit
