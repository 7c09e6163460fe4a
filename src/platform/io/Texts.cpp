#include "platform/io/Texts.h"

#include <algorithm>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/io/Assets.h"

namespace {
constexpr const char* kTable = "strings/en.json";

// The table, read on first use and kept for the process; the keys already reported
// missing, so a text drawn every frame logs once.
std::map<std::string, std::string, std::less<>> texts;
std::set<std::string, std::less<>> reported;
bool loaded = false, tableRead = false;

void Load() {
    texts.clear();
    reported.clear();
    loaded = true;
    tableRead = false;
    auto text = Assets::ReadText(kTable, 1 << 20);
    if (!text) return;  // ReadText logged why
    auto j = nlohmann::json::parse(*text, nullptr, false);
    if (!j.is_object()) {
        Log::Error(std::string("assets/") + kTable + " is not a JSON object of texts; showing keys instead");
        return;
    }
    tableRead = true;
    size_t skipped = 0;
    for (auto& [key, value] : j.items()) {
        if (value.is_string()) texts[key] = value.get<std::string>();
        else ++skipped;
    }
    if (skipped)
        Log::Error(std::string("assets/") + kTable + ": " + std::to_string(skipped) + " entries are not texts");
}
}  // namespace

namespace Texts {
void Reload() { Load(); }

std::string Get(std::string_view key) {
    if (!loaded) Load();
    if (auto it = texts.find(key); it != texts.end()) return it->second;
    // With no table at all its one line said why; each key shown is not news.
    if (tableRead && reported.insert(std::string(key)).second) Log::Error("no text for key " + std::string(key));
    return std::string(key);
}

std::string Format(std::string_view key, std::initializer_list<std::pair<std::string_view, std::string>> values) {
    std::string pattern = Get(key), out;
    out.reserve(pattern.size());
    for (size_t i = 0; i < pattern.size();) {
        size_t close = pattern[i] == '{' ? pattern.find('}', i) : std::string::npos;
        if (close != std::string::npos) {
            std::string_view name = std::string_view(pattern).substr(i + 1, close - i - 1);
            auto value = std::find_if(values.begin(), values.end(), [&](auto& v) { return v.first == name; });
            if (value != values.end()) {
                out += value->second;
                i = close + 1;
                continue;
            }
        }
        out += pattern[i++];
    }
    return out;
}
}  // namespace Texts
