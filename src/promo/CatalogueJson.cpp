/*
 * Reads catalogue text in two passes: a SAX pass that only measures nesting and syntax, then a
 * normal parse into a tree. Values are gathered in optional copies and moved into the GamesInfo
 * after the last check, which is why an early return can simply leave. A gamesData list that is
 * present replaces the whole old list, while adsData is merged key by key.
 */
#include "promo/CatalogueJson.h"

#include <nlohmann/json.hpp>

#include <optional>

#include "promo/GamesInfo.h"

using nlohmann::json;

namespace {
// Stops the parse at the first container deeper than allowed, before any tree
// is built, so hostile nesting costs neither stack nor memory.
class DepthGuard : public nlohmann::json_sax<json> {
public:
    bool tooDeep = false;

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return Enter(); }
    bool key(string_t&) override { return true; }
    bool end_object() override { return Leave(); }
    bool start_array(std::size_t) override { return Enter(); }
    bool end_array() override { return Leave(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    // Returning false makes sax_parse stop at once. The flag lets ReadOver tell this stop from a
    // syntax error, since both end in false. With kMaxDepth at 16, sixteen open containers pass
    // and the seventeenth stops the parse.
    bool Enter() {
        if (++depth_ > CatalogueJson::kMaxDepth) tooDeep = true;
        return !tooDeep;
    }
    bool Leave() {
        --depth_;
        return true;
    }
    // Containers open at this point of the parse. Siblings do not add up, because Leave takes each
    // one off again.
    int depth_ = 0;
};

// A string member, if present; false when present with another type.
bool ReadString(const json& object, const char* key, std::string& out) {
    auto it = object.find(key);
    // An absent key counts as success and leaves out alone, so the caller's starting value stands.
    // A JSON null is not absent: it fails the string test below.
    if (it == object.end()) return true;
    if (!it->is_string()) return false;
    out = it->get<std::string>();
    return true;
}

CatalogueJson::ReadResult Refuse(std::string why) { return {false, std::move(why)}; }
}  // namespace

namespace CatalogueJson {
ReadResult ReadOver(std::string_view text, GamesInfo& into) {
    DepthGuard guard;
    // The last argument asks for a strict parse: anything left over after the first value makes it
    // fail.
    const bool wellFormed = json::sax_parse(text, &guard, json::input_format_t::json, true);
    // Tested before wellFormed, which is false after a depth stop too and would give the wrong
    // reason.
    if (guard.tooDeep) return Refuse("nested deeper than " + std::to_string(kMaxDepth) + " levels");
    if (!wellFormed) return Refuse("not valid JSON");

    // With exceptions switched off, a failure comes back as a discarded value instead of a throw.
    const json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded()) return Refuse("not valid JSON");
    if (!doc.is_object()) return Refuse("not a JSON object");

    // Everything is checked into copies first, so a bad catalogue changes nothing.
    std::optional<std::vector<GamesData>> games;
    // An empty list still fills the optional, so "gamesData": [] empties the record's list, while
    // a missing key keeps it.
    if (auto it = doc.find("gamesData"); it != doc.end()) {
        if (!it->is_array()) return Refuse("gamesData is not a list");
        games.emplace();
        games->reserve(it->size());
        for (std::size_t i = 0; i < it->size(); ++i) {
            const json& entry = (*it)[i];
            const std::string where = "gamesData[" + std::to_string(i) + "]";
            if (!entry.is_object()) return Refuse(where + " is not an object");
            // Starts from defaults, not from the old entry at this position, so a missing appName
            // ends up empty and the icon has to be fetched again.
            GamesData game;
            if (!ReadString(entry, "appVersion", game.appVersion)) return Refuse(where + ".appVersion is not a text");
            if (!ReadString(entry, "appName", game.appName)) return Refuse(where + ".appName is not a text");
            if (!ReadString(entry, "appLink", game.appLink)) return Refuse(where + ".appLink is not a text");
            games->push_back(std::move(game));
        }
    }

    std::optional<AdsData> ads;
    if (auto it = doc.find("adsData"); it != doc.end()) {
        if (!it->is_object()) return Refuse("adsData is not an object");
        // Starts from the current values, so a key missing inside adsData keeps what the record
        // had.
        ads = into.adsData;
        if (auto b = it->find("banner"); b != it->end()) {
            if (!b->is_boolean()) return Refuse("adsData.banner is not true or false");
            ads->banner = b->get<bool>();
        }
        for (auto [key, field] : {std::pair{"bannerAdSequence", &AdsData::bannerAdSequence},
                                  std::pair{"interstitialAdSequence", &AdsData::interstitialAdSequence},
                                  std::pair{"rewardedAdSequence", &AdsData::rewardedAdSequence}})
            if (!ReadString(*it, key, (*ads).*field)) return Refuse(std::string("adsData.") + key + " is not a text");
    }

    // No check follows this point, so a refusal can never leave one part new and the other old.
    if (games) into.gamesData = std::move(*games);
    if (ads) into.adsData = std::move(*ads);
    return {true, {}};
}
}  // namespace CatalogueJson
