/*
 * Keeps the preferences in a map in memory and rewrites the whole JSON file when they change.
 * Lookups and changes first check that the map was loaded from the current data folder's file, and
 * reload it if not. When a write fails, the error is logged and the new value still holds in
 * memory.
 */
#include "platform/io/Prefs.h"

#include <map>

#include <nlohmann/json.hpp>

#include "platform/core/EngineLocal.h"
#include "platform/core/Log.h"
#include "platform/io/Application.h"
#include "platform/io/JsonInt.h"
#include "platform/io/RecoverableFile.h"

namespace {
constexpr size_t kMaxPrefsBytes = 1 << 20;
// The player's preferences as read from the data folder, a record of the engine's context.
struct Loaded {
    std::map<std::string, int> values;
    // Path the values were loaded from. It starts empty, which never equals Path(), so the first
    // use loads the file.
    std::string from;
};
const EngineLocal<Loaded> prefs;

std::string Path() { return Application::persistentDataPath() + "/prefs.json"; }

void EnsureLoaded() {
    if (prefs->from != Path()) PlayerPrefs::Reload();
}

void Save() {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    for (auto& [k, v] : prefs->values) j[k] = v;
    const std::string failure = "preferences not saved";
    // The replace handler writes a substitute character for invalid UTF-8 in a key, where the
    // default would throw.
    auto result = RecoverableFile::Write(Path(), j.dump(1, ' ', false, nlohmann::json::error_handler_t::replace),
                                         kMaxPrefsBytes, failure);
    if (!result.ok) Log::Error(failure + ": " + result.error);
}

// Takes every 32-bit integer in the text; anything else is left out and logged.
RecoverableFile::Taken Take(const std::string& text, std::string& why) {
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_object()) {
        why = "it is not valid: not a JSON object";
        return RecoverableFile::Taken::Nothing;
    }
    // Cleared only once the text has parsed, so refused text leaves the map as it was.
    prefs->values.clear();
    size_t refused = 0;
    for (auto& [k, v] : j.items()) {
        if (std::optional<int> n = JsonInt32(v)) prefs->values[k] = *n;
        else if (++refused <= 20) Log::Warning("preference " + k + " is not a 32-bit integer; ignored");
    }
    return refused ? RecoverableFile::Taken::Partly : RecoverableFile::Taken::Whole;
}
}  // namespace

namespace PlayerPrefs {
std::string FilePath() { return Path(); }

void Reload() {
    prefs->values.clear();
    prefs->from = Path();
    auto outcome = RecoverableFile::Load(prefs->from, kMaxPrefsBytes, "preferences file", Take);
    // What was read goes back in place at once, so the next start reads it first.
    if (outcome.source == RecoverableFile::Source::Backup ||
        (outcome.source == RecoverableFile::Source::Main && outcome.refused))
        Save();
}

int GetInt(const std::string& key, int defaultValue) {
    EnsureLoaded();
    auto it = prefs->values.find(key);
    return it == prefs->values.end() ? defaultValue : it->second;
}

void SetInt(const std::string& key, int value) {
    EnsureLoaded();
    auto it = prefs->values.find(key);
    // An unchanged value costs no disk write. An absent key is stored even when the value is 0, so
    // HasKey then finds it.
    if (it != prefs->values.end() && it->second == value) return;
    prefs->values[key] = value;
    Save();
}

bool HasKey(const std::string& key) {
    EnsureLoaded();
    return prefs->values.count(key) > 0;
}

void DeleteKey(const std::string& key) {
    EnsureLoaded();
    if (prefs->values.erase(key)) Save();
}

void DeleteAll() {
    EnsureLoaded();
    prefs->values.clear();
    Save();
}
}  // namespace PlayerPrefs
