#pragma once
#include <string>
#include <vector>

#include "platform/draw/Sprite.h"
#include "platform/ui/Graphic.h"

// A named surface of a model; its main texture is what is drawn.
struct Material {
    std::string name;
    SpritePtr mainTexture;
};

// Draws its first material's main texture over the object's rectangle, in
// sorting order among the other graphics.
class Renderer : public Graphic {
public:
    Renderer() { raycastTarget = false; }
    std::vector<Material> materials;
    void Draw(DrawList& list, const ScreenBox& box, const Rect* clip) override;
    uint64_t Signature() const override {
        uint64_t h = Graphic::Signature();
        for (auto& m : materials) h = h * 31 + (m.mainTexture ? m.mainTexture->serial() : 0);
        return h;
    }
};

class MeshRenderer : public Renderer {};
class SkinnedMeshRenderer : public Renderer {};
