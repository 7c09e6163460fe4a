#pragma once
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/services/Adverts.h"
#include "state/GameManager.h"
#include "state/GameSlicing_SaveLoad.h"
#include "state/SaveData.h"
#include "support/EngineFixture.h"

// A fresh engine, save record and session for every level test.
class LevelsFixture : public EngineFixture {
protected:
    void Install() override {
        GameManager::Instance().Initialized = true;  // the fresh record is the loaded one
    }
};
