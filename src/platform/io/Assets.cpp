/*
 * Turns relative asset paths into text or shared sprites. A request is checked to stay inside the
 * root, joined to it and handed to the current source; sprites then pass through a cache of weak
 * pointers kept in the engine's context, while root, source and awaited folders belong to the
 * process. SVG text is only measured on loading and its pixels are made later, whereas other
 * pictures are decoded at once. A sprite that cannot be loaded is logged and replaced by a
 * placeholder, so LoadSprite's callers get no null.
 */
#include "platform/io/Assets.h"

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <cctype>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/EngineContext.h"
#include "platform/core/Log.h"
#include "platform/draw/Raster.h"
#include "platform/io/AssetSource.h"

#ifndef DRESSUP_ASSETS_DIR
#define DRESSUP_ASSETS_DIR "assets"
#endif

namespace {
// Where the game's files are is the process's choice, made once at start.
std::string root;
// Folders still on their way, as the page said at start.
std::set<std::string> later;
// What reads them, also the process's: the one place asset files are opened.
std::unique_ptr<AssetSource> source = std::make_unique<FileAssetSource>();

// Weak pointers: the cache shares a sprite while somebody holds it but does not keep it alive.
std::map<std::string, std::weak_ptr<Sprite>>& Cache() { return Engine::Instance().context().assets.sprites; }

// Compares whole path parts, so "a/../b" is refused while "a..b/c" passes.
bool SafeRelative(const std::string& path) {
    if (path.empty() || path[0] == '/') return false;
    for (auto& part : std::filesystem::path(path))
        if (part == "..") return false;
    return true;
}

// The quoted value of an attribute in an SVG's opening tag.
std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name) {
    for (size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        size_t open = at + name.size();
        // Whitespace must come before the name, or asking for "width" would match inside
        // "stroke-width".
        bool whole = at > 0 && std::isspace(static_cast<unsigned char>(tag[at - 1]));
        if (!whole || tag.substr(open, 2) != "=\"") continue;
        size_t close = tag.find('"', open + 2);
        if (close == std::string_view::npos) return std::nullopt;
        // A view into the tag, valid only as long as the caller's text.
        return tag.substr(open + 2, close - open - 2);
    }
    return std::nullopt;
}

// Up to `count` numbers separated by spaces or commas; a number may be negative only where
// `signedFirst` allows (the viewBox's origin). Fewer than `count`: none.
std::optional<std::vector<float>> Numbers(std::string_view text, size_t count, size_t signedFirst = 0) {
    std::vector<float> out;
    size_t i = 0;
    while (out.size() < count) {
        while (i < text.size() && (text[i] == ' ' || text[i] == ',' || text[i] == '\t' || text[i] == '\n')) ++i;
        size_t start = i;
        if (i < text.size() && text[i] == '-' && out.size() < signedFirst) ++i;
        while (i < text.size() && (std::isdigit(static_cast<unsigned char>(text[i])) || text[i] == '.')) ++i;
        // No digits found, or a lone minus. Returning here also ends the loop, since each other
        // pass adds a number.
        if (i == start || (i == start + 1 && text[start] == '-')) return std::nullopt;
        // Copied to a string because strtof needs a terminating null, which a view lacks.
        out.push_back(std::strtof(std::string(text.substr(start, i - start)).c_str(), nullptr));
    }
    return out;
}

// Zero stands for absent or unreadable, which lets the caller fall back to the viewBox. Text after
// the number is ignored: "120px" gives 120.
float Length(std::string_view tag, std::string_view name) {
    auto value = Attribute(tag, name);
    auto number = value ? Numbers(*value, 1) : std::nullopt;
    return number ? (*number)[0] : 0;
}

SpritePtr Placeholder(const std::string& path) {
    return Sprite::Solid("missing:" + path, 64, 64, Color(1, 0, 1, 0.6f));
}

