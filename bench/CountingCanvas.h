// A drawing backend that draws nothing and counts what a graphics card would be asked
// for: draw calls (pictures copied between pages among them), texture switches, texture
// memory and pixels filled. It packs and batches exactly as the window's renderer on a
// graphics card does (AtlasCanvas), so a draw is a batch or a copy and a switch is a
// change of atlas page.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/core/Screen.h"
#include "platform/draw/AtlasCanvas.h"

namespace bench {
class CountingCanvas : public AtlasCanvas {
public:
    struct Counts {
        int draws = 0, switches = 0, copies = 0;  // copies (pictures moved between pages) are draws too
        double pixels = 0;
        size_t textureBytes = 0;  // alive after the frame
    };
    ~CountingCanvas() override { DropPages(); }

    Bitmap ReadPixels() override { return {}; }
    std::vector<Counts>& frames() { return frames_; }

protected:
    bool MakePage(int, int, int) override { return true; }
    void DropPage(int) override {}
    void Upload(int, int, int, int, int, const uint8_t*, int) override {}
    // A copy on the card is a draw from one page into another: the source page is bound.
    bool CopyParts(int from, int, const std::vector<PartCopy>& parts) override {
        ++now_.draws, ++now_.copies;
        if (from != bound_) ++now_.switches;
        bound_ = from;
        for (const PartCopy& p : parts) now_.pixels += static_cast<double>(p.width) * p.height;
        return true;
    }
    void DrawBatch(int page, const std::vector<Vertex>& v, const std::vector<int>& indices, const Rect* clip) override {
        ++now_.draws;
        if (page != bound_) ++now_.switches;
        bound_ = page;
        for (size_t i = 0; i + 5 < indices.size(); i += 6) {
            const Vertex &a = v[indices[i]], &b = v[indices[i + 1]], &d = v[indices[i + 5]];
            double area = std::abs((b.x - a.x) * (d.y - a.y) - (b.y - a.y) * (d.x - a.x));
            // A turned quad is counted as its bounds allow: on screen, within its clip.
            float x0 = std::min({a.x, b.x, d.x, b.x + d.x - a.x}), x1 = std::max({a.x, b.x, d.x, b.x + d.x - a.x});
            float y0 = std::min({a.y, b.y, d.y, b.y + d.y - a.y}), y1 = std::max({a.y, b.y, d.y, b.y + d.y - a.y});
            Rect box{x0, y0, x1 - x0, y1 - y0};
            Rect on = box.Intersect(Screen::Whole());
            if (clip) on = on.Intersect(*clip);
            if (box.w > 0 && box.h > 0) now_.pixels += area * (on.w * on.h) / (box.w * box.h);
        }
    }
    void ClearFrame(Color) override {
        ++now_.draws;
        now_.pixels += Screen::Whole().w * Screen::Whole().h;
    }
    void ShowFrame() override {
        now_.textureBytes = PageBytes();
        frames_.push_back(now_);
        now_ = {};
        bound_ = kNone;
    }

private:
    std::vector<Counts> frames_;
    Counts now_;
    int bound_ = kNone;
};
}  // namespace bench
