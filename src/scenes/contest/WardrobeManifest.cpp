/*
 * Turns a mode's JSON wardrobe into a WardrobeManifest, treating the text as something that may be
 * wrong in any part. Load reads the file and passes its text to Parse, which checks each field by
 * type before copying it, so a bad entry costs only itself and the defaults stand for the rest.
 * Paths and ParseItem share one path check, and no state is kept between calls.
 */
#include "scenes/contest/WardrobeManifest.h"

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/io/Assets.h"

namespace {
using Json = nlohmann::json;

// Art paths stay inside assets/art: a manifest never points anywhere else.
bool SafeArtPath(const std::string& path) {
    // rfind with position 0 tests only the start of the string. Two dots are refused anywhere, so
    // art/../x.svg fails, and so does a harmless art/a..b.svg.
    return path.rfind("art/", 0) == 0 && path.find("..") == std::string::npos && path.find('\\') == std::string::npos;
}

std::vector<std::string> Paths(const Json& doc, const char* key, const std::string& source) {
    std::vector<std::string> out;
    auto it = doc.find(key);
    // An absent or mistyped list gives an empty result without a log line; only bad entries inside
    // a list are reported.
    if (it == doc.end() || !it->is_array()) return out;
    for (const auto& p : *it) {
        if (p.is_string() && SafeArtPath(p.get<std::string>())) out.push_back(p.get<std::string>());
        else Log::Warning(source + ": skipping a bad entry in " + key);
    }
    return out;
}

int NonNegative(const Json& item, const char* key) {
    auto it = item.find(key);
    if (it == item.end() || !it->is_number_integer()) return 0;
    long long v = it->get<long long>();
    // The value is clamped as a long long before the cast, so it cannot overflow int: 2500000000
    // becomes 1000000000 and -5 becomes 0. A fraction such as 12.5 has already returned 0 above.
    return v < 0 ? 0 : v > 1000000000 ? 1000000000 : static_cast<int>(v);
}

bool ParseItem(const Json& item, WardrobeItem& out) {
    if (!item.is_object()) return false;
    auto sprite = item.find("sprite");
    auto lock = item.find("lock");
    if (sprite == item.end() || !sprite->is_string() || !SafeArtPath(sprite->get<std::string>())) return false;
    out.sprite = sprite->get<std::string>();
    // A missing lock means open, but an unknown word rejects the whole item, so a misspelt kind
    // doesn't hand the item out for nothing.
    std::string kind = lock != item.end() && lock->is_string() ? lock->get<std::string>() : "open";
    if (kind == "open") out.lock = WardrobeItem::Lock::Open;
    else if (kind == "coins") out.lock = WardrobeItem::Lock::Coins;
    else if (kind == "video") out.lock = WardrobeItem::Lock::Video;
    else if (kind == "reward") out.lock = WardrobeItem::Lock::Reward;
    else return false;
    out.price = NonNegative(item, "price");
    out.reward = NonNegative(item, "reward");
    return true;
}
}  // namespace

WardrobeManifest WardrobeManifest::Load(const std::string& mode) {
    std::string path = "wardrobe/" + mode + ".json";
    auto text = Assets::ReadText(path, 1 << 20);
    if (!text) {
        Log::Error("wardrobe " + path + " is missing; the contest opens with empty categories");
        WardrobeManifest empty;
        empty.mode = mode;
        return empty;
    }
    return Parse(*text, path);
}

WardrobeManifest WardrobeManifest::Parse(const std::string& text, const std::string& source) {
    WardrobeManifest m;
    // The false turns exceptions off: malformed text yields a discarded value, which the next
    // check catches.
    Json doc = Json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Log::Error("wardrobe " + source + " is not valid JSON; the contest opens with empty categories");
        return m;
    }
    if (auto it = doc.find("mode"); it != doc.end() && it->is_string()) m.mode = it->get<std::string>();
    // The frame is taken whole or not at all: [900, 0] fails the test and leaves both defaults in
    // place.
    if (auto it = doc.find("frame"); it != doc.end() && it->is_array() && it->size() == 2 && (*it)[0].is_number() &&
                                     (*it)[1].is_number() && (*it)[0].get<float>() > 0 && (*it)[1].get<float>() > 0) {
        m.frameWidth = (*it)[0].get<float>();
        m.frameHeight = (*it)[1].get<float>();
    }
    if (auto it = doc.find("base"); it != doc.end() && it->is_string() && SafeArtPath(it->get<std::string>()))
        m.base = it->get<std::string>();
    if (auto it = doc.find("layers"); it != doc.end() && it->is_array())
        for (const auto& l : *it)
            if (l.is_string()) m.layers.push_back(l.get<std::string>());
    m.backdrops = Paths(doc, "backdrops", source);
    m.avatars = Paths(doc, "avatars", source);
    if (auto it = doc.find("icons"); it != doc.end() && it->is_object())
        for (auto& [name, path] : it->items()) {
            if (path.is_string() && SafeArtPath(path.get<std::string>())) m.icons[name] = path.get<std::string>();
            else Log::Warning(source + ": skipping a bad icon for " + name);
        }

    auto cats = doc.find("categories");
    if (cats == doc.end() || !cats->is_object()) {
        Log::Error("wardrobe " + source + " has no categories");
        return m;
    }
    for (auto& [name, items] : cats->items()) {
        // The entry is created before the type check, so a category with a malformed list still
        // exists, empty.
        auto& list = m.categories[name];
        if (!items.is_array()) {
            Log::Warning("wardrobe " + source + ": category " + name + " is not a list");
            continue;
        }
        for (const auto& item : items) {
            WardrobeItem parsed;
            if (ParseItem(item, parsed)) list.push_back(std::move(parsed));
            else Log::Warning("wardrobe " + source + ": skipping a bad item in " + name);
        }
    }
    return m;
}

std::string WardrobeManifest::IconOf(const std::string& category) const {
    // With no icon of its own, a category named shoes gets art/icons/shoes.svg.
    auto it = icons.find(category);
    return it != icons.end() ? it->second : "art/icons/" + category + ".svg";
}
