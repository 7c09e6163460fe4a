// The lookbook's folder from outside: whatever the data folder holds, a new look
// never takes an old look's number or picture, nothing is written through a
// link, and a copy of the game that does not hold the folder changes nothing.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "e2e/LookbookScript.h"
#include "support/GameProcess.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;
using namespace lookbook_script;

namespace {
const std::vector<std::string> kContest = {"--scene", "IndianWeddingModeOne"};

// Every entry under a folder, links not followed: a file's bytes, a link's target.
std::map<std::string, std::string> Snapshot(const fs::path& folder) {
    std::map<std::string, std::string> entries;
    for (auto it = fs::recursive_directory_iterator(folder); it != fs::recursive_directory_iterator(); ++it) {
        std::string name = fs::relative(it->path(), folder).string();
        if (it->is_symlink()) entries[name] = "link to " + fs::read_symlink(it->path()).string();
        else if (it->is_regular_file()) entries[name] = GameProcess::ReadPath(it->path());
        else entries[name] = "folder";
    }
    return entries;
}

// The data folder with looks 1 and 2 kept, each with its own picture.
void KeepTwoLooks(const GameProcess& game) {
    fs::path data = game.DataDir();
    fs::create_directories(data / "LookbookPictures");
    Write(data / "LookbookPictures" / "look_1.png", "the first look's picture");
    Write(data / "LookbookPictures" / "look_2.png", "the second look's picture");
    Write(data / "Lookbook.json",
          nlohmann::json{{"nextId", 3}, {"looks", {Look(1, true, "look_1.png"), Look(2, false, "look_2.png")}}}.dump());
}

// The look the contest just kept: the last in the file.
nlohmann::json NewestLook(const GameProcess& game) {
    auto book = ReadJson(game, "data/Lookbook.json");
    if (!book.is_object() || !book["looks"].is_array() || book["looks"].empty()) return nullptr;
    return book["looks"].back();
}

void ExpectOldPicturesUntouched(const GameProcess& game) {
    EXPECT_EQ(game.ReadFile("data/LookbookPictures/look_1.png"), "the first look's picture");
    EXPECT_EQ(game.ReadFile("data/LookbookPictures/look_2.png"), "the second look's picture");
}
}  // namespace

