/*
 * Turns a mode's JSON table into a ModeConfig and keeps it for later callers. Get looks in the
 * engine's map first, then reads the asset and hands its text to Parse, which starts from
 * ModeConfig's defaults and overwrites what the document supplies. The helpers report bad input by
 * an empty optional, false or an empty list, so one bad entry costs only itself and the contest
 * still opens.
 */
#include "contest/ModeTable.h"

#include <map>
#include <nlohmann/json.hpp>

#include "platform/core/EngineLocal.h"
#include "platform/core/Log.h"
#include "platform/io/Assets.h"
#include "platform/io/JsonInt.h"
#include "platform/io/Texts.h"

namespace {
using Json = nlohmann::json;

// Absent, negative and unconvertible values all come back empty, so a caller that must tell absent
// from bad looks the key up itself, as ParseRow does for the set-up step.
std::optional<int> Count(const Json& doc, const char* key) {
    auto it = doc.find(key);
    if (it == doc.end()) return std::nullopt;
    std::optional<int> n = JsonInt32(*it);
    if (n && *n < 0) return std::nullopt;
    return n;
}

// On failure out is left untouched, which lets Parse pass a field that already holds its default.
bool ReadText(const Json& doc, const char* key, std::string& out) {
    auto it = doc.find(key);
    if (it == doc.end() || !it->is_string()) return false;
    out = it->get<std::string>();
    return true;
}

// The row is accepted whole or not at all: out is written only once every check has passed. A
// missing or null set-up step means kNoStep, but one that is present and bad rejects the row.
bool ParseRow(const Json& row, int value, CategoryRow& out) {
    if (!row.is_object()) return false;
    std::string name, framing;
    if (!ReadText(row, "category", name) || !ReadText(row, "framing", framing)) return false;
    auto category = CategoryFromName(name);
    auto button = Count(row, "button");
    if (!category || !button || (framing != "full view" && framing != "face close-up")) return false;
    int step = CategoryRow::kNoStep;
    if (auto it = row.find("setupStep"); it != row.end() && !it->is_null()) {
        auto n = Count(row, "setupStep");
        if (!n) return false;
        step = *n;
    }
    out = {value, *category, *button, framing == "full view" ? Framing::FullView : Framing::FaceCloseUp, step};
    return true;
}

std::vector<Category> Categories(const Json& group, const char* key, const std::string& source) {
    std::vector<Category> out;
    auto it = group.find(key);
    if (it == group.end() || !it->is_array()) return out;
    for (const auto& name : *it) {
        auto category = name.is_string() ? CategoryFromName(name.get<std::string>()) : std::nullopt;
        if (category) out.push_back(*category);
        else Log::Warning(source + ": skipping an unknown category in the opponent's " + key);
    }
    return out;
}

OpponentGroup Group(const Json& doc, const char* name, const std::string& source) {
    auto opponent = doc.find("opponent");
    if (opponent == doc.end() || !opponent->is_object()) return {};
    auto group = opponent->find(name);
    if (group == opponent->end() || !group->is_object()) return {};
    return {Categories(*group, "randomPart", source), Categories(*group, "alwaysWorn", source)};
}
}  // namespace

namespace ModeTable {
const ModeConfig& Get(const std::string& mode) {
    // The engine's: controllers point into it for their whole life, and Engine::Reset
    // keeps its records until the teardown is over.
    static const EngineLocal<std::map<std::string, ModeConfig>> loaded;
    std::map<std::string, ModeConfig>& tables = *loaded;
    auto known = tables.find(mode);
    if (known != tables.end()) return known->second;
    ModeConfig config;
    config.modeName = mode;
    std::string path = "modes/" + mode + ".json";
    if (auto text = Assets::ReadText(path, 1 << 20)) config = Parse(mode, *text, path);
    else Log::Error("mode table " + path + " is missing; the contest opens with no categories");
    // A config left empty by a missing table is stored too, so the error is not logged again. Map
    // nodes stay put as other modes are added, so references handed out earlier remain good.
    return tables.emplace(mode, std::move(config)).first->second;
}

ModeConfig Parse(const std::string& mode, const std::string& text, const std::string& source) {
    ModeConfig config;
    config.modeName = mode;
    // With exceptions turned off, malformed text gives a discarded value, tested below, instead of
    // throwing.
    Json doc = Json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Log::Error("mode table " + source + " is not valid JSON; the contest opens with no categories");
        return config;
    }
    if (std::string named; ReadText(doc, "mode", named) && named != mode)
        Log::Warning(source + " names the mode \"" + named + "\"; going by its file name");
    if (auto level = Count(doc, "loadLevel")) config.loadLevel = *level;
    // The table names its title's key; the text is the string table's.
    if (std::string key; ReadText(doc, "title", key)) config.title = Texts::Get(key);
    ReadText(doc, "card", config.card);
    ReadText(doc, "lockRecord", config.lockRecord);

    auto rows = doc.find("categories");
    if (rows == doc.end() || !rows->is_array()) {
        Log::Error("mode table " + source + " has no categories");
        return config;
    }
    // A category's value is its place in the list, so a bad row keeps its number.
    int value = 0;
    for (const auto& row : *rows) {
        CategoryRow parsed{};
        // The number goes up before the row is judged. With a good row, a bad one and a good one,
        // the kept rows have values 1 and 3, so a value must not be used as an index into
        // categories.
        if (!ParseRow(row, ++value, parsed))
            Log::Warning(source + ": skipping bad category row " + std::to_string(value));
        else if (config.Has(parsed.category))
            Log::Warning(source + ": skipping a second row for category " + NamesOf(parsed.category).name);
        else config.categories.push_back(parsed);
    }
    config.dressing = Group(doc, "dressing", source);
    config.jewellery = Group(doc, "jewellery", source);
    config.makeup = Group(doc, "makeup", source);
    return config;
}
}  // namespace ModeTable
