/*
 * Drives the engine by hand for tests: each starts from a reset engine, a fixed random seed and
 * its own data folder, then advances time through Frames or Seconds.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Random.h"
#include "support/TempFolder.h"

// A fresh engine (Engine::Reset gives it a new context) on the fixed 1/60 s clock, with its own data folder.
class EngineFixture : public ::testing::Test {
protected:
    static constexpr double kStep = 1.0 / 60.0;

    void SetUp() override {
        Log::SetQuiet(true);
        Log::ClearRecent();
        Engine::Reset();
        Random::InitState(1234);
        ASSERT_TRUE(dataDir_) << "cannot make a data folder";
        Application::SetPersistentDataPath(dataDir_.str());
        PlayerPrefs::Reload();
    }
    // Runs before dataDir_ is destroyed, so the engine is reset while its folder still exists.
    void TearDown() override { Engine::Reset(); }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) Engine::Instance().Frame(kStep);
    }
    // Adding 0.5 rounds to the nearest frame: 0.33 s is 19.8 frames and runs 20.
    void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }
    std::string DataDir() const { return dataDir_.str(); }

private:
    TempFolder dataDir_{"dressup-test"};
};
