/*
 * Saves pictures through the desktop gallery into a temporary folder and checks where the files
 * land, what they contain and which requests are refused. Each fixture test points the gallery at
 * its own Pictures folder, so the real one is not touched. Saved files are read back as raw bytes
 * or decoded again, and the tree is listed to find strays. The last test uses a scripted gallery,
 * which remembers the latest save and can be told to fail.
 */
#include "platform/core/Engine.h"
#include "platform/services/DesktopGallery.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/core/Log.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace {
std::vector<uint8_t> ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}
}  // namespace

class GalleryTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(temp) << "cannot make a folder";
        root = temp.path();
        pictures = root / "Pictures";
        // The reset has to come before the override, because it also clears the pictures folder,
        // as the fallback test relies on.
        Engine::Reset();
        DesktopGallery::SetPicturesDirOverride(pictures.string());
        Log::SetQuiet(true);
        // Two by two pixels at four bytes each make the 16 bytes that the encoder expects for this
        // size.
        Pixels px{2, 2, std::vector<uint8_t>(16, 200)};
        PngEncodeResult encoded = PngCodec::Encode(px);
        ASSERT_TRUE(encoded.ok);
        png = encoded.bytes;
    }
    void TearDown() override {
        Engine::Reset();
        Log::SetQuiet(false);
    }

    // Every regular file under the temporary root, relative to it.
    std::vector<std::string> Files() const {
        std::vector<std::string> out;
        for (auto& e : fs::recursive_directory_iterator(root))
            if (e.is_regular_file()) out.push_back(fs::relative(e.path(), root).string());
        // Directory iteration has no fixed order, so sorting keeps the result the same from run to
        // run.
        std::sort(out.begin(), out.end());
        return out;
    }

    TempFolder temp{"dressup-gallery"};
    fs::path root, pictures;
    std::vector<uint8_t> png;
    DesktopGallery gallery;
};

TEST_F(GalleryTest, SavesIntoTheAlbumAndNeverOverwrites) {
    GallerySaveResult first = gallery.SavePng(png, "My Pictures", "ScreenShot_2024-03-05_14-07-09.png");
    ASSERT_TRUE(first.ok) << first.error;
    EXPECT_EQ(fs::path(first.path), pictures / "My Pictures" / "ScreenShot_2024-03-05_14-07-09.png");
    EXPECT_EQ(ReadFile(first.path), png);

    // A different picture under the same name makes an overwrite visible: the first file would no
    // longer equal png.
    Pixels other{1, 1, {1, 2, 3, 4}};
    GallerySaveResult second = gallery.SavePixels(other, "My Pictures", "ScreenShot_2024-03-05_14-07-09.png");
    ASSERT_TRUE(second.ok) << second.error;
    EXPECT_EQ(fs::path(second.path), pictures / "My Pictures" / "ScreenShot_2024-03-05_14-07-09 (2).png");
    EXPECT_EQ(ReadFile(first.path), png);  // the first picture is untouched

    // The number goes before the extension and counts up past names already taken, so the third
    // save gets (3) and not a second (2).
    GallerySaveResult third = gallery.SavePng(png, "My Pictures", "ScreenShot_2024-03-05_14-07-09.png");
    ASSERT_TRUE(third.ok);
    EXPECT_EQ(fs::path(third.path).filename(), "ScreenShot_2024-03-05_14-07-09 (3).png");
    PngDecodeResult back = PngCodec::Decode(ReadFile(second.path));
    ASSERT_TRUE(back.ok);
    EXPECT_EQ(back.pixels.rgba, other.rgba);
}

TEST_F(GalleryTest, NamesCannotEscapeTheAlbum) {
    struct Case {
        std::string album, name;
    };
    // Each pair puts parent steps, an absolute path, backslashes or a control character into the
    // album or the file name. A save may be refused or go ahead under a changed name; what matters
    // is where the file ends up.
    const std::vector<Case> cases = {
        {"../../outside", "a.png"}, {"My Pictures", "../../outside.png"},
        {"/tmp", "b.png"},          {"My Pictures", "/etc/c.png"},
        {"a\\..\\b", "d\n.png"},    {"..", "e.png"},
    };
    for (const Case& c : cases) {
        GallerySaveResult r = gallery.SavePng(png, c.album, c.name);
        if (r.ok) {
            // Resolving both paths first removes dot steps and links, so the comparison is between
            // real locations and not spellings.
            const fs::path p = fs::weakly_canonical(r.path);
            const fs::path base = fs::weakly_canonical(pictures);
            // Exactly two levels below Pictures: album folder, then file.
            EXPECT_EQ(p.parent_path().parent_path(), base) << c.album << " | " << c.name;
        }
    }
    // Looks at the files themselves, whatever the results claimed. Searching backwards from
    // position 0 can match just at the start, so 0 means the path begins with Pictures/.
    for (const std::string& f : Files()) EXPECT_EQ(f.rfind("Pictures/", 0), 0u) << f;

    // These names have nothing usable left, or at 300 characters exceed the 255 bytes common file
    // systems allow. Each is tried as album and as file name, with a good partner, so the bad half
    // must cause the refusal.
    for (const std::string& bad : std::vector<std::string>{"", ".", "..", "...", std::string(300, 'x')}) {
        EXPECT_FALSE(gallery.SavePng(png, bad, "ok.png").ok) << bad;
        EXPECT_FALSE(gallery.SavePng(png, "ok", bad).ok) << bad;
    }
}

TEST_F(GalleryTest, RefusesWhatIsNotAPng) {
    const std::vector<uint8_t> text = {'h', 'e', 'l', 'l', 'o'};
    GallerySaveResult r = gallery.SavePng(text, "My Pictures", "x.png");
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.error.empty());
    // The refusal must come before anything is written: not even an empty or partial file may
    // remain.
    EXPECT_TRUE(Files().empty());
}

TEST_F(GalleryTest, PicturesFolderFallsBackToHomePictures) {
    Engine::Reset();  // no folder given on the command line
    const char* oldHome = getenv("HOME");
    // Copied because the pointer from getenv may no longer be valid once setenv changes the
    // variable.
    const std::string saved = oldHome ? oldHome : "";
    const char* oldConfig = getenv("XDG_CONFIG_HOME");
    const std::string savedConfig = oldConfig ? oldConfig : "";
    // No user-dirs file under this home: the desktop answers with the home itself.
    setenv("HOME", root.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
    const std::string dir = DesktopGallery::PicturesDir();
    // The environment belongs to the whole process, so it is put back before the check. A variable
    // that was unset is removed again, since an empty HOME is not the same as none.
    if (oldHome) setenv("HOME", saved.c_str(), 1);
    else unsetenv("HOME");
    if (oldConfig) setenv("XDG_CONFIG_HOME", savedConfig.c_str(), 1);
    else unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(fs::path(dir), root / "Pictures");
}

TEST(ScriptedGallery, RecordsTheSave) {
    ScriptedGallery g;
    Pixels px{1, 1, {9, 9, 9, 9}};
    EXPECT_TRUE(g.SavePixels(px, "My Pictures", "a.png").ok);
    EXPECT_EQ(g.saveCount(), 1);
    EXPECT_EQ(g.lastAlbum(), "My Pictures");
    EXPECT_EQ(g.lastFileName(), "a.png");
    // The gallery was handed pixels, so a decodable lastPng shows that they went through the
    // encoder on the way.
    EXPECT_TRUE(PngCodec::Decode(g.lastPng()).ok);
    g.SetFailure("permission refused");
    EXPECT_FALSE(g.SavePixels(px, "My Pictures", "b.png").ok);
}
