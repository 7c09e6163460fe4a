#pragma once
#include <string>
#include <utility>

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"

// A new object showing `sprite` at `size`, placed at `at`.
inline Image* Layer(const std::string& name, SpritePtr sprite, Vec2 size, Vec3 at) {
    GameObject* o = GameObject::Create(name);
    o->transform.size = size;
    o->transform.localPosition = at;
    auto* image = o->AddComponent<Image>();
    image->sprite = std::move(sprite);
    return image;
}
