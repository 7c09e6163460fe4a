// The tests' temporary folders go away with everything in them, whatever the test did.
#include <sys/stat.h>

#include <fstream>

#include "support/EngineFixture.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

TEST(TempFolderTest, IsFreshAndGoesWithEverythingInIt) {
    fs::path kept;
    {
        TempFolder folder("dressup-test");
        ASSERT_TRUE(folder);
        kept = folder.path();
        EXPECT_EQ(kept.parent_path(), fs::temp_directory_path());
        EXPECT_TRUE(fs::is_empty(kept));
        EXPECT_NE(TempFolder("dressup-test").path(), kept);
        // A test of a read-only folder leaves it read-only.
        fs::create_directories(kept / "locked" / "deep");
        std::ofstream(kept / "locked" / "deep" / "file") << "x";
        ::chmod((kept / "locked" / "deep").c_str(), 0500);
        ::chmod((kept / "locked").c_str(), 0);
    }
    EXPECT_FALSE(fs::exists(kept));
}

// A parameterised test's name holds slashes; its data folder is still one folder.
class EngineFolderTest : public EngineFixture, public ::testing::WithParamInterface<int> {};

TEST_P(EngineFolderTest, DataFolderIsOneFolderInTheTemporaryFolder) {
    EXPECT_EQ(fs::path(DataDir()).parent_path(), fs::temp_directory_path());
}

INSTANTIATE_TEST_SUITE_P(Cases, EngineFolderTest, ::testing::Values(1));
