// The photo card, played through as a player does: the contest's photo saved to the
// gallery, the lookbook's Save of the same look, and Share on the desktop.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "e2e/ContestScript.h"
#include "platform/io/PngCodec.h"
#include "support/GameProcess.h"

namespace fs = std::filesystem;

namespace {
const std::vector<std::string> kContest = {"--scene", "IndianWeddingModeOne"};
const std::vector<std::string> kHome = {"--scene", "MyMainMenu", "--catalogue-url", "https://127.0.0.1:1/c.json"};

std::vector<fs::path> Pictures(const GameProcess& game) {
    std::vector<fs::path> found;
    fs::path album = fs::path(game.PicturesDir()) / "My Pictures";
    if (fs::is_directory(album))
        for (const auto& entry : fs::directory_iterator(album)) found.push_back(entry.path());
    std::sort(found.begin(), found.end());
    return found;
}

Pixels Decode(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    PngDecodeResult png = PngCodec::Decode(bytes);
    EXPECT_TRUE(png.ok) << path << ": " << png.error;
    return png.pixels;
}

const uint8_t* At(const Pixels& p, int x, int y) { return &p.rgba[(static_cast<size_t>(y) * p.width + x) * 4]; }

// Share of the rectangle's pixels that test true.
template <class Test>
double Share(const Pixels& p, int x0, int y0, int x1, int y1, Test test) {
    int hits = 0, all = 0;
    for (int y = y0; y < y1; y += 2)
        for (int x = x0; x < x1; x += 2, ++all) hits += test(At(p, x, y)) ? 1 : 0;
    return all ? static_cast<double>(hits) / all : 0;
}

// The wedding dress's deep red, which neither the floor nor the wall shows.
bool DressRed(const uint8_t* c) { return c[0] > 90 && c[0] < 200 && c[1] < 60 && c[2] < 90; }
// The frame's plum border.
bool Plum(const uint8_t* c) { return c[0] < 140 && c[1] < 60 && c[2] < 120 && c[0] > c[1]; }

// The picture is the card: portrait screen size, the frame's border round it, and the
// dress filling the lower window where a plain screenshot showed empty floor.
void ExpectTheCard(const Pixels& card, const std::string& what) {
    ASSERT_EQ(card.width, 1080) << what;
    ASSERT_EQ(card.height, 1920) << what;
    EXPECT_GT(Share(card, 30, 300, 44, 1500, Plum), 0.9) << what << ": the left border";
    EXPECT_GT(Share(card, 1036, 300, 1050, 1500, Plum), 0.9) << what << ": the right border";
    EXPECT_GT(Share(card, 380, 1000, 700, 1450, DressRed), 0.4) << what << ": the dress in the window";
}
}  // namespace

// Photo, Save, Submit, then the lookbook's Save of that look: both pictures in the
// album are the card, the same look in the same frame; the lookbook's adds the score.
TEST(PhotoCardEndToEnd, TheContestPhotoAndTheLookbookSaveAreTheSameCard) {
    DriverScript s;
    StyleTheWeddingLook(s);
    s.Add("tap CameraButton");
    s.Add("until-active SS_Panel 2");
    s.Add("tap SaveButton");
    s.Add("until-active previewPanel 2");
    s.Add("tap SubmitButton");
    s.Add("until-active levelComplete 30");
    GameProcess game;
    PlayScript(game, kContest, s);
    auto photos = Pictures(game);
    ASSERT_EQ(photos.size(), 1u);
    EXPECT_EQ(photos[0].filename().string().rfind("ScreenShot_", 0), 0u);

    DriverScript book;
    book.Add("tap LookbookBtn");
    book.Add("until-scene Lookbook 5");
    book.Add("frames 3");
    book.Add("tap LookCard0");
    book.Add("tap SaveLookBtn");
    PlayScript(game, kHome, book);
    auto all = Pictures(game);
    ASSERT_EQ(all.size(), 2u);
    fs::path saved = all[0] == photos[0] ? all[1] : all[0];
    EXPECT_EQ(saved.filename().string().rfind("Look_", 0), 0u);

    Pixels photo = Decode(photos[0]), card = Decode(saved);
    ExpectTheCard(photo, "the contest's photo");
    ExpectTheCard(card, "the lookbook's Save");
    // The window shows the same look in both; only the plate below differs (the score).
    auto near = [&](int x, int y) {
        const uint8_t *a = At(photo, x, y), *b = At(card, x, y);
        return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) < 60;
    };
    int same = 0, seen = 0;
    for (int y = 260; y < 1570; y += 4)
        for (int x = 70; x < 1010; x += 4, ++seen) same += near(x, y) ? 1 : 0;
    EXPECT_GT(static_cast<double>(same) / seen, 0.97);
}

// Share on the desktop, before any photo: the card is kept in the album, the album's
// folder is opened through the link opener (a stand-in here) and the text copied.
TEST(PhotoCardEndToEnd, DesktopShareKeepsTheCardOpensItsFolderAndCopiesTheText) {
    GameProcess game;
    const fs::path bin = fs::path(game.Dir()) / "bin", opened = fs::path(game.Dir()) / "opened";
    fs::create_directories(bin);
    std::ofstream(bin / "xdg-open") << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" << opened.string() << "'\n";
    fs::permissions(bin / "xdg-open", fs::perms::owner_all);
    const char* path = std::getenv("PATH");
    const std::string oldPath = path ? path : "";
    setenv("PATH", (bin.string() + ":" + oldPath).c_str(), 1);

    DriverScript s;
    StyleTheWeddingLook(s);
    s.Add("tap /IndianWeddingModeOne/previewPanel/ShareButton");
    s.Add("wait 0.5");
    auto result = PlayScript(game, kContest, s);
    setenv("PATH", oldPath.c_str(), 1);

    auto pictures = Pictures(game);
    ASSERT_EQ(pictures.size(), 1u) << result.output;
    ExpectTheCard(Decode(pictures[0]), "the shared picture");
    std::ifstream in(opened);
    std::string folder;
    std::getline(in, folder);
    EXPECT_EQ(fs::path(folder), pictures[0].parent_path());
    EXPECT_NE(result.output.find("share: \"Game Link\" copied to the clipboard"), std::string::npos) << result.output;
}
