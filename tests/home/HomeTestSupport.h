/*
 * Sets up the home menu for tests without the real scene: a fixture that replaces outside
 * services, and a hand-built room with the references the menu works on. A test constructs
 * MiniRoom, steps frames so that the menu starts and applies the stored keys, then reads the
 * result through the room's pointers and the Shown helpers.
 */
#pragma once
#include <string>
#include <vector>

#include "home/GameSlicing_MainMenu.h"
#include "platform/core/Engine.h"
#include "platform/io/Config.h"
#include "platform/services/Adverts.h"
#include "platform/services/ScriptedAdverts.h"
#include "platform/ui/Animator.h"
#include "state/GameManager.h"
#include "state/GameSlicing_SaveLoad.h"
#include "state/SaveData.h"
#include "support/EngineFixture.h"

// A fresh process for the home menu: no save loaded yet, scripted adverts and
// no promotion catalogue to fetch.
class HomeFixture : public EngineFixture {
protected:
    void Install() override {
        Adverts::SetInstance(std::make_unique<ScriptedAdverts>());
        Config::Override("promo.catalogueUrl", "");
    }

    // Counts the recent log lines that contain the fragment; a line holding it twice still counts
    // once.
    static int LogCount(const std::string& fragment) {
        int n = 0;
        for (auto& line : Log::Recent())
            if (line.find(fragment) != std::string::npos) ++n;
        return n;
    }
};

// The smallest room the menu can run: every reference it reads, nothing else.
struct MiniRoom {
    GameSlicing_MainMenu* menu = nullptr;
    GameObject* dirtyRoom = nullptr;
    GameObject* arrival = nullptr;
    GameObject* model = nullptr;
    GameObject* prompt = nullptr;
    GameObject* taskPanel = nullptr;
    GameObject* categoryPanel = nullptr;

    static constexpr int kDesigns = 3;
    // Differs from both places the menu moves the model to, so a model that was left alone can be
    // told from one that was placed.
    static constexpr Vec3 kModelStart{-800, -230, 0};

    MiniRoom() {
        // The menu component is added before the objects it refers to exist, so every reference is
        // filled in before EndBuild and before a test runs a frame.
        Engine::Instance().BeginBuild();
        GameObject* root = GameObject::Create("MainMenu");
        menu = root->AddComponent<GameSlicing_MainMenu>();
        MainMenu_UI& ui = menu->menu_UI;
        auto hidden = [&](const std::string& name) {
            GameObject* o = GameObject::Create(name, root);
            o->SetActive(false);
            return o;
        };
        dirtyRoom = GameObject::Create("dirtyRoom", root);
        dirtyRoom->AddComponent<Animator>()->SetEnabled(false);
        arrival = GameObject::Create("ModelandPrompt", root);
        arrival->AddComponent<Animator>();
        model = GameObject::Create("model", arrival);
        model->transform.localPosition = kModelStart;
        // Created ahead of Outfit to be the model's first child, the one expected to be hidden
        // after her arrival.
        prompt = GameObject::Create("Prompt", model);
        GameObject::Create("Outfit", model);
        ui.dirtyRoom = dirtyRoom;
        ui.ModelandPrompt = arrival;
        ui.model = model;
        ui.taskBtn = hidden("taskBtn");
        ui.newGameBtn = hidden("newGameBtn");
        ui.starSlot = hidden("starSlot");
        ui.starAnim = hidden("starAnim");
        ui.notEnoughStarsPanel = hidden("notEnoughStarsPanel");
        // Starts open, unlike the hidden panels, so that a test can see it close.
        taskPanel = GameObject::Create("TaskManager", root);
        ui.TaskManager = taskPanel;
        categoryPanel = hidden("BedPanel");
        GameObject* fill = GameObject::Create("fillBar", root);
        ui.fillBar = fill->AddComponent<Image>();
        ui.LoadingPanel = hidden("LoadingPanel");
        ui.uiPanel = GameObject::Create("uiPanel", root);
        // Seven categories with three designs each give 21 pictures. Their names repeat between
        // categories, so reach them through the arrays and not by name.
        for (auto member : Members())
            for (int i = 0; i < kDesigns; ++i) {
                GameObject* picture = hidden("Design" + std::to_string(i));
                (ui.*member).push_back(picture->AddComponent<Image>());
            }
        Engine::Instance().EndBuild();
    }

    // The picture arrays in the order of the room's categories.
    static std::vector<std::vector<Ref<Image>> MainMenu_UI::*> Members() {
        // A category missing from this list gets no pictures and is not counted by ShownCount.
        return {&MainMenu_UI::Beds,           &MainMenu_UI::Rugs,  &MainMenu_UI::Windows, &MainMenu_UI::Walls,
                &MainMenu_UI::Walldecoration, &MainMenu_UI::Sofas, &MainMenu_UI::Curtain};
    }
    // Returns the indices of the pictures switched on, in rising order; with only the third one on
    // it gives {2}, with none an empty list.
    std::vector<int> Shown(std::vector<Ref<Image>> MainMenu_UI::*member) const {
        std::vector<int> shown;
        auto& pictures = menu->menu_UI.*member;
        for (size_t i = 0; i < pictures.size(); ++i)
            if (pictures[i]->gameObject()->activeSelf()) shown.push_back(static_cast<int>(i));
        return shown;
    }
    int ShownCount() const {
        int n = 0;
        for (auto member : Members()) n += static_cast<int>(Shown(member).size());
        return n;
    }
};
