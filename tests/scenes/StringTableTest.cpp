#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "state/TextKeys.h"

// The string table and the code agree: every key the code names is in the table, every
// key in the table is named by the code or made by one of the rules below, and no text
// shown as it is carries a placeholder meant to be filled.
namespace {
namespace fs = std::filesystem;
const fs::path kRoot = fs::path(DRESSUP_TESTS_DIR).parent_path();

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

nlohmann::json ReadJson(const fs::path& path) {
    auto j = nlohmann::json::parse(ReadAll(path), nullptr, false);
    EXPECT_FALSE(j.is_discarded()) << path;
    return j;
}

std::vector<fs::path> FilesUnder(const fs::path& folder, const std::set<std::string>& extensions) {
    std::vector<fs::path> files;
    for (auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && extensions.contains(entry.path().extension().string()))
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

// How the code names keys: the literal first argument of Texts::Get or Format, or one
// marked with Texts::Key. A literal joined to more ("item." + id) is a prefix.
struct KeysInCode {
    std::map<std::string, std::string> keys;  // key -> the file that names it
    std::set<std::string> formatted;          // keys given to Format, or kept by Key and maybe given to it
    std::map<std::string, std::string> prefixes;
};

KeysInCode ScanSources() {
    static const std::regex call(R"re(Texts::(Get|Format|Key)\(\s*"((?:[^"\\]|\\.)*)"\s*(\+)?)re");
    KeysInCode found;
    for (const fs::path& file : FilesUnder(kRoot / "src", {".cpp", ".h"})) {
        std::string text = ReadAll(file);
        std::string where = fs::relative(file, kRoot).string();
        for (std::sregex_iterator it(text.begin(), text.end(), call), end; it != end; ++it) {
            const std::smatch& m = *it;
            if (m[3].matched) found.prefixes.emplace(m[2], where);
            else found.keys.emplace(m[2], where);
            if (m[1] != "Get" && !m[3].matched) found.formatted.insert(m[2]);
        }
    }
    return found;
}

// Keys made at run time from the game's tables, by prefix: each rule lists every key it makes.
std::map<std::string, std::set<std::string>> KeysFromTables() {
    std::set<std::string> items, modes;
    for (const fs::path& file : FilesUnder(kRoot / "assets" / "wardrobe", {".json"})) {
        nlohmann::json categories = ReadJson(file).value("categories", nlohmann::json::object());
        for (auto& [category, entries] : categories.items())
            for (auto& entry : entries) items.insert(TextKeys::Item(entry.value("sprite", "")));
    }
    for (const fs::path& file : FilesUnder(kRoot / "assets" / "modes", {".json"})) {
        nlohmann::json table = ReadJson(file);
        std::string title = table.value("title", "");
        // The lookbook finds a mode's title from the mode's name alone.
        EXPECT_EQ(title, TextKeys::Mode(file.stem().string())) << file;
        modes.insert(title);
    }
    return {{std::string(TextKeys::kItemPrefix), items}, {std::string(TextKeys::kModePrefix), modes}};
}

TEST(StringTableTest, EveryKeyTheGameUsesIsInTheTableAndEveryKeyInTheTableIsUsed) {
    nlohmann::json table = ReadJson(kRoot / "assets" / "strings" / "en.json");
    ASSERT_TRUE(table.is_object());
    KeysInCode code = ScanSources();
    auto rules = KeysFromTables();
    ASSERT_FALSE(code.keys.empty());

    for (auto& [prefix, where] : code.prefixes)
        EXPECT_TRUE(rules.contains(prefix))
            << where << " builds keys from \"" << prefix << "\", which no rule of this test lists";
    for (auto& [key, where] : code.keys) EXPECT_TRUE(table.contains(key)) << where << " names " << key;
    for (auto& [prefix, keys] : rules)
        for (const std::string& key : keys) EXPECT_TRUE(table.contains(key)) << "no text for " << key;

    for (auto& [key, text] : table.items()) {
        EXPECT_TRUE(text.is_string()) << key;
        auto rule = std::find_if(rules.begin(), rules.end(), [&](auto& r) { return key.starts_with(r.first); });
        bool made = rule != rules.end() && rule->second.contains(key);
        EXPECT_TRUE(code.keys.contains(key) || made) << key << " is in the table but nothing shows it";
        // A text shown without Format would show its placeholder itself.
        static const std::regex placeholder(R"(\{[A-Za-z]+\})");
        if (text.is_string() && !code.formatted.contains(key)) {
            EXPECT_FALSE(std::regex_search(text.get<std::string>(), placeholder))
                << key << " has a placeholder but is never given its value";
        }
    }
}
}  // namespace
