/*
 * Loads small string tables from a temporary assets folder and checks lookups, placeholder filling
 * and the log lines left by bad entries. Use switches the root and reloads, the test then asks
 * Texts for its strings, and TearDown puts the former root back. The root, the loaded table and
 * the log are shared by the whole process, which is why both ends of a test reset them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/Log.h"
#include "platform/io/Assets.h"
#include "platform/io/Texts.h"
#include "support/TempFolder.h"

namespace {
// Points the assets folder at a table of the test's own, and back afterwards.
class TextsTest : public ::testing::Test {
protected:
    void Use(const std::string* table) {
        std::filesystem::create_directories(dir_ / "strings");
        if (table) std::ofstream(dir_ / "strings/en.json") << *table;
        Assets::SetRoot(dir_.str());
        // Cleared before the reload, so LinesWith counts what this load and the lookups after it
        // log, and nothing older.
        Log::ClearRecent();
        Texts::Reload();
    }
    void TearDown() override {
        Assets::SetRoot(previous_);
        // Reloading after the root is back keeps the test's table from staying in memory for later
        // tests.
        Texts::Reload();
    }
    size_t LinesWith(const std::string& fragment) {
        size_t n = 0;
        // The comparison adds 0 or 1, so a line holding the fragment twice still counts once.
        for (const std::string& line : Log::Recent()) n += line.find(fragment) != std::string::npos;
        return n;
    }
    // Read when the fixture is built, before Use can change the root.
    std::string previous_ = Assets::Root();
    TempFolder dir_{"dressup-texts"};
};

TEST_F(TextsTest, AKeyGivesItsTextAndAMissingOneShowsItselfLoggedOnce) {
    const std::string table = R"({"menu.play": "PLAY", "shop.price": "{coins} coins", "odd": 7})";
    Use(&table);
    EXPECT_EQ(Texts::Get("menu.play"), "PLAY");
    EXPECT_EQ(Texts::Get("menu.gone"), "menu.gone");
    EXPECT_EQ(Texts::Get("menu.gone"), "menu.gone");
    EXPECT_EQ(LinesWith("menu.gone"), 1u);
    EXPECT_EQ(Texts::Get("odd"), "odd");  // not a text: left out, and said so
    EXPECT_EQ(LinesWith("entries are not texts"), 1u);
}

TEST_F(TextsTest, ATableThatCannotBeReadShowsKeysWithOneLine) {
    // The first is cut off inside a string, so it isn't JSON; the second is valid JSON, but an
    // array has no keys to look up.
    const std::string broken = R"({"menu.play": "PL)", list = R"(["PLAY"])";
    for (const std::string* table : {&broken, &list, static_cast<const std::string*>(nullptr)}) {
        SCOPED_TRACE(table ? *table : "no file");
        Use(table);
        EXPECT_EQ(Texts::Get("menu.play"), "menu.play");
        EXPECT_EQ(Texts::Format("menu.play", {{"coins", "5"}}), "menu.play");
        EXPECT_EQ(LinesWith("strings/en.json"), 1u);
    }
}

TEST_F(TextsTest, PlaceholdersTakeTheirValuesAndUnknownOnesStay) {
    const std::string table =
        R"({"score": "You {you} · Rival {rival}", "twice": "{n} and {n}", "loose": "a {b", "empty": "{}{x}"})";
    Use(&table);
    EXPECT_EQ(Texts::Format("score", {{"you", "26"}, {"rival", "25"}}), "You 26 · Rival 25");
    EXPECT_EQ(Texts::Format("score", {{"rival", "3"}}), "You {you} · Rival 3");
    EXPECT_EQ(Texts::Format("twice", {{"n", "{n}"}}), "{n} and {n}");  // a value is not read again
    EXPECT_EQ(Texts::Format("loose", {{"b", "x"}}), "a {b");
    // The empty name has no value and stays as "{}", while {x} is replaced by nothing.
    EXPECT_EQ(Texts::Format("empty", {{"x", ""}}), "{}");
}
}  // namespace
