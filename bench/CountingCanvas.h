// A drawing backend that draws nothing and counts what a graphics card would be asked
// for: draw calls, texture switches, texture memory and pixels filled. Like the window's
// renderer on a graphics card, it redraws the whole frame and keeps a texture per
// picture size until it goes unused for a while.
#pragma once
#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/Canvas.h"

namespace bench {
class CountingCanvas : public Canvas {
public:
    struct Counts {
        int draws = 0, switches = 0;
        double pixels = 0;
        size_t textureBytes = 0;  // alive after the frame
    };

    void Clear(Color) override {
        ++now_.draws;
        now_.pixels += kCanvasWidth * kCanvasHeight;
        bound_ = 0;
    }
    void DrawSprite(const Sprite& sprite, Rect source, Rect destination, float, Color, const Rect* clip) override {
        int level = sprite.LevelFor(source.w, destination.w);
        const Bitmap& b = sprite.pixels(level);
        if (b.empty()) return;
        uint64_t key = sprite.serial() * Sprite::kLevels + static_cast<uint64_t>(level);
        ++now_.draws;
        if (key != bound_) ++now_.switches;
        bound_ = key;
        auto& t = textures_[key];
        t.bytes = b.rgba.size();
        t.lastUse = frame_;
        now_.pixels += Filled(destination, clip);
    }
    void FillRect(Rect destination, Color, const Rect* clip) override {
        ++now_.draws;
        bound_ = 0;  // an untextured draw: the next picture binds its texture again
        now_.pixels += Filled(destination, clip);
    }
    void Present() override {
        ++frame_;
        // As the window's renderer does: textures unused for 120 frames go.
        if (frame_ % 120 == 0) std::erase_if(textures_, [this](auto& kv) { return frame_ - kv.second.lastUse >= 120; });
        for (auto& [key, t] : textures_) now_.textureBytes += t.bytes;
        frames_.push_back(now_);
        now_ = {};
        bound_ = 0;
    }
    Bitmap ReadPixels() override { return {}; }

    std::vector<Counts>& frames() { return frames_; }

private:
    struct Texture {
        size_t bytes = 0;
        uint64_t lastUse = 0;
    };
    static double Filled(Rect r, const Rect* clip) {
        Rect on = r.Intersect({0, 0, kCanvasWidth, kCanvasHeight});
        if (clip) on = on.Intersect(*clip);
        return std::max(0.0f, on.w) * std::max(0.0f, on.h);
    }
    std::unordered_map<uint64_t, Texture> textures_;
    std::vector<Counts> frames_;
    Counts now_;
    uint64_t bound_ = 0;
    uint64_t frame_ = 0;
};
}  // namespace bench
