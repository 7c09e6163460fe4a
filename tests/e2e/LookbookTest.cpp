#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "e2e/LookbookScript.h"
#include "support/GameProcess.h"

namespace fs = std::filesystem;
using namespace lookbook_script;

namespace {
// Nothing listens there: the promotion strip fails at once and stays on this machine.
const std::vector<std::string> kHomeArgs = {"--scene", "MyMainMenu", "--catalogue-url",
                                            "https://127.0.0.1:1/catalogue.json"};

size_t Count(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}
}  // namespace

// A judged look is kept with its details and picture; the home model wears it;
// the lookbook shows it, opens it large, saves, shares and deletes it after asking.
TEST(LookbookTest, KeepsAJudgedLookShowsItAndDeletesItAfterAsking) {
    GameProcess game;
    auto contest = game.Run({"--scene", "IndianWeddingModeOne"}, WeddingContest());
    ASSERT_EQ(contest.exitCode, 0) << contest.output;
    std::string saveBefore = game.ReadFile("data/SavedGame.json");

    auto book = ReadJson(game, "data/Lookbook.json");
    ASSERT_TRUE(book.is_object()) << contest.output;
    ASSERT_EQ(book["looks"].size(), 1u);
    const auto& look = book["looks"][0];
    EXPECT_EQ(look["mode"], "IndianWeddingModeOne");
    EXPECT_EQ(look["playerScore"], 26);
    EXPECT_EQ(look["winner"], "player");
    EXPECT_EQ(look["items"].size(), 2u);
    EXPECT_EQ(look["items"][0]["item"], "art/wardrobe/longdress/wedding_01.svg");
    std::string png = game.ReadFile("data/LookbookPictures/" + look["picture"].get<std::string>());
    ASSERT_GT(png.size(), 24u);
    EXPECT_EQ(png.substr(1, 3), "PNG");
    // Width and height in the header: the small picture of the model.
    auto be32 = [&](size_t at) {
        return (uint8_t(png[at]) << 24) | (uint8_t(png[at + 1]) << 16) | (uint8_t(png[at + 2]) << 8) |
               uint8_t(png[at + 3]);
    };
    EXPECT_EQ(be32(16), 200u);
    EXPECT_EQ(be32(20), 400u);

    DriverScript s;
    s.Add("frames 1");
    size_t outfit = s.Add("get /MainMenu/ModelandPrompt/model/#1");
    size_t dress = s.Add("get LookLongDress");
    s.Add("tap LookbookBtn");
    s.Add("until-scene Lookbook 5");
    s.Add("frames 3");
    size_t title = s.Add("get /LookbookRoot/grid/Content/LookCard0/Title");
    size_t second = s.Add("get LookCard1");
    s.Add("tap LookCard0");
    size_t winner = s.Add("get detailWinner");
    size_t items = s.Add("get detailItems");
    s.Add("tap SaveLookBtn");
    s.Add("tap ShareLookBtn");
    s.Add("tap DeleteLookBtn");
    size_t asked = s.Add("get deleteQuestion");
    s.Add("tap KeepLookBtn");
    size_t kept = s.Add("get LookCard0");
    s.Add("tap DeleteLookBtn");
    s.Add("tap ConfirmDeleteBtn");
    s.Add("frames 2");
    size_t empty = s.Add("get emptyNotice");
    size_t gone = s.Add("get LookCard0");
    auto home = game.Run(kHomeArgs, s.text);
    ASSERT_EQ(home.exitCode, 0) << home.output;
    ASSERT_TRUE(AllOk(home)) << home.output;
    ASSERT_EQ(home.replies.size(), s.lines) << home.output;
    EXPECT_EQ(home.replies[outfit]["activeSelf"], false);  // her everyday outfit is off
    EXPECT_EQ(home.replies[dress]["sprite"], "art/wardrobe/longdress/wedding_01.svg");
    EXPECT_EQ(home.replies[title]["text"], "Wedding Look");
    EXPECT_EQ(home.replies[second]["activeSelf"], false);
    EXPECT_EQ(home.replies[winner]["text"], "You won!");
    EXPECT_EQ(home.replies[items]["text"], "Maroon lehenga\nGold jhumkas");
    EXPECT_EQ(home.replies[asked]["activeSelf"], true);
    EXPECT_EQ(home.replies[kept]["activeSelf"], true);
    EXPECT_EQ(home.replies[empty]["activeSelf"], true);
    EXPECT_EQ(home.replies[gone]["activeSelf"], false);
    EXPECT_FALSE(fs::is_empty(fs::path(game.PicturesDir()) / "My Pictures"));  // saved to the gallery

    EXPECT_EQ(ReadJson(game, "data/Lookbook.json")["looks"].size(), 0u);
    EXPECT_TRUE(fs::is_empty(fs::path(game.DataDir()) / "LookbookPictures"));
    EXPECT_EQ(game.ReadFile("data/SavedGame.json"), saveBefore);  // the save file is not the lookbook's
}

