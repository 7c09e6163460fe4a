/*
 * Integer preferences kept in a map in memory and mirrored to one JSON file. The getters and
 * setters first make sure the map was read from the current path, and a change rewrites the whole
 * file at once. A missing or unreadable file just leaves the map empty.
 */
#include "platform/Prefs.h"

#include <climits>
#include <map>

#include <nlohmann/json.hpp>

#include "platform/Application.h"
#include "platform/AtomicFile.h"
#include "platform/Log.h"

namespace {
constexpr size_t kMaxPrefsBytes = 1 << 20;
std::map<std::string, int> values;
std::string loadedFrom;

std::string Path() { return Application::persistentDataPath() + "/prefs.json"; }

// Paths are compared rather than a flag, so a changed data folder brings a fresh read. Reload
// records the path before it reads, so a missing or bad file is not tried again on every call.
void EnsureLoaded() {
    if (loadedFrom != Path()) PlayerPrefs::Reload();
}

void Save() {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    for (auto& [k, v] : values) j[k] = v;
    // A key with broken UTF-8 would make dump throw; the replace handler writes a substitute
    // character instead.
    auto result = AtomicFile::Write(Path(), j.dump(1, ' ', false, nlohmann::json::error_handler_t::replace));
    if (!result.ok) Log::Error("preferences not saved: " + result.error);
}
}  // namespace

namespace PlayerPrefs {
std::string FilePath() { return Path(); }

void Reload() {
    values.clear();
    loadedFrom = Path();
    std::string error;
    auto text = AtomicFile::Read(loadedFrom, kMaxPrefsBytes, &error);
    if (!text) {
        if (error != "missing") Log::Error("preferences not read, starting empty: " + error);
        return;
    }
    // With exceptions off, bad text parses to a discarded value, which is not an object and so
    // takes the branch below.
    auto j = nlohmann::json::parse(*text, nullptr, false);
    if (!j.is_object()) {
        Log::Error("preferences file " + loadedFrom + " is not valid; starting empty");
        return;
    }
    for (auto& [k, v] : j.items()) {
        // Checked as long long before narrowing, so 3000000000 is skipped instead of wrapping to a
        // negative int.
        if (v.is_number_integer() && v.get<long long>() >= INT_MIN && v.get<long long>() <= INT_MAX) values[k] = v.get<int>();
        else Log::Warning("preference " + k + " is not a 32-bit integer; ignored");
    }
}

int GetInt(const std::string& key, int defaultValue) {
    EnsureLoaded();
    auto it = values.find(key);
    return it == values.end() ? defaultValue : it->second;
}

void SetInt(const std::string& key, int value) {
    EnsureLoaded();
    auto it = values.find(key);
    if (it != values.end() && it->second == value) return;
    values[key] = value;
    Save();
}

bool HasKey(const std::string& key) {
    EnsureLoaded();
    return values.count(key) > 0;
}

void DeleteKey(const std::string& key) {
    EnsureLoaded();
    if (values.erase(key)) Save();
}

void DeleteAll() {
    EnsureLoaded();
    values.clear();
    Save();
}
}  // namespace PlayerPrefs
