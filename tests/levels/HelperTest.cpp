/*
 * Checks that Helper::SetTextures repaints skinned and plain mesh renderers below the given
 * object, but only materials with Body in their name here, and skips a branch that is switched
 * off.
 */
#include <gtest/gtest.h>

#include "platform/ui/Renderers.h"
#include "state/Helper.h"
#include "support/EngineFixture.h"

namespace {
class HelperTest : public EngineFixture {};

TEST_F(HelperTest, SetTexturesChangesOnlyBodyMaterialsOfActiveObjects) {
    SpritePtr old = Sprite::Solid("old", 2, 2, Color(0, 0, 0));
    SpritePtr look = Sprite::Solid("look", 2, 2, Color(1, 0, 0));
    GameObject* model = GameObject::Create("Model");
    auto* skinned = GameObject::Create("Skin", model)->AddComponent<SkinnedMeshRenderer>();
    skinned->materials = {{"Dress_Body_Mat", old}, {"Hair", old}};
    auto* mesh = GameObject::Create("Mesh", model)->AddComponent<MeshRenderer>();
    mesh->materials = {{"Shoe_Body", old}};
    GameObject* hidden = GameObject::Create("Hidden", model);
    // Inner itself is never switched off, only its parent Hidden is, so the last check fails if
    // SetTextures looks at an object's own flag instead of the whole chain above it.
    auto* hiddenSkin = GameObject::Create("Inner", hidden)->AddComponent<SkinnedMeshRenderer>();
    hiddenSkin->materials = {{"Look_Body", old}};
    hidden->SetActive(false);

    Helper::SetTextures(model, look);
    EXPECT_EQ(skinned->materials[0].mainTexture, look);
    EXPECT_EQ(skinned->materials[1].mainTexture, old);
    EXPECT_EQ(mesh->materials[0].mainTexture, look);
    EXPECT_EQ(hiddenSkin->materials[0].mainTexture, old);

    Helper::SetTextures(nullptr, look);  // nothing to dress, nothing breaks
    // An object with no renderers at all; the test passes if the call simply returns.
    GameObject* bare = GameObject::Create("Bare");
    Helper::SetTextures(bare, look);
}
}  // namespace
