#include "platform/backends/sdl/SdlAssetSource.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/io/Assets.h"
#include "platform/io/Config.h"
#include "support/TempFolder.h"
#include "support/TextFiles.h"

namespace {
// An app package: files that are nowhere on the file system.
struct PackageSource : AssetSource {
    std::map<std::string, std::string> files;
    std::optional<std::string> Read(const std::string& path, size_t, std::string* error) override {
        auto found = files.find(path);
        if (found != files.end()) return found->second;
        *error = "missing";
        return std::nullopt;
    }
    bool Exists(const std::string& path) override { return files.count(path) > 0; }
};

class SdlAssetSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(temp);
        Log::SetQuiet(true);
        Engine::Reset();
        shipped = Assets::Root();
    }
    void TearDown() override {
        Assets::SetSource(nullptr);
        Assets::SetRoot(shipped);
        Engine::Reset();
        Log::SetQuiet(false);
    }
    std::string Path(const char* name) const { return (temp.path() / name).string(); }

    TempFolder temp{"dressup-assets"};
    std::string shipped;
};
}  // namespace

// What the file system has is read whole up to the cap; what it has instead of a file is refused
// before anything is opened, so a pipe never holds the game up.
TEST_F(SdlAssetSourceTest, ReadsWholeFilesUpToTheCapAndRefusesWhatIsNotAFile) {
    textfiles::WriteText(Path("small.json"), "{\"a\": 1}");
    textfiles::WriteText(Path("big.json"), std::string(70 * 1024, 'x'));
    std::filesystem::create_directory(Path("folder"));
    ASSERT_EQ(::mkfifo(Path("pipe").c_str(), 0600), 0);
    struct Case {
        const char* name;
        size_t cap;
        std::optional<std::string> text;
        std::string error;
        bool exists;
    };
    const Case cases[] = {
        {"small.json", 1024, "{\"a\": 1}", "", true},
        {"big.json", 70 * 1024, std::string(70 * 1024, 'x'), "", true},
        {"big.json", 70 * 1024 - 1, std::nullopt, "larger than", true},
        {"gone.json", 1024, std::nullopt, "missing", false},
        {"folder", 1024, std::nullopt, "not a regular file", true},
        {"pipe", 1024, std::nullopt, "not a regular file", true},
    };
    SdlAssetSource source;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " cap " + std::to_string(c.cap));
        std::string error;
        EXPECT_EQ(source.Read(Path(c.name), c.cap, &error), c.text);
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        EXPECT_EQ(source.Exists(Path(c.name)), c.exists);
    }
}

// Every asset the game reads comes through the source it was given: a package with the game's
// files and no folder on disk serves the settings, and the shipped folder reads alike through SDL.
TEST_F(SdlAssetSourceTest, TheGameReadsItsAssetsThroughTheSourceItWasGiven) {
    auto package = std::make_unique<PackageSource>();
    package->files["/package/config.json"] = R"({"links": {"storePage": "https://example.invalid/store"}})";
    Assets::SetSource(std::move(package));
    Assets::SetRoot("/package");
    EXPECT_TRUE(Assets::Exists("config.json"));
    EXPECT_FALSE(Assets::Exists("modes/IndianWeddingModeOne.json"));
    EXPECT_EQ(Config::Get("links.storePage"), "https://example.invalid/store");

    Assets::SetRoot(shipped);
    Assets::SetSource(std::make_unique<SdlAssetSource>());
    std::optional<std::string> throughSdl = Assets::ReadText("config.json");
    Assets::SetSource(nullptr);
    EXPECT_TRUE(throughSdl.has_value());
    EXPECT_EQ(throughSdl, Assets::ReadText("config.json"));
}
