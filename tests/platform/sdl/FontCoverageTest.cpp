/*
 * Gathers the distinct code points in the credits and in each string table, then asks SDL_ttf
 * whether the regular and bold Noto Sans files hold a glyph for each. Collect walks the parsed
 * JSON and fills one shared set, so a letter used in many texts is looked up once per font. A
 * failure names the font and the code point in hex.
 */
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

// The shipped fonts are cut down to what the string tables and the credits show: a text
// that gains a letter without the fonts being made again would draw a blank box.
namespace {
namespace fs = std::filesystem;
const fs::path kAssets = fs::path(DRESSUP_TESTS_DIR).parent_path() / "assets";

void Collect(const nlohmann::json& value, std::set<char32_t>& out) {
    auto add = [&](const std::string& text) {
        for (size_t i = 0; i < text.size();) {
            auto byte = static_cast<unsigned char>(text[i]);
            // The lead byte gives the sequence length, and the shifted mask strips its length
            // bits. For C3 A9 the length is 2 and the mask 0x1F, leaving 3; adding the low six
            // bits of A9 gives 0xE9.
            int length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
            char32_t c = length == 1 ? byte : byte & (0x3F >> (length - 1));
            for (int k = 1; k < length && i + k < text.size(); ++k)
                c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
            if (c != '\n') out.insert(c);
            i += static_cast<size_t>(length);
        }
    };
    if (value.is_string()) add(value.get<std::string>());
    if (!value.is_structured()) return;
    for (auto& [key, item] : value.items()) {
        // Array items also come with keys, their indexes as text, which would add digits no table
        // contains.
        if (value.is_object()) add(key);
        Collect(item, out);
    }
}

TEST(FontCoverageTest, TheShippedFontsDrawEveryLetterOfTheTextsInBothWeights) {
    std::set<char32_t> used;
    std::vector<fs::path> tables = {kAssets / "credits" / "credits.json"};
    for (auto& entry : fs::directory_iterator(kAssets / "strings")) tables.push_back(entry.path());
    for (const fs::path& path : tables) {
        std::ifstream in(path);
        std::stringstream ss;
        ss << in.rdbuf();
        // With exceptions off, a malformed table becomes a discarded value, so the assertion can
        // name its path.
        auto j = nlohmann::json::parse(ss.str(), nullptr, false);
        ASSERT_FALSE(j.is_discarded()) << path;
        Collect(j, used);
    }
    // An almost empty set would let the glyph loop pass while checking next to nothing.
    ASSERT_GT(used.size(), 60u);
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    for (const char* file : {"NotoSans-Regular.ttf", "NotoSans-Bold.ttf"}) {
        TTF_Font* font = TTF_OpenFont((kAssets / "fonts" / file).c_str(), 36);
        ASSERT_NE(font, nullptr) << file << ": " << TTF_GetError();
        for (char32_t c : used)
            EXPECT_TRUE(TTF_GlyphIsProvided32(font, c))
                << file << " has no glyph for U+" << std::hex << static_cast<uint32_t>(c);
        TTF_CloseFont(font);
    }
    TTF_Quit();
}
}  // namespace
