#pragma once
#include <string>
#include <vector>

#include "platform/draw/Sprite.h"
#include "platform/services/Audio.h"

class CardRank;
class Image;

// Pieces the fashion challenge scenes share: the models, the star rows and the sounds.
namespace LevelSceneKit {
struct ModelInfo {
    const char* name;
    const char* look;  // full-frame look under assets/art/levels/
    int style, glam, charm;
};
// The four models, in carousel order; model i wears look i.
const std::vector<ModelInfo>& Models();
std::string LookAsset(int model);

// A model: the base figure and, over it, a skinned "Look" whose "_Body" material
// wears `look` (null: the plain figure).
GameObject* Model(const std::string& name, GameObject* parent, Vec2 size, Vec3 at, SpritePtr look);
// A row of `count` stars; the CardRank sits on the row's object.
CardRank* StarRow(const std::string& name, GameObject* parent, int count, float starSize, Vec3 at);
AudioSource* Sound(const std::string& name, GameObject* parent, const std::string& clip, bool music = false);
// A white rounded card with a title, for the pop-up panels.
GameObject* Card(const std::string& name, GameObject* parent, Vec2 size, Vec3 at, const std::string& title);
}  // namespace LevelSceneKit
