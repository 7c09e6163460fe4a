#include "platform/Shine.h"

#include <cmath>
#include <cstdlib>

#include "platform/DrawList.h"
#include "platform/Time.h"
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

void Shine::Draw(DrawList& list, const ScreenBox& box, const Rect* clip) {
    Image* image = GetComponent<Image>();
    Rect source, area;
    if (!image || !image->Place(box, source, area)) return;
    const Sprite& glint = Glint(image->sprite);
    float phase = std::fmod(Time::unscaledTime(), period) / period;
    float bandWidth = area.w * 0.18f;
    float x = area.x - bandWidth + phase * (area.w + bandWidth * 2);
    for (int i = 0; i < 3; ++i) {
        float w = bandWidth * (1 - i * 0.3f);
        Rect slit{x + (bandWidth - w) / 2, area.y, w, area.h};
        if (clip) slit = slit.Intersect(*clip);
        if (slit.w <= 0 || slit.h <= 0) continue;
        Color c{color.r, color.g, color.b, color.a * (0.4f + i * 0.3f)};
        list.DrawSprite(glint, source, area, box.rotation, c, &slit);
    }
}
