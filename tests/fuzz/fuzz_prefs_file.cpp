// Any bytes as the preference file: reading never crashes or throws, every 32-bit
// integer in a readable file is taken and nothing else is, and the store that
// results writes out and reads back unchanged.
#include <cstdint>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "FuzzFolder.h"
#include "platform/io/JsonInt.h"
#include "platform/io/Prefs.h"

using fuzzfolder::Check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& folder = fuzzfolder::Folder("dressup-fuzz-prefs");
    std::string text(reinterpret_cast<const char*>(data), size);
    {
        std::ofstream out(PlayerPrefs::FilePath(), std::ios::binary | std::ios::trunc);
        out << text;
    }
    PlayerPrefs::Reload();

    auto parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_object()) {
        for (auto& [key, value] : parsed.items()) {
            std::optional<int> n = JsonInt32(value);
            Check(PlayerPrefs::HasKey(key) == n.has_value(), "a value was taken that is not a 32-bit integer, or lost");
            if (n) Check(PlayerPrefs::GetInt(key) == *n, "a value changed on reading");
        }
    }

    // Whatever was read survives a write and a restart.
    PlayerPrefs::SetInt("FuzzKey", 7);
    PlayerPrefs::Reload();
    Check(PlayerPrefs::GetInt("FuzzKey") == 7, "a written value did not read back");
    if (parsed.is_object())
        for (auto& [key, value] : parsed.items())
            if (std::optional<int> n = JsonInt32(value); n && key != "FuzzKey")
                Check(PlayerPrefs::GetInt(key) == *n, "a value was lost by a write");

    fuzzfolder::Clear(folder);
    PlayerPrefs::Reload();  // the store empty again for the next input
    return 0;
}
