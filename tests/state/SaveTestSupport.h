#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/io/Application.h"
#include "platform/io/AtomicFile.h"
#include "state/GameManager.h"
#include "state/GameSlicing_SaveLoad.h"
#include "state/SaveData.h"
#include "support/TempFolder.h"
#include "support/TextFiles.h"

namespace savetest {
using textfiles::ReadText;
using textfiles::WriteText;

inline std::string GoldenDefault() {
    return ReadText(std::string(DRESSUP_TESTS_DIR) + "/state/golden/default_save.json");
}

// Each test gets its own data folder, a fresh record and session, and a quiet log.
class SaveFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(temp) << "cannot make a data folder";
        folder = temp.str();
        Application::SetPersistentDataPath(folder);
        Engine::Reset();
        // Durability against power loss is not what these tests look at.
        GameSlicing_SaveLoad::SetSyncToDisk(false);
        AtomicFile::SetWriteFaultHook(nullptr);
        Log::SetQuiet(true);
        Log::ClearRecent();
    }

    void TearDown() override {
        AtomicFile::SetWriteFaultHook(nullptr);
        Engine::Reset();
    }

    // A new start of the game on the same folder: a fresh engine with no record in memory.
    void NewStart() {
        Engine::Reset();
        GameSlicing_SaveLoad::SetSyncToDisk(false);
    }

    std::string SavePath() const { return GameSlicing_SaveLoad::FilePath(); }

    // Files in the data folder whose names start with the prefix.
    std::vector<std::string> FilesStartingWith(const std::string& prefix) const {
        return textfiles::FilesStartingWith(folder, prefix);
    }

    TempFolder temp{"dressup-state"};
    std::string folder;
};
}  // namespace savetest
