/*
 * Answers dotted-path lookups from a flat string map, filled from config.json by the first lookup
 * that no override settles. Overrides live in their own map, so they win over the file and survive
 * a Reload.
 */
#include "platform/io/Config.h"

#include <map>

#include <nlohmann/json.hpp>

#include "platform/core/EngineLocal.h"
#include "platform/core/Log.h"
#include "platform/io/Assets.h"

namespace {
// The shipped settings and the command line's, read once for the engine's context.
struct Settings {
    std::map<std::string, std::string> values, overrides;
    bool loaded = false;
};
const EngineLocal<Settings> settings;

// Nested keys are joined with dots: {"links":{"a":1}} is stored as "links.a" with the text "1".
// Arrays, booleans and null are likewise kept as their JSON text.
void Flatten(const nlohmann::json& j, const std::string& prefix) {
    for (auto& [k, v] : j.items()) {
        std::string key = prefix.empty() ? k : prefix + "." + k;
        if (v.is_object()) Flatten(v, key);
        else if (v.is_string()) settings->values[key] = v.get<std::string>();
        else settings->values[key] = v.dump();
    }
}
}  // namespace

namespace Config {
void Reload() {
    settings->values.clear();
    // Set before the read, so a missing or broken file is not tried again on every Get.
    settings->loaded = true;
    auto text = Assets::ReadText("config.json", 1 << 20);
    if (!text) return;
    auto j = nlohmann::json::parse(*text, nullptr, false);
    if (!j.is_object()) {
        Log::Error("assets/config.json is not a JSON object; using built-in defaults");
        return;
    }
    Flatten(j, "");
}

std::string Get(const std::string& key, const std::string& fallback) {
    if (auto it = settings->overrides.find(key); it != settings->overrides.end()) return it->second;
    if (!settings->loaded) Reload();
    auto it = settings->values.find(key);
    return it == settings->values.end() ? fallback : it->second;
}

void Override(const std::string& key, const std::string& value) { settings->overrides[key] = value; }
}  // namespace Config