// A file nobody can read is moved aside, never deleted; a bad look is left out and
// the rest shown; a missing picture shows the placeholder with one log line.
TEST(LookbookTest, ADamagedFileIsMovedAsideAndAMissingPictureShowsThePlaceholder) {
    GameProcess game;
    fs::path data = game.DataDir();
    Write(data / "Lookbook.json", "{\"looks\": [ this is not a lookbook");
    auto first = game.Run(kHomeArgs, "tap LookbookBtn\nuntil-scene Lookbook 5\nframes 3\nget emptyNotice\n");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_EQ(first.replies[3]["activeSelf"], true);
    int aside = 0;
    for (auto& entry : fs::directory_iterator(data))
        if (entry.path().filename().string().starts_with("Lookbook.json.corrupt-")) {
            ++aside;
            EXPECT_EQ(game.ReadFile("data/" + entry.path().filename().string()),
                      "{\"looks\": [ this is not a lookbook");
        }
    EXPECT_EQ(aside, 1);

    nlohmann::json book = {{"nextId", 5},
                           {"looks", {Look(1, true, "missing.png"), {{"id", "two"}}, Look(3, false, "")}}};
    fs::remove_all(data);
    fs::create_directories(data);
    Write(data / "Lookbook.json", book.dump());
    auto second = game.Run(kHomeArgs,
                           "frames 1\nget LookLongDress\n"
                           "tap LookbookBtn\nuntil-scene Lookbook 5\nframes 3\n"
                           "get /LookbookRoot/grid/Content/LookCard0/Title\nget "
                           "/LookbookRoot/grid/Content/LookCard1/Picture\nget LookCard2\n"
                           "frames 30\nquit\n");
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_EQ(second.replies[1]["sprite"], "art/wardrobe/longdress/street_01.svg");  // look 1 is the last win
    EXPECT_EQ(second.replies[5]["text"], "Street Style");
    EXPECT_EQ(second.replies[6]["sprite"], "art/model/base.svg");
    EXPECT_EQ(second.replies[7]["activeSelf"], false);
    EXPECT_EQ(Count(second.output, "look 1 shows a placeholder"), 1u) << second.output;
    auto kept = ReadJson(game, "data/Lookbook.json");
    EXPECT_EQ(kept["looks"].size(), 2u);
    EXPECT_EQ(kept["nextId"], 5);
}

// With the disk full, the contest still ends as always and the old lookbook stays
// whole; the look is not written and says so in the log.
TEST(LookbookTest, AFullDiskWhileKeepingALookKeepsTheOldFileWhole) {
    GameProcess game;
    nlohmann::json looks = nlohmann::json::array();
    for (int id = 1; id <= 40; ++id) looks.push_back(Look(id, id % 2 == 0, ""));
    std::string seed = nlohmann::json{{"nextId", 41}, {"looks", looks}}.dump();
    ASSERT_GT(seed.size(), 8192u);
    Write(fs::path(game.DataDir()) / "Lookbook.json", seed);
    game.LimitFileSize(8192);  // the save file fits; the picture and the lookbook do not
    auto run = game.Run({"--scene", "IndianWeddingModeOne"}, WeddingContest() + "get rewardCoins\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_TRUE(AllOk(run)) << run.output;
    EXPECT_EQ(run.replies.back()["text"], "520");
    EXPECT_NE(run.output.find("the look's picture was not kept"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("lookbook not saved, kept in memory"), std::string::npos) << run.output;
    EXPECT_EQ(game.ReadFile("data/Lookbook.json"), seed);
    EXPECT_EQ(ReadJson(game, "data/SavedGame.json")["Coins"], 100000 + 520);
    for (auto& entry : fs::recursive_directory_iterator(game.DataDir()))
        EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << entry.path();
}