SpritePtr MakeSvgSprite(const std::string& path, std::string text, float scale) {
    // The opening tag is looked for in the first 2048 bytes only.
    std::string head = text.substr(0, std::min<size_t>(text.size(), 2048));
    size_t svgTag = head.find("<svg");
    if (svgTag == std::string::npos) return nullptr;
    head = head.substr(svgTag, head.find('>', svgTag) - svgTag);
    float w = Length(head, "width"), h = Length(head, "height");
    std::optional<SpriteFrame> frame;
    auto viewBox = Attribute(head, "viewBox");
    if (auto box = viewBox ? Numbers(*viewBox, 4, 2) : std::nullopt) {
        // An explicit width or height wins over the viewBox. With viewBox "10 20 200 300",
        // data-frame "400 600" and no width or height, the sprite is 200 by 300, placed at (10,
        // 20) in a 400 by 600 frame.
        if (w <= 0) w = (*box)[2];
        if (h <= 0) h = (*box)[3];
        auto frameSize = Attribute(head, "data-frame");
        if (auto f = frameSize ? Numbers(*frameSize, 2) : std::nullopt)
            frame = SpriteFrame{(*f)[0], (*f)[1], (*box)[0], (*box)[1]};
    }
    if (w <= 0 || h <= 0 || w > 8192 || h > 8192) return nullptr;
    // The job owns the SVG text, so further sizes, or pixels that were let go, can be made without
    // reading the file again.
    auto sprite = Sprite::InParts(
        path, w, h, [text = std::move(text)](int pw, int ph) { return Raster::SvgInParts(text, pw, ph); }, scale);
    sprite->frame = frame;
    return sprite;
}
}  // namespace

namespace Assets {
const std::string& Root() {
    if (root.empty()) {
        const char* env = std::getenv("DRESSUP_ASSETS");
        // The choice is kept in root, so later changes to the environment have no effect unless
        // root is emptied.
        root = env && *env ? env : DRESSUP_ASSETS_DIR;
    }
    return root;
}

// An empty folder makes the next Root() choose again.
void SetRoot(const std::string& folder) { root = folder; }

void SetSource(std::unique_ptr<AssetSource> reader) {
    // Null brings back the plain file reader; source must stay set, as Exists and ReadText use it
    // unchecked.
    source = reader ? std::move(reader) : std::make_unique<FileAssetSource>();
}

void ChooseRoot(const std::string& installed) {
    std::error_code ec;
    const char* env = std::getenv("DRESSUP_ASSETS");
    std::string from;
    // The environment wins even over an existing installed folder, and its folder is not checked
    // here.
    if (env && *env) {
        root = env, from = "DRESSUP_ASSETS";
    } else if (!installed.empty() && std::filesystem::is_directory(installed, ec)) {
        root = installed, from = "the installed folder";
    } else {
        root = DRESSUP_ASSETS_DIR, from = "the build";
    }
    Log::Info("assets from " + from + ": " + root);
}

bool Exists(const std::string& relativePath) {
    // An unsafe path is answered with false before the source is asked, and without the error
    // ReadText logs.
    return SafeRelative(relativePath) && source->Exists(Root() + "/" + relativePath);
}

void ExpectLater(const std::string& folder) { later.insert(folder); }
void Arrived(const std::string& folder) { later.erase(folder); }
bool Coming(const std::string& relativePath) {
    // The added slash keeps folder "art" from claiming "artist/a.svg".
    for (const std::string& folder : later)
        if (relativePath.compare(0, folder.size() + 1, folder + "/") == 0) return true;
    return false;
}

std::optional<std::string> ReadText(const std::string& relativePath, size_t maxBytes) {
    if (!SafeRelative(relativePath)) {
        Log::Error("refusing asset path outside the assets folder: " + relativePath);
        return std::nullopt;
    }
    std::string error;
    auto text = source->Read(Root() + "/" + relativePath, maxBytes, &error);
    if (!text) Log::Error("cannot read asset " + relativePath + ": " + error);
    return text;
}

SpritePtr LoadSprite(const std::string& relativePath, float rasterScale) {
    // The scale is part of the key, so one file at two scales gives two sprites.
    std::string key = relativePath + "@" + std::to_string(rasterScale);
    auto& cache = Cache();
    // An entry whose sprite has died falls through to a fresh load, which overwrites it.
    if (auto it = cache.find(key); it != cache.end())
        if (auto alive = it->second.lock()) return alive;
    // At most 16 MiB. Placeholders are not cached, so the next request tries the file again.
    auto text = ReadText(relativePath, 16 << 20);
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
    auto& cache = Cache();
    // A sprite's end leaves its key behind, so dead entries are removed before counting.
    std::erase_if(cache, [](auto& kv) { return kv.second.expired(); });
    return cache.size();
}
}  // namespace Assets
