#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/io/AtomicFile.h"
#include "support/TempFolder.h"
#include "support/TextFiles.h"

namespace fs = std::filesystem;

using textfiles::ReadText;

namespace {
struct PlantedTemp {
    const char* name;
    // Plants something under the old fixed temporary name; `outside` is a file elsewhere.
    std::function<void(const std::string& temp, const std::string& outside)> plant;
};
void PrintTo(const PlantedTemp& p, std::ostream* os) { *os << p.name; }

const PlantedTemp kPlanted[] = {
    {"LinkToAFileElsewhere",
     [](const std::string& temp, const std::string& outside) {
         ASSERT_EQ(::symlink(outside.c_str(), temp.c_str()), 0);
     }},
    {"Directory", [](const std::string& temp, const std::string&) { fs::create_directory(temp); }},
    {"StaleFile", [](const std::string& temp, const std::string&) { std::ofstream(temp) << "{ half"; }},
};

class PlantedTemporary : public ::testing::TestWithParam<PlantedTemp> {
protected:
    void SetUp() override {
        ASSERT_TRUE(temp) << "cannot make a temporary folder";
        root = temp.str();
        fs::create_directory(root + "/data");
        fs::create_directory(root + "/elsewhere");
    }
    TempFolder temp{"dressup-atomic"};
    std::string root;
};
}  // namespace

// Whatever lies under a temporary file's name, a write goes to a new file of its
// own in the folder: it never follows a planted link and is never blocked.
TEST_P(PlantedTemporary, NeverRedirectsOrBlocksAWrite) {
    std::string path = root + "/data/SavedGame.json";
    std::string outside = root + "/elsewhere/victim";
    std::ofstream(outside) << "precious";
    GetParam().plant(path + ".tmp", outside);

    AtomicFile::Options options;
    options.syncToDisk = false;
    for (const char* text : {"first", "second"}) {
        AtomicFile::Result result = AtomicFile::Write(path, text, options);
        EXPECT_TRUE(result.ok) << result.error;
        EXPECT_EQ(ReadText(path), text);
    }
    EXPECT_EQ(ReadText(outside), "precious");
    EXPECT_FALSE(fs::is_symlink(path));
    // Nothing of the write itself is left behind.
    int entries = 0;
    for (const auto& entry : fs::directory_iterator(root + "/data")) entries += entry.path() != path + ".tmp";
    EXPECT_EQ(entries, 1);
}

INSTANTIATE_TEST_SUITE_P(Temp, PlantedTemporary, ::testing::ValuesIn(kPlanted),
                         [](const auto& info) { return std::string(info.param.name); });
