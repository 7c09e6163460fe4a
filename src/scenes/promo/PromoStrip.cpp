/*
 * Builds a centred row of icon buttons, each bound to the OpenLink of its own IconAd. Creation and
 * wiring sit between BeginBuild and EndBuild, so a return added between them must still call
 * EndBuild.
 */
#include "scenes/promo/PromoStrip.h"

#include <algorithm>
#include <string>

#include "platform/core/Engine.h"
#include "platform/io/Texts.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "promo/CrossPromotionManager.h"
#include "promo/IconAd.h"
#include "scenes/SceneKit.h"

namespace PromoStrip {
GameObject* Add(GameObject* parent, Vec3 at, int icons) {
    // The icons wake only once wired, also when a menu adds the strip after loading.
    Engine::Instance().BeginBuild();
    // A negative count becomes 0: a strip of width 0 with its manager and no icons.
    icons = std::max(icons, 0);
    // Three icons give 3 * 180 + 2 * 36 = 612.
    const float width = icons * kIconSize + std::max(icons - 1, 0) * kSpacing;
    GameObject* strip = SceneKit::Node("CrossPromotion", parent, {width, kIconSize}, at);
    strip->AddComponent<CrossPromotionManager>();

    for (int i = 0; i < icons; ++i) {
        // Centre of icon i: -216, 0 and 216 for three.
        const float x = -width / 2 + kIconSize / 2 + i * (kIconSize + kSpacing);
        GameObject* icon = SceneKit::Node("IconAd" + std::to_string(i), strip, {kIconSize, kIconSize}, {x, 0, 0});
        auto* image = icon->AddComponent<Image>();
        image->preserveAspect = true;
        auto* ad = icon->AddComponent<IconAd>();
        auto* button = icon->AddComponent<Button>();
        button->targetGraphic = image;
        button->Bind(ad, "OpenLink");

        // Overhangs the icon's top right corner by 5 sideways and 4 upwards.
        Image* badge = SceneKit::Panel("adIcon", icon, {110, 64}, {kIconSize / 2 - 50, kIconSize / 2 - 28, 0},
                                       SceneKit::kGold, 16);
        badge->raycastTarget = false;
        SceneKit::Label("Label", badge->gameObject(), Texts::Get("promo.ad"), {110, 64}, {}, 60, SceneKit::kInk, true);

        ad->iconIndex = i;
        ad->iconImage = image;
        ad->iconBtn = button;
        ad->adIcon = badge->gameObject();
    }
    Engine::Instance().EndBuild();
    return strip;
}
}  // namespace PromoStrip
