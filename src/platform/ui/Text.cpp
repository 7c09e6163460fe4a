#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/DrawList.h"
#include "platform/Raster.h"

void Text::Draw(DrawList& list, const ScreenBox& box, const Rect* clip) {
    if (text.empty() || color.a <= 0) return;
    int wrapWidth = wrap ? static_cast<int>(transform().size.x) : 0;
    std::string key = text + '\x1f' + std::to_string(fontSize) + (bold ? "b" : "") + std::to_string(wrapWidth) +
                      std::to_string(static_cast<int>(align));
    if (!rendered_ || key != renderedKey_) {
        // Rendered once in white at canvas size; the colour is applied when drawing.
        Raster::TextStyle style{std::max(1, fontSize), bold, Color(1, 1, 1, 1), wrapWidth, static_cast<int>(align)};
        rendered_ = Sprite::FromBitmap("text:" + text.substr(0, 24), Raster::Text(text, style));
        renderedKey_ = key;
    }
    const Bitmap& b = rendered_->pixels();
    if (b.empty()) return;
    Rect area = box.rect();
    float k = box.scale;
    float w = b.width * k, h = b.height * k;
    float x = area.x + (area.w - w) / 2;
    if (align == Align::Left) x = area.x;
    if (align == Align::Right) x = area.x + area.w - w;
    float y = area.y + (area.h - h) / 2;
    list.DrawSprite(*rendered_, {0, 0, 1, 1}, {x, y, w, h}, box.rotation, color, clip);
}

float Text::DrawnPixels() const { return static_cast<float>(fontSize) * Layout::BoxOf(gameObject()).scale; }

uint64_t Text::Signature() const {
    return Graphic::Signature() * 31 + std::hash<std::string>{}(text) + static_cast<uint64_t>(fontSize) * 7 +
           (bold ? 1 : 0) + static_cast<uint64_t>(align) * 3 + (wrap ? 1ull << 40 : 0);
}
