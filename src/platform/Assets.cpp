/*
 * Turns paths relative to one root folder into text and sprites. LoadSprite looks in the cache,
 * then reads the file through ReadText, which refuses absolute paths and those with a ".." part.
 * An SVG becomes a sprite that is rasterised on demand, other pictures are decoded at once, and
 * failures end in a placeholder.
 */
#include "platform/Assets.h"

#include <filesystem>
#include <map>
#include <memory>
#include <regex>

#include "platform/AtomicFile.h"
#include "platform/Log.h"
#include "platform/Raster.h"

#ifndef DRESSUP_ASSETS_DIR
#define DRESSUP_ASSETS_DIR "assets"
#endif

namespace {
std::string root;
// Weak references, so the cache itself keeps no picture alive.
std::map<std::string, std::weak_ptr<Sprite>> cache;

bool SafeRelative(const std::string& path) {
    if (path.empty() || path[0] == '/') return false;
    // Whole parts are compared: "a/../b" is refused, while "a..b.svg" passes.
    for (auto& part : std::filesystem::path(path))
        if (part == "..") return false;
    return true;
}

std::optional<float> Attribute(const std::string& head, const std::string& name) {
    std::smatch m;
    // The leading space keeps "width" from matching inside "stroke-width"; the number ends at the
    // first other character, so "120px" gives 120.
    std::regex re("\\s" + name + "=\"([0-9.]+)");
    if (std::regex_search(head, m, re)) return std::stof(m[1]);
    return std::nullopt;
}

SpritePtr Placeholder(const std::string& path) { return Sprite::Solid("missing:" + path, 64, 64, Color(1, 0, 1, 0.6f)); }

SpritePtr MakeSvgSprite(const std::string& path, std::string text, float scale) {
    std::string head = text.substr(0, std::min<size_t>(text.size(), 2048));
    size_t svgTag = head.find("<svg");
    if (svgTag == std::string::npos) return nullptr;
    // Cut down to the svg tag itself, so the width of a shape further on is not taken for the
    // picture's.
    head = head.substr(svgTag, head.find('>', svgTag) - svgTag);
    float w = Attribute(head, "width").value_or(0), h = Attribute(head, "height").value_or(0);
    std::smatch m;
    std::optional<SpriteFrame> frame;
    static const std::regex viewBox("viewBox=\"\\s*([-0-9.]+)[ ,]+([-0-9.]+)[ ,]+([0-9.]+)[ ,]+([0-9.]+)");
    static const std::regex frameAttr("data-frame=\"\\s*([0-9.]+)[ ,]+([0-9.]+)");
    if (std::regex_search(head, m, viewBox)) {
        // The viewBox fills in a side the tag leaves out: "0 0 300 600" with neither width nor
        // height gives 300 by 600.
        if (w <= 0) w = std::stof(m[3]);
        if (h <= 0) h = std::stof(m[4]);
        std::smatch f;
        if (std::regex_search(head, f, frameAttr))
            frame = SpriteFrame{std::stof(f[1]), std::stof(f[2]), std::stof(m[1]), std::stof(m[2])};
    }
    if (w <= 0 || h <= 0 || w > 8192 || h > 8192) return nullptr;
    // The function owns the SVG text, so the sprite can be rasterised later and at other sizes
    // without reading the file again.
    auto sprite = std::make_shared<Sprite>(path, w, h, [path, text = std::move(text)](int pw, int ph) {
        std::string error;
        auto bitmap = Raster::Svg(text, pw, ph, &error);
        if (!bitmap) Log::Error("cannot rasterise " + path + ": " + error);
        return bitmap;
    }, scale);
    sprite->frame = frame;
    return sprite;
}
}  // namespace

namespace Assets {
const std::string& Root() {
    if (root.empty()) {
        const char* env = std::getenv("DRESSUP_ASSETS");
        // A variable that is set but empty counts as unset.
        root = env && *env ? env : DRESSUP_ASSETS_DIR;
    }
    return root;
}

void SetRoot(const std::string& folder) { root = folder; }

bool Exists(const std::string& relativePath) {
    return SafeRelative(relativePath) && std::filesystem::exists(Root() + "/" + relativePath);
}

std::optional<std::string> ReadText(const std::string& relativePath, size_t maxBytes) {
    if (!SafeRelative(relativePath)) {
        Log::Error("refusing asset path outside the assets folder: " + relativePath);
        return std::nullopt;
    }
    std::string error;
    auto text = AtomicFile::Read(Root() + "/" + relativePath, maxBytes, &error);
    if (!text) Log::Error("cannot read asset " + relativePath + ": " + error);
    return text;
}

SpritePtr LoadSprite(const std::string& relativePath, float rasterScale) {
    // The scale is part of the key, since one file at two scales makes two different sprites.
    std::string key = relativePath + "@" + std::to_string(rasterScale);
    if (auto it = cache.find(key); it != cache.end())
        if (auto alive = it->second.lock()) return alive;
    auto text = ReadText(relativePath, 16 << 20);
    // Placeholders stay out of the cache, so the next request tries the file again.
    if (!text) return Placeholder(relativePath);
    SpritePtr sprite;
    if (relativePath.ends_with(".svg")) {
        sprite = MakeSvgSprite(relativePath, std::move(*text), rasterScale);
    } else {
        std::string error;
        if (auto bitmap = Raster::Decode(*text, &error)) sprite = Sprite::FromBitmap(relativePath, std::move(*bitmap));
        else Log::Error("cannot decode " + relativePath + ": " + error);
    }
    if (!sprite) {
        Log::Error("picture " + relativePath + " has no usable size");
        return Placeholder(relativePath);
    }
    cache[key] = sprite;
    return sprite;
}

size_t CachedSpriteCount() {
    // Entries of sprites no longer in use are swept here, which leaves the count of those still
    // alive.
    std::erase_if(cache, [](auto& kv) { return kv.second.expired(); });
    return cache.size();
}
}  // namespace Assets
