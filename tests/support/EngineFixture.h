#pragma once
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/io/Application.h"
#include "support/TempFolder.h"

// A fresh engine (Engine::Reset gives it a new context, records and services included) on the
// fixed 1/60 s clock, with its own data folder.
class EngineFixture : public ::testing::Test {
protected:
    static constexpr double kStep = 1.0 / 60.0;

    void SetUp() override {
        Log::SetQuiet(true);
        Log::ClearRecent();
        ASSERT_TRUE(dataDir_) << "cannot make a data folder";
        Application::SetPersistentDataPath(dataDir_.str());
        Restart();
    }
    void TearDown() override { Engine::Reset(); }

    // A fresh engine as a new start has it, with what the fixture installs on it.
    void Restart() {
        Engine::Reset();
        Random::InitState(1234);
        Install();
    }
    // The fakes and settings a fixture gives every fresh engine.
    virtual void Install() {}

    void Frames(int n) {
        for (int i = 0; i < n; ++i) Engine::Instance().Frame(kStep);
    }
    // Adding 0.5 rounds to the nearest frame: 0.33 s is 19.8 frames and runs 20.
    void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }
    std::string DataDir() const { return dataDir_.str(); }

private:
    TempFolder dataDir_{"dressup-test"};
};
