#pragma once
#include <string>

// The game's configuration values (links and endpoints) from assets/config.json,
// with command-line overrides on top. Keys are dotted paths ("links.privacyPolicy").
namespace Config {
std::string Get(const std::string& key, const std::string& fallback = "");
void Override(const std::string& key, const std::string& value);
// Re-reads assets/config.json (tests point the assets folder elsewhere first).
void Reload();
}  // namespace Config
