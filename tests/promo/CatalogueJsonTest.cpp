/*
 * Feeds texts to CatalogueJson::ReadOver, which reads a catalogue over an existing GamesInfo, and
 * names to IconAddress, which turns them into URLs. The refusals start from a filled record and
 * expect an exact message, so a partly applied catalogue shows up as well as a wrong reason.
 */
#include "promo/CatalogueJson.h"

#include <gtest/gtest.h>

#include "promo/GamesInfo.h"
#include "promo/IconAddress.h"

namespace {
// Recognisable starting values, so that an unwanted overwrite can be seen.
GamesInfo Filled() {
    GamesInfo info;
    info.gamesData.push_back({"2", "Old", "https://old.example/", nullptr});
    info.adsData.banner = true;
    info.adsData.interstitialAdSequence = "Kept";
    return info;
}
}  // namespace

TEST(CatalogueJson, MissingKeysLeaveFieldsAndUnknownKeysAreIgnored) {
    GamesInfo info = Filled();
    // The unknown keys hold a list, an object and a number, so values of different shapes have to
    // be skipped.
    ASSERT_TRUE(CatalogueJson::ReadOver(R"({"other":[1,{}],"adsData":{"rewardedAdSequence":"New","x":1}})", info).ok);
    ASSERT_EQ(info.gamesData.size(), 1u);
    EXPECT_EQ(info.gamesData[0].appName, "Old");
    EXPECT_TRUE(info.adsData.banner);
    EXPECT_EQ(info.adsData.interstitialAdSequence, "Kept");
    EXPECT_EQ(info.adsData.rewardedAdSequence, "New");

    // A new list replaces the old one; an entry's missing keys stay empty.
    ASSERT_TRUE(CatalogueJson::ReadOver(R"({"gamesData":[{"appName":"A","extra":null},{}]})", info).ok);
    ASSERT_EQ(info.gamesData.size(), 2u);
    EXPECT_EQ(info.gamesData[0].appName, "A");
    EXPECT_EQ(info.gamesData[0].appLink, "");
    EXPECT_EQ(info.gamesData[1].appName, "");
    EXPECT_FALSE(info.gamesData[0].appIcon);
}

TEST(CatalogueJson, RefusesTextThatIsNotACatalogueAndChangesNothing) {
    // Some faults come late, such as entry 1 after a good entry 0, or adsData after a valid
    // gamesData. They show that nothing is stored until the whole text has passed. The byte 0xff
    // cannot occur in UTF-8.
    const std::pair<std::string, const char*> cases[] = {
        {"", "not valid JSON"},
        {"{\"gamesData\":[]} tail", "not valid JSON"},
        {"{\"gamesData\":[{\"appName\":\"\xff\"}]}", "not valid JSON"},
        {"null", "not a JSON object"},
        {"{\"gamesData\":{}}", "gamesData is not a list"},
        {"{\"gamesData\":[{\"appName\":\"A\"},7]}", "gamesData[1] is not an object"},
        {"{\"gamesData\":[{\"appLink\":null}]}", "gamesData[0].appLink is not a text"},
        {"{\"gamesData\":[{\"appVersion\":1.5}]}", "gamesData[0].appVersion is not a text"},
        {"{\"adsData\":[]}", "adsData is not an object"},
        {"{\"adsData\":{\"banner\":\"yes\"}}", "adsData.banner is not true or false"},
        {"{\"gamesData\":[],\"adsData\":{\"bannerAdSequence\":0}}", "adsData.bannerAdSequence is not a text"},
        {"{\"a\":" + std::string(16, '[') + std::string(16, ']') + "}", "nested deeper than 16 levels"},
    };
    for (const auto& [text, why] : cases) {
        SCOPED_TRACE(text);
        GamesInfo info = Filled();
        auto result = CatalogueJson::ReadOver(text, info);
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.error, why);
        ASSERT_EQ(info.gamesData.size(), 1u);
        EXPECT_EQ(info.gamesData[0].appName, "Old");
        EXPECT_EQ(info.adsData, Filled().adsData);
    }
    // The outer object counts as a level: 1 + 15 lists make 16 and pass, while 1 + 16 make 17 and
    // are refused above.
    GamesInfo info;
    EXPECT_TRUE(CatalogueJson::ReadOver("{\"a\":" + std::string(15, '[') + std::string(15, ']') + "}", info).ok);
}

TEST(IconAddress, EncodesTheNameAsOneSegment) {
    // A name that is just one or two dots would be read as a step in the path, so its dots are
    // encoded; three dots are an ordinary name. Other text is encoded byte by byte, so the two
    // bytes of one accented letter give two codes.
    const std::pair<std::string, std::string> cases[] = {
        {"Game_1-b.c~", "Game_1-b.c~"},
        {"Space Game", "Space%20Game"},
        {"a/b\\c", "a%2Fb%5Cc"},
        {".", "%2E"},
        {"..", "%2E%2E"},
        {"...", "..."},
        {"?q=1#f%", "%3Fq%3D1%23f%25"},
        {"\xc3\xa9\r\n", "%C3%A9%0D%0A"},
        {"", ""},
    };
    for (const auto& [name, encoded] : cases) EXPECT_EQ(IconAddress::EncodeSegment(name), encoded) << name;
    // The dots may stay because the encoded slash keeps them inside one segment. The .png ending
    // is added after encoding.
    EXPECT_EQ(IconAddress::For("https://h.example/icons/", "../x"), "https://h.example/icons/..%2Fx.png");
}
