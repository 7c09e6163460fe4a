/*
 * Swaps the main texture of body materials below an object, with one template for both renderer
 * types. A null object is ignored; a null texture is assigned like any other.
 */
#include "state/Helper.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Renderers.h"

namespace {
// Matches "_Body" anywhere in the name: "Girl_Body_2" counts, "Girl_body" does not.
template <class R>
void DressBodies(GameObject* refObject, const SpritePtr& texture) {
    // Only active objects: an inactive child keeps whatever it wore.
    for (R* renderer : refObject->GetComponentsInChildren<R>(false))
        for (Material& material : renderer->materials)
            if (material.name.find("_Body") != std::string::npos) material.mainTexture = texture;
}
}  // namespace

void Helper::SetTextures(GameObject* refObject, const SpritePtr& refTextures) {
    if (!refObject) return;
    DressBodies<SkinnedMeshRenderer>(refObject, refTextures);
    DressBodies<MeshRenderer>(refObject, refTextures);
}
