#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/draw/DrawList.h"

namespace {
// A picture that covers a screen larger than the core stays where it was laid out, so what
// stands on it (furniture on a floor, a model on a stage) stays in place; past its edges it
// goes on as its outermost sliver, stretched to the screen's edges.
constexpr float kEdgeSliver = 0.015f;

void DrawEdges(DrawList& list, const Sprite& sprite, const Rect& src, const Rect& in, const Rect& out, Color color,
               const Rect* clip) {
    float sliverH = src.h * kEdgeSliver, sliverW = src.w * kEdgeSliver;
    // Above and below across the whole width (the corners too), then the sides beside the picture.
    if (in.y > out.y)
        list.DrawSprite(sprite, {src.x, src.y, src.w, sliverH}, {out.x, out.y, out.w, in.y - out.y}, 0, color, clip);
    if (out.y + out.h > in.y + in.h)
        list.DrawSprite(sprite, {src.x, src.y + src.h - sliverH, src.w, sliverH},
                        {out.x, in.y + in.h, out.w, out.y + out.h - (in.y + in.h)}, 0, color, clip);
    if (in.x > out.x)
        list.DrawSprite(sprite, {src.x, src.y, sliverW, src.h}, {out.x, in.y, in.x - out.x, in.h}, 0, color, clip);
    if (out.x + out.w > in.x + in.w)
        list.DrawSprite(sprite, {src.x + src.w - sliverW, src.y, sliverW, src.h},
                        {in.x + in.w, in.y, out.x + out.w - (in.x + in.w), in.h}, 0, color, clip);
}
}  // namespace

void Image::Draw(DrawList& list, const ScreenBox& box, const Rect* clip) {
    if (color.a <= 0) return;
    Rect dst = box.rect();
    Rect src{0, 0, 1, 1};
    if (!sprite) {
        if (fillMethod == FillMethod::Horizontal) dst.w *= std::clamp(fillAmount, 0.0f, 1.0f);
        list.FillRect(dst, color, clip);
        return;
    }
    bool covering = box.cover.x != 1 || box.cover.y != 1;
    ScreenBox laidOut = box;
    if (covering) laidOut.size = {laidOut.laidOut().w, laidOut.laidOut().h}, laidOut.cover = {1, 1};
    if (!Place(laidOut, src, dst)) return;
    list.DrawSprite(*sprite, src, dst, box.rotation, color, clip);
    if (covering && box.rotation == 0) DrawEdges(list, *sprite, src, dst, box.rect(), color, clip);
}

bool Image::Place(const ScreenBox& box, Rect& src, Rect& dst) const {
    if (!sprite) return false;
    dst = box.rect();
    src = {0, 0, 1, 1};
    if (fitToVisibleBounds) src = sprite->visibleBounds(showLeftOfPair);
    if (preserveAspect || fitToVisibleBounds) {
        float sw = sprite->width() * src.w, sh = sprite->height() * src.h;
        float k = std::min(dst.w / std::max(1e-3f, sw), dst.h / std::max(1e-3f, sh));
        Rect fitted{dst.x + (dst.w - sw * k) / 2, dst.y + (dst.h - sh * k) / 2, sw * k, sh * k};
        dst = fitted;
    } else if (sprite->frame) {
        // A layer of a shared frame: the image's rectangle is the frame.
        const SpriteFrame& f = *sprite->frame;
        float kx = dst.w / f.frameWidth, ky = dst.h / f.frameHeight;
        dst = {dst.x + f.x * kx, dst.y + f.y * ky, sprite->width() * kx, sprite->height() * ky};
    }
    float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    if (fillMethod == FillMethod::Horizontal) {
        src.w *= amount;
        dst.w *= amount;
    } else if (fillMethod == FillMethod::Vertical) {
        src.y += src.h * (1 - amount);
        src.h *= amount;
        dst.y += dst.h * (1 - amount);
        dst.h *= amount;
    }
    // A turned image turns as a whole: a part placed off its centre (a layer of a frame)
    // goes round the centre too, as the sprite itself turns about its own middle.
    if (box.rotation != 0) {
        float angle = box.rotation * 3.14159265f / 180, c = std::cos(angle), s = std::sin(angle);
        float dx = dst.x + dst.w / 2 - box.center.x, dy = dst.y + dst.h / 2 - box.center.y;
        dst.x = box.center.x + dx * c + dy * s - dst.w / 2;  // counter-clockwise on a screen whose y is down
        dst.y = box.center.y - dx * s + dy * c - dst.h / 2;
    }
    return dst.w > 0 && dst.h > 0;
}

uint64_t Image::Signature() const {
    uint64_t h = Graphic::Signature();
    if (sprite) h = h * 31 + sprite->serial() * 131 + static_cast<uint64_t>(sprite->version());
    uint32_t fill;
    std::memcpy(&fill, &fillAmount, sizeof fill);
    return h * 31 + fill + (static_cast<uint64_t>(fillMethod) << 40) + (preserveAspect ? 1ull << 50 : 0) +
           (fitToVisibleBounds ? 1ull << 51 : 0) + (showLeftOfPair ? 1ull << 52 : 0);
}