// A copy that plays without saving while another holds the folder: the held
// folder, its pictures and their temporaries stay exactly as they were.
TEST(LookbookFolder, ACopyThatDoesNotHoldTheFolderWritesAndDeletesNothingThere) {
    GameProcess game;
    KeepTwoLooks(game);
    Write(fs::path(game.DataDir()) / "LookbookPictures" / "look_2.png.tmp-AbC123", "the holder is writing");
    int holder = ::open((game.DataDir() + "/dressup.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(::flock(holder, LOCK_EX | LOCK_NB), 0);
    auto before = Snapshot(game.DataDir());

    auto run = game.Run(kContest, WeddingContest());
    ::close(holder);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_TRUE(AllOk(run)) << run.output;
    EXPECT_EQ(Snapshot(game.DataDir()), before);
}

// After a lookbook file nobody can read, with no good backup, or after a lost
// file whose backup is a write behind, the next look is numbered above every
// look the folder still shows: its picture is a new file, the old ones stay.
TEST(LookbookFolder, ANewLookNeverTakesTheNumberOrPictureOfALookMovedAside) {
    struct Case {
        const char* name;
        std::function<void(const fs::path& file)> damage;
    };
    const std::string whole =
        nlohmann::json{{"nextId", 3}, {"looks", {Look(1, true, "look_1.png"), Look(2, false, "look_2.png")}}}.dump();
    const std::vector<Case> cases = {
        {"truncated", [&](const fs::path& f) { Write(f, whole.substr(0, whole.size() / 2)); }},
        {"empty", [](const fs::path& f) { Write(f, ""); }},
        {"garbage", [](const fs::path& f) { Write(f, "\x01\x02 not json at all"); }},
        {"an array", [](const fs::path& f) { Write(f, "[1, 2, 3]"); }},
        {"invalid UTF-8", [](const fs::path& f) { Write(f, "{\"nextId\": 3, \"looks\": [], \"x\": \"\xC3\x28\"}"); }},
        {"36 MiB",
         [](const fs::path& f) { Write(f, "{\"looks\": [], \"pad\": \"" + std::string(36u << 20, 'x') + "\"}"); }},
        {"a folder", [](const fs::path& f) { fs::create_directories(f / "inside"); }},
        {"a named pipe", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }},
        {"a link to /dev/zero", [](const fs::path& f) { fs::create_symlink("/dev/zero", f); }},
        {"missing, its backup a write behind",
         [](const fs::path& f) {
             Write(f.string() + ".bak", nlohmann::json{{"nextId", 2}, {"looks", {Look(1, true, "look_1.png")}}}.dump());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameProcess game;
        KeepTwoLooks(game);
        fs::path file = fs::path(game.DataDir()) / "Lookbook.json";
        fs::remove(file);
        c.damage(file);
        auto run = game.Run(kContest, WeddingContest());
        ASSERT_EQ(run.exitCode, 0) << run.output;
        ASSERT_TRUE(AllOk(run)) << run.output;
        auto look = NewestLook(game);
        ASSERT_TRUE(look.is_object()) << run.output;
        EXPECT_EQ(look["id"], 3);
        EXPECT_EQ(look["picture"], "look_3.png");
        EXPECT_EQ(game.ReadFile("data/LookbookPictures/look_3.png").substr(1, 3), "PNG");
        ExpectOldPicturesUntouched(game);
    }
}

// A damaged file's looks count even when their pictures are gone: the numbers
// stay theirs for whoever puts the file back.
TEST(LookbookFolder, NumbersNamedInAFileMovedAsideStayTaken) {
    GameProcess game;
    std::string text = nlohmann::json{{"looks", {Look(41, true, ""), Look(42, false, "")}}}.dump();
    Write(fs::path(game.DataDir()) / "Lookbook.json", text.substr(0, text.size() - 5));
    auto run = game.Run(kContest, WeddingContest());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(NewestLook(game)["id"], 43) << run.output;
}

// Numbers past 32 bits: the look above 2^31 - 1 gets its own number and picture
// and both are read at the next start; at the very last number a look is not
// kept rather than take one that is given out.
TEST(LookbookFolder, LookNumbersGoPastThirtyTwoBitsAndStopAtTheLimit) {
    struct Case {
        long long last;
        long long expectedNext;  // 0: none is given
    };
    for (Case c : {Case{2147483647LL, 2147483648LL}, Case{9223372036854775807LL, 0}}) {
        SCOPED_TRACE(c.last);
        GameProcess game;
        fs::path data = game.DataDir();
        std::string oldPicture = "look_" + std::to_string(c.last) + ".png";
        fs::create_directories(data / "LookbookPictures");
        Write(data / "LookbookPictures" / oldPicture, "the old look's picture");
        Write(data / "Lookbook.json", nlohmann::json{{"looks", {Look(c.last, true, oldPicture)}}}.dump());
        auto run = game.Run(kContest, WeddingContest());
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_EQ(run.output.find("runtime error"), std::string::npos) << run.output;
        EXPECT_EQ(game.ReadFile("data/LookbookPictures/" + oldPicture), "the old look's picture");
        auto book = ReadJson(game, "data/Lookbook.json");
        if (c.expectedNext == 0) {
            EXPECT_EQ(book["looks"].size(), 1u);
            EXPECT_NE(run.output.find("this look is not kept"), std::string::npos) << run.output;
            continue;
        }
        ASSERT_EQ(book["looks"].size(), 2u) << run.output;
        EXPECT_EQ(book["looks"][1]["id"], c.expectedNext);
        EXPECT_EQ(book["looks"][1]["picture"], "look_" + std::to_string(c.expectedNext) + ".png");
        // The next start reads both, and the lookbook shows both.
        auto again = game.Run({"--scene", "Lookbook"}, "frames 3\nget LookCard0\nget LookCard1\n");
        ASSERT_EQ(again.replies.size(), 3u) << again.output;
        EXPECT_EQ(again.replies[1]["activeSelf"], true);
        EXPECT_EQ(again.replies[2]["activeSelf"], true) << again.output;
        EXPECT_EQ(again.output.find("lookbook was read in part"), std::string::npos) << again.output;
    }
}

// Temporaries a kill left in the pictures folder go at the next start; pictures stay.
TEST(LookbookFolder, PictureTemporariesLeftByAKillAreRemovedAtLoad) {
    GameProcess game;
    KeepTwoLooks(game);
    fs::path pictures = fs::path(game.DataDir()) / "LookbookPictures";
    for (const char* name : {"look_3.png.tmp-AbC123", "look_1.png.tmp-zz9Q0a", "look_4.png.tmp-XXXXXX"})
        Write(pictures / name, "half a picture");
    auto run = game.Run({"--scene", "Lookbook"}, "frames 3\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::vector<std::string> left;
    for (auto& entry : fs::directory_iterator(pictures)) left.push_back(entry.path().filename().string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"look_1.png", "look_2.png"}));
}

// A link (or a plain file) where the pictures folder should be is moved aside
// with one line and a folder of the game's own made: nothing is written where
// the link leads, and a delete never reaches there.
TEST(LookbookFolder, APicturesFolderThatIsALinkIsMovedAsideNotFollowed) {
    struct Case {
        const char* name;
        bool linkToFolder;
    };
    for (Case c : {Case{"a link to a folder", true}, Case{"a plain file", false}}) {
        SCOPED_TRACE(c.name);
        GameProcess game;
        TempFolder elsewhere("dressup-elsewhere");
        fs::path data = game.DataDir();
        Write(elsewhere / "look_1.png", "someone else's file");
        if (c.linkToFolder) fs::create_symlink(elsewhere.path(), data / "LookbookPictures");
        else Write(data / "LookbookPictures", "not a folder");
        Write(data / "Lookbook.json", nlohmann::json{{"nextId", 2}, {"looks", {Look(1, true, "look_1.png")}}}.dump());
        auto outside = Snapshot(elsewhere.path());

        DriverScript delete1;
        for (const char* line : {"frames 3", "tap LookCard1", "tap DeleteLookBtn", "tap ConfirmDeleteBtn", "frames 2"})
            delete1.Add(line);
        auto run = game.Run(kContest, WeddingContest());
        ASSERT_EQ(run.exitCode, 0) << run.output;
        auto removed = game.Run({"--scene", "Lookbook"}, delete1.text);
        ASSERT_EQ(removed.exitCode, 0) << removed.output;
        ASSERT_TRUE(AllOk(removed)) << removed.output;

        EXPECT_EQ(Snapshot(elsewhere.path()), outside);
        struct stat info {};
        ASSERT_EQ(::lstat((data / "LookbookPictures").c_str(), &info), 0);
        EXPECT_TRUE(S_ISDIR(info.st_mode));
        EXPECT_EQ(ReadJson(game, "data/Lookbook.json")["looks"].size(), 1u) << removed.output;
        size_t lines = 0;
        for (size_t at = run.output.find("lookbook pictures folder"); at != std::string::npos;
             at = run.output.find("lookbook pictures folder", at + 1))
            ++lines;
        EXPECT_EQ(lines, 1u) << run.output;
    }
}

// A look's picture that is a link is not the game's own: it is not shown, and nothing
// outside the folder leaves through it (the gallery gets the look's card, made afresh).
TEST(LookbookFolder, APictureThatIsALinkIsNeitherShownNorCopiedToTheGallery) {
    GameProcess game;
    auto run = game.Run(kContest, WeddingContest());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    auto look = NewestLook(game);
    ASSERT_TRUE(look.is_object()) << run.output;
    fs::path picture = fs::path(game.DataDir()) / "LookbookPictures" / look["picture"].get<std::string>();
    TempFolder elsewhere("dressup-elsewhere");
    fs::rename(picture, elsewhere / "private.png");
    fs::create_symlink(elsewhere / "private.png", picture);
    const std::string secret = GameProcess::ReadPath(elsewhere / "private.png");

    DriverScript save;
    for (const char* line : {"frames 3", "tap LookCard0", "frames 2", "tap SaveLookBtn", "frames 2"}) save.Add(line);
    auto saved = game.Run({"--scene", "Lookbook"}, save.text);
    ASSERT_EQ(saved.exitCode, 0) << saved.output;
    EXPECT_NE(saved.output.find("is a link"), std::string::npos) << saved.output;
    fs::path gallery = fs::path(game.PicturesDir()) / "My Pictures";
    if (!fs::exists(gallery)) return;
    for (const auto& entry : fs::directory_iterator(gallery)) {
        EXPECT_NE(GameProcess::ReadPath(entry.path()), secret) << entry.path();
    }
}
