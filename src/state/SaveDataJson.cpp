#include "state/SaveDataJson.h"

#include "platform/core/Log.h"
#include "platform/io/JsonInt.h"

using nlohmann::json;
using nlohmann::ordered_json;

namespace {
ordered_json PlayerToJson(const PlayerProps& p) {
    ordered_json o = ordered_json::object();
    o["playerName"] = p.playerName;
    o["playerHealth"] = p.playerHealth;
    o["playerDamage"] = p.playerDamage;
    o["playerRange"] = p.playerRange;
    o["isLocked"] = p.isLocked;
    return o;
}

template <class Record>
ordered_json LocksToJson(const Record& record) {
    // Each kLists entry pairs a JSON key with a pointer to a member, so one loop serves all five
    // record types, whatever lists they keep.
    ordered_json o = ordered_json::object();
    for (const auto& field : Record::kLists) {
        ordered_json list = ordered_json::array();
        for (bool locked : record.*field.list) list.push_back(locked);
        o[field.name] = std::move(list);
    }
    return o;
}

ordered_json LocksToJson(const LaterModeItems& record) {
    ordered_json o = ordered_json::object();
    for (const auto& [name, locks] : record.lists) {
        ordered_json list = ordered_json::array();
        for (bool locked : locks) list.push_back(locked);
        o[name] = std::move(list);
    }
    return o;
}

ordered_json ToJson(const SaveData& r) {
    ordered_json o = ordered_json::object();
    o["LevelsUnlocked"] = r.LevelsUnlocked;
    o["EventsUnlocked"] = r.EventsUnlocked;
    o["SelectedAvatar"] = r.SelectedAvatar;
    o["ProfileName"] = r.ProfileName;
    o["ProfileCreated"] = r.ProfileCreated;
    o["isSound"] = r.isSound;
    o["isMusic"] = r.isMusic;
    o["isVibration"] = r.isVibration;
    o["isRightControls"] = r.isRightControls;
    o["Coins"] = r.Coins;
    o["Star"] = r.Star;
    ordered_json players = ordered_json::array();
    for (const auto& p : r.Players) players.push_back(PlayerToJson(p));
    o["Players"] = std::move(players);
    SaveData::ForEachLockRecord(r, [&](const char* member, const auto& record) { o[member] = LocksToJson(record); });
    for (const LaterModeItems& later : r.laterModeItems) o[later.member] = LocksToJson(later);
    o["hashOfSaveData"] = r.hashOfSaveData;
    return o;
}

// Reading: each helper leaves `out` alone unless the value has the right type.
bool ReadInt(const json& v, int& out) {
    std::optional<int> n = JsonInt32(v);
    if (n) out = *n;
    return n.has_value();
}

bool ReadBool(const json& v, bool& out) {
    if (!v.is_boolean()) return false;
    out = v.get<bool>();
    return true;
}

bool ReadString(const json& v, std::string& out) {
    if (!v.is_string()) return false;
    out = v.get<std::string>();
    return true;
}

// A hostile file can hold a million bad elements; the log gets the first few.
constexpr int kMaxRefusalsLogged = 20;

void Refused(const std::string& member, const char* wanted, const char* instead, int& refused) {
    // The counter goes up before the limit is tested, so it stays exact after logging stops. With
    // 25 refusals, 20 get a line of their own and Apply reports the other 5 in one.
    if (++refused > kMaxRefusalsLogged) return;
    Log::Warning("save file: \"" + member + "\" is not " + wanted + "; " + instead);
}

constexpr const char* kKeptInMemory = "keeping the value in memory";

// Lists keep their good elements. Index i of `Players` is style i and player i,
// and element k of a lock list is item k, so a bad element is replaced in place,
// never dropped: an entry by the entry defaults, member by member (locked, as
// entries begin), and a lock by locked, the state every lockable item is made in.
// A wrongly locked item can be opened again; the file as read is kept aside.
void ReadPlayer(const json& v, const std::string& name, PlayerProps& p, int& refused) {
    // A reader that refuses a value leaves the field as it was, so these defaults are what a
    // missing or refused member ends up with. If isLocked holds the text "false", the entry stays
    // locked.
    p = PlayerProps{};
    if (!v.is_object()) return Refused(name, "a player entry", "taking a locked entry", refused);
    auto member = [&](const char* key, auto& field, auto reader, const char* wanted) {
        auto it = v.find(key);
        if (it != v.end() && !reader(*it, field))
            Refused(name + "." + key, wanted, "taking the entry default", refused);
    };
    member("playerName", p.playerName, ReadString, "a string");
    member("playerHealth", p.playerHealth, ReadInt, "a 32-bit integer");
    member("playerDamage", p.playerDamage, ReadInt, "a 32-bit integer");
    member("playerRange", p.playerRange, ReadInt, "a 32-bit integer");
    member("isLocked", p.isLocked, ReadBool, "true or false");
}

void ApplyPlayers(const json& object, std::vector<PlayerProps>& out, int& refused) {
    auto it = object.find("Players");
    if (it == object.end()) return;
    if (!it->is_array()) return Refused("Players", "a list of player entries", kKeptInMemory, refused);
    // The new list takes its length from the file and replaces the old one whole, so entries in
    // memory beyond that length are gone, and an empty array empties the list.
    std::vector<PlayerProps> list(it->size());
    for (size_t i = 0; i < list.size(); ++i)
        ReadPlayer((*it)[i], "Players[" + std::to_string(i) + "]", list[i], refused);
    out = std::move(list);
}

void ReadLockList(const json& v, const std::string& name, std::vector<bool>& out, int& refused) {
    if (!v.is_array()) return Refused(name, "a list of true and false", kKeptInMemory, refused);
    // Filling with true first means a bad element needs no write of its own: [false, 3, true]
    // becomes unlocked, locked, locked, with one refusal.
    std::vector<bool> list(v.size(), true);
    for (size_t k = 0; k < list.size(); ++k) {
        if (v[k].is_boolean()) list[k] = v[k].get<bool>();
        else Refused(name + "[" + std::to_string(k) + "]", "true or false", "taking locked", refused);
    }
    out = std::move(list);
}

template <class Record>
void ApplyLocks(const json& object, const char* key, Record& record, int& refused) {
    auto it = object.find(key);
    if (it == object.end()) return;
    if (!it->is_object()) return Refused(key, "an object of lock lists", kKeptInMemory, refused);
    // The lookup runs from the record's own table, so other list names in the file are ignored,
    // and a list the file lacks keeps its value in memory.
    for (const auto& field : Record::kLists) {
        auto list = it->find(field.name);
        if (list != it->end()) ReadLockList(*list, std::string(key) + "." + field.name, record.*field.list, refused);
    }
}

// A later mode's lists are whatever lists of true and false its record names, up to a bound.
void ApplyLocks(const json& object, LaterModeItems& record, int& refused) {
    constexpr size_t kMaxLists = 64, kMaxName = 64;
    auto it = object.find(record.member);
    if (it == object.end()) return;
    if (!it->is_object()) return Refused(record.member, "an object of lock lists", kKeptInMemory, refused);
    size_t taken = 0;
    for (const auto& [name, list] : it->items()) {
        const std::string where = record.member + "." + name.substr(0, kMaxName);
        if (name.empty() || name.size() > kMaxName || ++taken > kMaxLists) {
            Refused(where, "one of at most 64 named lock lists", "leaving it out", refused);
            continue;
        }
        ReadLockList(list, where, record.lists[name], refused);
    }
}

template <class T, class Reader>
void ApplyMember(const json& object, const char* key, T& field, Reader reader, const char* wanted, int& refused) {
    auto it = object.find(key);
    if (it != object.end() && !reader(*it, field)) Refused(key, wanted, kKeptInMemory, refused);
}

// Depth of [ and { outside strings; stops counting once over the limit.
bool WithinDepth(const std::string& text, int maxDepth) {
    // A plain scan that does not match pairs: "[}" passes here and is left to the parser. For
    // [[1],[2]] the depth goes 1, 2, 1, 2, 1, 0, so it passes with a maxDepth of 2 but not of 1.
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            // Steps over the escaped character, so a quote after a backslash does not end the
            // string and brackets behind it still count as text.
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') inString = true;
        else if (c == '[' || c == '{') {
            if (++depth > maxDepth) return false;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}
}  // namespace

namespace SaveDataJson {
std::string ToText(const SaveData& record) {
    return ToJson(record).dump(4, ' ', false, ordered_json::error_handler_t::replace);
}

std::string SnapshotText(const SaveData& live) {
    SaveData snapshot(live.LevelsUnlocked, live.Coins, live.Star, live.Players, live.IndianWeddingModeOneItems,
                      live.indianStylishSareeModeTwoItems, live.IndianStreetModeThreeItems,
                      live.IndianMuslimGirlsModeFourItems, live.IndianRunwayModeFiveItems);
    snapshot.laterModeItems = live.laterModeItems;  // a mode added later is in the digest too
    return ToText(snapshot);
}

std::optional<json> Parse(const std::string& text, std::string* error) {
    auto fail = [&](const std::string& why) -> std::optional<json> {
        if (error) *error = why;
        return std::nullopt;
    };
    if (!WithinDepth(text, kMaxDepth)) return fail("nested deeper than " + std::to_string(kMaxDepth) + " levels");
    // Read into the sorted variant: the insertion-ordered one costs quadratic time
    // on a file stuffed with members.
    json parsed = json::parse(text, nullptr, false);
    if (parsed.is_discarded()) return fail("not valid JSON");
    if (!parsed.is_object()) return fail("not a JSON object");
    // An older file may lack some members, but one with none of them is not a save
    // record at all; taken as one it would quietly stand for the defaults.
    static const ordered_json kMembers = ToJson(SaveData{});
    bool any = false;
    for (const auto& member : kMembers.items()) any = any || parsed.contains(member.key());
    if (!any) return fail("none of the save record's members");
    return parsed;
}

int Apply(const json& o, SaveData& r) {
    int refused = 0;
    const char* kInt = "a 32-bit integer";
    const char* kBool = "true or false";
    const char* kString = "a string";
    ApplyMember(o, "LevelsUnlocked", r.LevelsUnlocked, ReadInt, kInt, refused);
    ApplyMember(o, "EventsUnlocked", r.EventsUnlocked, ReadInt, kInt, refused);
    ApplyMember(o, "SelectedAvatar", r.SelectedAvatar, ReadInt, kInt, refused);
    ApplyMember(o, "ProfileName", r.ProfileName, ReadString, kString, refused);
    ApplyMember(o, "ProfileCreated", r.ProfileCreated, ReadBool, kBool, refused);
    ApplyMember(o, "isSound", r.isSound, ReadBool, kBool, refused);
    ApplyMember(o, "isMusic", r.isMusic, ReadBool, kBool, refused);
    ApplyMember(o, "isVibration", r.isVibration, ReadBool, kBool, refused);
    ApplyMember(o, "isRightControls", r.isRightControls, ReadBool, kBool, refused);
    ApplyMember(o, "Coins", r.Coins, ReadInt, kInt, refused);
    ApplyMember(o, "Star", r.Star, ReadInt, kInt, refused);
    ApplyPlayers(o, r.Players, refused);
    SaveData::ForEachLockRecord(r, [&](const char* member, auto& record) { ApplyLocks(o, member, record, refused); });
    for (LaterModeItems& later : r.laterModeItems) ApplyLocks(o, later, refused);
    ApplyMember(o, "hashOfSaveData", r.hashOfSaveData, ReadString, kString, refused);
    if (refused > kMaxRefusalsLogged)
        Log::Warning("save file: " + std::to_string(refused - kMaxRefusalsLogged) + " more values refused");
    return refused;
}
}  // namespace SaveDataJson
