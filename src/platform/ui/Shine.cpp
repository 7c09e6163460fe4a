#include "platform/ui/Shine.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/core/Motion.h"
#include "platform/core/Time.h"
#include "platform/draw/DrawList.h"
#include "platform/ui/Image.h"

const Sprite& Shine::Glint(const SpritePtr& picture) {
    if (!glint_ || glintOf_ != picture->serial() || glintVersion_ != picture->version()) {
        // At half the picture's size: a soft band of light shows no difference, and a quarter of the pixels to keep.
        float scale = static_cast<float>(picture->PixelWidth()) / std::max(1.0f, picture->width()) / 2;
        auto raster = [picture](int w, int) -> std::optional<Bitmap> {
            // The picture's own size nearest to the one asked for, so the glint follows its pixels.
            int level = 0;
            for (int k = 1; k < Sprite::kLevels; ++k)
                if (std::abs((picture->PixelWidth() >> k) - w) < std::abs((picture->PixelWidth() >> level) - w))
                    level = k;
            // A size made only for this goes again once copied.
            bool had = picture->HasPixels(level);
            Bitmap white = picture->pixels(level);
            if (!had) picture->ReleasePixels(level);
            for (size_t i = 0; i + 3 < white.rgba.size(); i += 4)
                white.rgba[i] = white.rgba[i + 1] = white.rgba[i + 2] = 255;
            return white;
        };
        glint_ =
            std::make_shared<Sprite>(picture->name() + "#glint", picture->width(), picture->height(), raster, scale);
        glintOf_ = picture->serial();
        glintVersion_ = picture->version();
    }
    return *glint_;
}

void Shine::EnabledChanged() {
    if (enabled()) shownAt_ = Time::unscaledTime();
}

void Shine::Draw(DrawList& list, const ScreenBox& box, const Rect* clip) {
    Image* image = GetComponent<Image>();
    Rect source, area;
    if (!image || !image->Place(box, source, area)) return;
    const Sprite& glint = Glint(image->sprite);
    if (Motion::Reduced()) {
        float left = 1 - (Time::unscaledTime() - shownAt_) / Motion::kFadeSeconds;
        if (left > 0)
            list.DrawSprite(glint, source, area, box.rotation, Color{color.r, color.g, color.b, color.a * left}, clip);
        return;
    }
    // A turned picture's strips would each turn about their own middle: it glows as a whole instead.
    if (box.rotation != 0) {
        list.DrawSprite(glint, source, area, box.rotation, Color{color.r, color.g, color.b, color.a * 0.35f}, clip);
        return;
    }
    float phase = std::fmod(Time::unscaledTime(), period) / period;
    // A soft glint: side by side strips of the picture's lit shape, brightest in the
    // middle and fading out to both sides. Strips of one picture, none overlapping, join
    // one batch, where clipped slits would each need a draw of their own.
    constexpr int kStrips = 16;
    float glintWidth = area.w * 0.3f;
    float left = area.x - glintWidth + phase * (area.w + glintWidth);
    float strip = glintWidth / kStrips;
    for (int i = 0; i < kStrips; ++i) {
        // Whole pixels at the seams, so neighbouring strips meet without a smoothed gap between.
        float x0 = std::max(std::round(left + i * strip), area.x);
        float x1 = std::min(std::round(left + (i + 1) * strip), area.x + area.w);
        if (clip) x0 = std::max(x0, clip->x), x1 = std::min(x1, clip->x + clip->w);
        if (x1 <= x0) continue;
        float fromMiddle = (i + 0.5f) / kStrips * 2 - 1;  // -1 at the left edge, 1 at the right
        float strength = std::exp(-3.0f * fromMiddle * fromMiddle);
        Rect part{source.x + (x0 - area.x) / area.w * source.w, source.y, (x1 - x0) / area.w * source.w, source.h};
        Rect placed{x0, area.y, x1 - x0, area.h};
        list.DrawSprite(glint, part, placed, box.rotation, Color{color.r, color.g, color.b, color.a * 0.9f * strength},
                        clip);
    }
}
