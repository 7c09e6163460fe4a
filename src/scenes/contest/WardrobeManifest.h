#pragma once
#include <map>
#include <string>
#include <vector>

// A contest mode's wardrobe as the art pipeline writes it to
// assets/wardrobe/<Mode>.json: the model, its layer order, backdrops, avatars and
// per category the items with their sprite, lock kind, price and reward.
struct WardrobeItem {
    enum class Lock { Open, Coins, Video, Reward };
    std::string sprite;  // under assets/
    Lock lock = Lock::Open;
    int price = 0;
    int reward = 0;
};

struct WardrobeManifest {
    std::string mode;
    float frameWidth = 900, frameHeight = 1800;
    std::string base;
    std::vector<std::string> layers;  // back to front
    std::vector<std::string> backdrops;
    std::vector<std::string> avatars;
    std::map<std::string, std::vector<WardrobeItem>> categories;
    std::map<std::string, std::string> icons;  // per category, the mode's own tab icon

    // The tab icon of a category: the mode's own, else the one every mode shares.
    std::string IconOf(const std::string& category) const;

    // Reads assets/wardrobe/<mode>.json. A missing or malformed file, or a bad
    // entry, is logged once and left out: the scene still opens.
    static WardrobeManifest Load(const std::string& mode);
    // The same from text; `source` names it in log lines.
    static WardrobeManifest Parse(const std::string& text, const std::string& source);
};
