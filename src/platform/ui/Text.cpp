#include "platform/ui/Text.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>

#include "platform/core/EngineLocal.h"
#include "platform/draw/DrawList.h"
#include "platform/draw/Raster.h"

namespace {
// The player's text size, set from the preferences; the engine's context holds it.
struct SizeFactor {
    float factor = 1;
};
const EngineLocal<SizeFactor> size;
// No rectangle: no limit.
constexpr int kOneLine = 1 << 15;
}  // namespace

bool Text::IsSentence(const std::string& text) {
    int words = 0;
    bool inWord = false, hasLetter = false;
    for (size_t i = 0; i <= text.size(); ++i) {
        unsigned char c = i < text.size() ? static_cast<unsigned char>(text[i]) : ' ';
        if (c == ' ' || c == '\n') {
            words += inWord && hasLetter ? 1 : 0;
            inWord = hasLetter = false;
            continue;
        }
        inWord = true;
        // Letters of any script: ASCII ones, and every byte of a longer UTF-8 sequence.
        hasLetter = hasLetter || std::isalpha(c) || c >= 0x80;
    }
    return words >= 5;
}

void Text::SetSizeFactor(float factor) { size->factor = std::clamp(factor, 0.5f, 2.0f); }
float Text::SizeFactor() { return size->factor; }

// Its own size times the player's factor; while that is wider than its box (or, broken into lines,
// taller) the letters get smaller, down to the floor; at the floor the lines break at the box's width.
void Text::Fit(float boxScale) const {
    Vec2 box = transform().size;
    int wanted = std::max(1, static_cast<int>(std::lround(static_cast<float>(fontSize) * SizeFactor())));
    float floorPixels = IsSentence(text) ? kBodyPixels : kFloorPixels;
    int floor = boxScale > 0 ? static_cast<int>(std::ceil(floorPixels / boxScale)) : wanted;
    floor = std::clamp(floor, 1, wanted);
    // A text without a rectangle is not fitted to one.
    int boxWidth = box.x >= 1 ? static_cast<int>(box.x) : kOneLine;
    float boxHeight = box.y >= 1 ? box.y : static_cast<float>(kOneLine);
    std::string key = text + '\x1f' + std::to_string(wanted) + (bold ? "b" : "") + std::to_string(boxWidth) + 'x' +
                      std::to_string(static_cast<int>(box.y)) + (wrap ? "w" : "") +
                      std::to_string(static_cast<int>(align));
    // The floor follows the parents' scale, which moves while a panel pops in or the camera zooms: it
    // changes the result only for a text that was held at its floor or now lies below it.
    bool floorMatters =
        floor != fittedFloor_ && fittedSize_ != wanted && (fittedSize_ == fittedFloor_ || fittedSize_ < floor);
    if (rendered_ && key == renderedKey_ && !floorMatters) return;
    renderedKey_ = key;
    fittedFloor_ = floor;
    // Rendered in white at its own size; the colour is applied when drawing.
    auto render = [&](int size, int width) {
        return Raster::Text(text, {size, bold, Color(1, 1, 1, 1), width, static_cast<int>(align)});
    };
    Bitmap chosen;
    int size = wanted;
    bool ownBreaks = text.find('\n') != std::string::npos;
    // A label (not a sentence) of one line usually fits as it is: drawn at once, its width is the one
    // measuring gives, and its letters are not loaded twice (a measure, then a drawing). A sentence
    // is measured first, as it is usually broken into lines.
    bool drawnFirst = !ownBreaks && !IsSentence(text);
    for (;;) {
        // The widest of its own lines, unbroken.
        float widest = 0;
        Bitmap whole;
        if (drawnFirst) {
            whole = render(size, 0);
            widest = static_cast<float>(whole.width);
        }
        for (size_t start = 0; !drawnFirst && start <= text.size();) {
            size_t end = std::min(text.find('\n', start), text.size());
            widest = std::max(widest, Raster::MeasureText(text.substr(start, end - start), size, bold).x);
            start = end + 1;
        }
        float over = widest / static_cast<float>(boxWidth);
        if (over <= 1 && drawnFirst) {
            chosen = std::move(whole);
            break;
        }
        if (over <= 1) {
            // Its own lines, each whole: the wrapping measures a line a little wider than
            // MeasureText does, so it gets a letter of room (never more than the box).
            int room = std::max(static_cast<int>(widest) + 2, std::min(boxWidth, static_cast<int>(widest) + size));
            chosen = render(size, ownBreaks ? room : 0);
            break;
        }
        if (wrap || size == floor) {
            Bitmap lines = render(size, boxWidth);
            if (size == floor || static_cast<float>(lines.height) <= boxHeight) {
                chosen = std::move(lines);
                break;
            }
            // Smaller by the lesser of the two overflows, so as not to overshoot the size that fits.
            over = std::min(over, std::sqrt(static_cast<float>(lines.height) / boxHeight));
        }
        size = std::max(floor, std::min(size - 1, static_cast<int>(static_cast<float>(size) / over)));
    }
    fittedSize_ = size;
    rendered_ = Sprite::FromBitmap("text:" + text.substr(0, 24), std::move(chosen));
}

Rect Text::PlaceIn(const ScreenBox& box) const {
    const Bitmap& b = rendered_->pixels();
    Rect area = box.rect();
    float k = box.scale;
    float w = static_cast<float>(b.width) * k, h = static_cast<float>(b.height) * k;
    float x = area.x + (area.w - w) / 2;
    if (align == Align::Left) x = area.x;
    if (align == Align::Right) x = area.x + area.w - w;
    return {x, area.y + (area.h - h) / 2, w, h};
}

void Text::Draw(DrawList& list, const ScreenBox& box, const Rect* clip) {
    if (text.empty() || color.a <= 0) return;
    Fit(box.scale);
    if (rendered_->pixels().empty()) return;
    list.DrawSprite(*rendered_, {0, 0, 1, 1}, PlaceIn(box), box.rotation, color, clip);
}

float Text::DrawnPixels() const {
    ScreenBox box = Layout::BoxOf(gameObject());
    if (text.empty()) return static_cast<float>(fontSize) * SizeFactor() * box.scale;
    Fit(box.scale);
    return static_cast<float>(fittedSize_) * box.scale;
}

Rect Text::DrawnRect() const {
    ScreenBox box = Layout::BoxOf(gameObject());
    if (text.empty()) return {box.center.x, box.center.y, 0, 0};
    Fit(box.scale);
    // The rendered lines carry the font's room above and below; only the letters' own pixels count.
    const Bitmap& b = rendered_->pixels();
    int left = b.width, right = -1, top = b.height, bottom = -1;
    for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x)
            if (b.rgba[(static_cast<size_t>(y) * static_cast<size_t>(b.width) + static_cast<size_t>(x)) * 4 + 3] > 0) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    Rect lines = PlaceIn(box);
    if (right < 0) return {lines.x, lines.y, 0, 0};
    float k = box.scale;
    return {lines.x + static_cast<float>(left) * k, lines.y + static_cast<float>(top) * k,
            static_cast<float>(right - left + 1) * k, static_cast<float>(bottom - top + 1) * k};
}

uint64_t Text::Signature() const {
    return Graphic::Signature() * 31 + std::hash<std::string>{}(text) + static_cast<uint64_t>(fontSize) * 7 +
           (bold ? 1 : 0) + static_cast<uint64_t>(align) * 3 + (wrap ? 1ull << 40 : 0) +
           static_cast<uint64_t>(SizeFactor() * 1000) * 131;
}
