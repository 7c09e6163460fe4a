#pragma once
#include "platform/core/GameObject.h"

// A row of icon buttons promoting other games, with the manager that downloads
// them. Menus add it with one call; it needs nothing else from the scene.
namespace PromoStrip {
inline constexpr int kIcons = 3;
inline constexpr float kIconSize = 180;
inline constexpr float kSpacing = 36;

// Creates "CrossPromotion" under `parent` at `at`: a CrossPromotionManager and
// `icons` buttons "IconAd0", "IconAd1"... each an IconAd for catalogue entry 0, 1...
GameObject* Add(GameObject* parent, Vec3 at, int icons = kIcons);
}  // namespace PromoStrip
