/*
 * Gives the menu tests a common base: it installs scripted adverts and a recording link opener,
 * and offers helpers that look up objects by path to press buttons or read what is shown. Reloaded
 * reads the save file into a separate record, so a test can compare what was saved with the live
 * one.
 */
#pragma once
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/SceneManager.h"
#include "platform/io/Application.h"
#include "platform/services/Adverts.h"
#include "platform/services/Audio.h"
#include "platform/services/ScriptedAdverts.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/GameManager.h"
#include "state/GameSlicing_SaveLoad.h"
#include "state/SaveData.h"
#include "state/SaveDataJson.h"
#include "support/EngineFixture.h"

// A fresh engine, save record, session and scripted adverts for each test; links
// are recorded instead of opened.
class FrontendFixture : public EngineFixture {
protected:
    void Install() override {
        GameSlicing_SaveLoad::SetSyncToDisk(false);
        auto scripted = std::make_unique<ScriptedAdverts>();
        // The raw pointer is taken before the move, since the unique_ptr is empty afterwards.
        // Adverts owns the object; ads just lets a test script it, and must not be used once
        // another instance is set.
        ads = scripted.get();
        Adverts::SetInstance(std::move(scripted));
        // Adverts are pumped with the frames, so a test has to run frames after a tap before it
        // looks for the reward.
        Engine::Instance().AddFramePump([] { Adverts::Pump(); });
        Application::SetLinkOpener([this](const std::string& url) {
            openedLinks.push_back(url);
            return true;
        });
    }

    // A missing path fails the test with the engine's own message but still returns null, so
    // callers must check the result.
    GameObject* Find(const std::string& path) {
        std::string error;
        GameObject* o = Engine::Instance().FindPath(path, &error);
        EXPECT_NE(o, nullptr) << error;
        return o;
    }
    // Clicks the button directly, not through Input, and therefore checks itself that the object
    // is visible. A failed ASSERT leaves Tap alone; the calling test runs on.
    void Tap(const std::string& path) {
        GameObject* o = Find(path);
        ASSERT_NE(o, nullptr);
        Button* b = o->GetComponent<Button>();
        ASSERT_NE(b, nullptr) << path << " has no button";
        ASSERT_TRUE(o->activeInHierarchy()) << path << " is hidden";
        b->Click();
    }
    bool Active(const std::string& path) {
        GameObject* o = Find(path);
        return o && o->activeInHierarchy();
    }
    std::string TextOf(const std::string& path) {
        GameObject* o = Find(path);
        Text* t = o ? o->GetComponent<Text>() : nullptr;
        return t ? t->text : "";
    }
    // -1 lies outside the 0 to 1 of a fill, so a missing image cannot pass for an empty bar.
    float FillOf(const std::string& path) {
        GameObject* o = Find(path);
        Image* i = o ? o->GetComponent<Image>() : nullptr;
        return i ? i->fillAmount : -1;
    }
    // The record as the file holds it, read beside the live one.
    SaveData Reloaded() {
        SaveData fromFile;
        std::ifstream in(GameSlicing_SaveLoad::FilePath(), std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Applied to a fresh record, so the live one stays untouched. If parsing fails, the test
        // fails and the caller gets the default values.
        if (auto parsed = SaveDataJson::Parse(text)) SaveDataJson::Apply(*parsed, fromFile);
        else ADD_FAILURE() << "the save file does not parse";
        return fromFile;
    }
    bool SaveFileExists() { return std::filesystem::exists(GameSlicing_SaveLoad::FilePath()); }

    ScriptedAdverts* ads = nullptr;
    std::vector<std::string> openedLinks;
};
