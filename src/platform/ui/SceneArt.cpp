#include "platform/ui/SceneArt.h"

#include <algorithm>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/WorkerPool.h"
#include "platform/ui/Image.h"
#include "platform/ui/SceneDrawing.h"

namespace SceneArt {
namespace {
constexpr double kMostBytesAhead = 12 << 20;

void StartItems(const std::vector<SceneDrawing::Item>& items, bool evenClipped) {
    struct Wanted {
        const Sprite* sprite;
        int level;
        float pixels;
    };
    std::vector<Wanted> wanted;
    auto want = [&wanted](const Sprite& sprite, int level) {
        float across = static_cast<float>(sprite.PixelWidth() >> level);
        wanted.push_back({&sprite, level, across * across * sprite.height() / std::max(1.0f, sprite.width())});
    };
    for (const SceneDrawing::Item& item : items) {
        const auto* image = dynamic_cast<const Image*>(item.graphic);
        if (!image || !image->sprite || image->color.a <= 0) continue;
        const Sprite& sprite = *image->sprite;
        // Placing a thumbnail measures its picture: the size it measures from comes first.
        if (image->fitToVisibleBounds)
            if (auto level = sprite.BoundsLevel(image->showLeftOfPair)) {
                want(sprite, *level);
                continue;
            }
        ScreenBox box = Layout::BoxOf(image->gameObject());
        Rect source, destination;
        if (!image->Place(box, source, destination)) continue;
        if (!evenClipped && item.clipped && !item.clip.Overlaps(destination) && box.rotation == 0) continue;
        want(sprite, sprite.LevelFor(source.w, destination.w));
    }
    // The largest first, so the last to finish is a small one; no more than a few
    // megabytes ahead, as pixels made wait whole until a frame takes them, and a
    // phone's memory is counted.
    std::stable_sort(wanted.begin(), wanted.end(),
                     [](const Wanted& a, const Wanted& b) { return a.pixels > b.pixels; });
    double ahead = 0;
    for (const Wanted& w : wanted) {
        double bytes = static_cast<double>(w.pixels) * 4;
        if (ahead + bytes > kMostBytesAhead) continue;
        if (w.sprite->StartMaking(w.level)) ahead += bytes;
    }
}
}  // namespace

void Start(const Engine& engine, bool canvasComing) {
    if (!WorkerPool::Available() || (!engine.canvas() && !canvasComing)) return;  // nothing will draw them
    StartItems(SceneDrawing::Collect(engine), false);
}

void StartUnder(const Engine& engine, const GameObject& object) {
    if (!WorkerPool::Available() || !engine.canvas()) return;
    StartItems(SceneDrawing::CollectUnder(object), true);
}
}  // namespace SceneArt
