#pragma once
#include "platform/SceneManager.h"
#include "platform/Time.h"
#include "platform/services/Adverts.h"
#include "state/GameManager.h"
#include "state/GameSlicing_SaveLoad.h"
#include "state/SaveData.h"
#include "support/EngineFixture.h"

// A fresh engine, save record and session for every level test.
class LevelsFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        GameSlicing_SaveLoad::ForgetFilePathForTests();
        SaveData::Instance().ResetToDefaults();
        GameManager::Instance() = GameManager{};
        GameManager::Instance().Initialized = true;  // the record above is the loaded one
        SceneManager::Reset();
        Time::SetTimeScale(1);
    }
    void TearDown() override {
        Adverts::SetInstance(nullptr);
        EngineFixture::TearDown();
        GameManager::Instance() = GameManager{};
        SaveData::Instance().ResetToDefaults();
        GameSlicing_SaveLoad::ForgetFilePathForTests();
    }
};
