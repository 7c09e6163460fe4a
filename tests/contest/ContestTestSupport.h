/*
 * Provides what the contest tests share: access to the controller's private counters and a fixture
 * that replaces the outside services with scripted ones and builds a small scene for a given mode.
 * Install runs first, then a test calls BuildScene, changes whatever it needs, lets frames run
 * with StartAndSetUp and acts through Pick. Because nothing is gathered until frames run, fields
 * can still be changed between BuildScene and StartAndSetUp. The scripted services are handed over
 * to their singletons, and the fixture keeps plain pointers for steering them.
 */
#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "contest/ContestModeController.h"
#include "contest/ItemInfo.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/services/Adverts.h"
#include "platform/services/Gallery.h"
#include "platform/services/ScriptedAdverts.h"
#include "platform/services/ShareSheet.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Shine.h"
#include "platform/ui/Text.h"
#include "state/GameManager.h"
#include "state/GameSlicing_SaveLoad.h"
#include "state/SaveData.h"
#include "support/EngineFixture.h"

// Reads the controller's private state (declared a friend).
struct ContestProbe {
    using C = ContestModeController;
    // The accessors return references to the live fields, so a test can set a score or rank as
    // well as read it.
    static int& readyCount(C& c) { return c.readyCount; }
    static int& selectedItem(C& c) { return c.selectedItem; }
    static int& selectedIndex(C& c) { return c.selectedIndex; }
    static int& playerScore(C& c) { return c.playerScore; }
    static int& opponentScore(C& c) { return c.opponentScore; }
    static int& longDressRank(C& c) { return c.longDressRank; }
    static int& lipsRank(C& c) { return c.lipsRank; }
    static int& earringsRank(C& c) { return c.earringsRank; }
    static int& necklaceRank(C& c) { return c.necklaceRank; }
    static int& hairsRank(C& c) { return c.hairsRank; }
    static int& dressingPoints(C& c) { return c.OP_DressingPoints; }
    static int& makeupPoints(C& c) { return c.OP_MakeupPoints; }
    static int& jewelleryPoints(C& c) { return c.OP_JewellertPoints; }
    static int& playerStarCount(C& c) { return c.playerStarCount; }
    static int& opponentStarCount(C& c) { return c.opponentStarCount; }
    static bool& isTimeRunning(C& c) { return c.IsTimeRunning; }
    static SpritePtr& photo(C& c) { return c._Taxture; }
};

// The lock kind of a test item, as a scene would set it.
enum class TestLock { Open, Coins, Video, Reward, NoKind };

// A small contest scene made by hand: every category of the mode gets a
// scroller with the given items, a player layer with a shine and sprites; the
// opponent has no layers unless asked, so the judgement draws only its three
// group numbers.
class ContestFixture : public EngineFixture {
protected:
    void Install() override {
        // The save file is still written with this off, as SaveFileExists and the reload in the
        // selection tests depend on it.
        GameSlicing_SaveLoad::SetSyncToDisk(false);
        GameManager::Instance().Initialized = true;  // no file until the contest writes one
        auto ads = std::make_unique<ScriptedAdverts>();
        // The pointer is taken before the move, which leaves ads empty. Ownership passes to the
        // service, so the pointer is good only as long as that instance stays installed.
        adverts = ads.get();
        Adverts::SetInstance(std::move(ads));
        auto gallery = std::make_unique<ScriptedGallery>();
        // The local variable hides the member of the same name, hence the this.
        this->gallery = gallery.get();
        Gallery::SetInstance(std::move(gallery));
        auto share = std::make_unique<ScriptedShareSheet>();
        shareSheet = share.get();
        ShareSheet::SetInstance(std::move(share));
        // Delivers pending advert answers as frames run. Without it a requested video would never
        // report back, and the tests that wait with Frames would see no result.
        Engine::Instance().AddFramePump([] { Adverts::Pump(); });
    }

    // The list of locks is applied to each category of the mode, so {Open, Coins} gives hair,
    // crown and the rest an open item 0 and a coin item 1. The controller returned belongs to the
    // scene, and a test must not delete it.
    template <class Mode>
    Mode* BuildScene(const std::vector<TestLock>& items = {TestLock::Open, TestLock::Open},
                     bool opponentLayers = false) {
        GameObject* root = GameObject::Create("ContestRoot");
        auto* c = root->AddComponent<Mode>();
        ContestModeUI& ui = c->uIElements;
        // Both holders start inactive, so neither figure is on stage until the contest shows it or
        // a test switches the holder on.
        GameObject* playerHolder = node("PlayerHolder", root, false);
        ui.PlayerCharacter = node("PlayerCharacter", playerHolder);
        GameObject* opponentHolder = node("OpponentHolder", root, false);
        ui.OpponentCharacter = node("OpponentCharacter", opponentHolder);
        ui.AllScrollers = node("AllScrollers", root, false);
        ui.coinSlot = node("coinSlot", root, false);
        ui.videoSlot = node("videoSlot", root, false);
        ui.totalCoins = text("totalCoins", ui.coinSlot.get());
        ui.rewardCoins = text("rewardCoins", root);
        for (const auto& row : Mode::Config().categories) {
            const CategoryNames& n = NamesOf(row.category);
            GameObject* scroller = node(n.scroller, ui.AllScrollers.get());
            ui.categories[row.category].scroller = scroller;
            ui.categories[row.category].openFrame = node("Selected", node(std::string(n.name) + "Button", root), false);
            // The layer starts hidden and its shine disabled, so a shine found enabled later was
            // started by wearing something.
            auto* layer = node(n.player, ui.PlayerCharacter.get(), false)->AddComponent<Image>();
            layer->gameObject()->AddComponent<Shine>()->SetEnabled(false);
            ui.categories[row.category].player = layer;
            if (opponentLayers)
                ui.categories[row.category].opponent =
                    node(n.opponent, ui.OpponentCharacter.get(), false)->AddComponent<Image>();
            // Names count from 1 while items are addressed from 0, so Item(c, Category::Hair, 0)
            // is the object HairItem1.
            int k = 0;
            for (TestLock lock : items) {
                std::string name = std::string(n.name) + "Item" + std::to_string(++k);
                GameObject* button = node(name, scroller);
                auto* info = button->AddComponent<ItemInfo>();
                info->itemBtn = button->AddComponent<Button>();
                info->itemIcon = node("Icon", button)->AddComponent<Image>();
                info->videoBtn = node("videoBtn", button, false);
                info->coinSlot = node("coinSlot", button, false);
                info->unlockCoins = text("unlockCoins", info->coinSlot.get());
                info->selectedFrame = node("Selected", button, false);
                // A NoKind item gets no reward slot, so those two fields stay unset and the
                // controller has to cope with that.
                if (lock != TestLock::NoKind) {
                    info->RewardedSlot = node("RewardedSlot", button, false);
                    info->RewardedCoins = text("RewardedCoins", info->RewardedSlot.get());
                }
                // NoKind ends up locked with the three unlock flags false, whereas Coins, Video
                // and Reward each set exactly one.
                info->isLocked = lock != TestLock::Open;
                info->coinsUnlock = lock == TestLock::Coins;
                info->videoUnlock = lock == TestLock::Video;
                info->RewardedUnlock = lock == TestLock::Reward;
                // Price and reward are filled in whatever the lock kind, and the tests rely on
                // these values: 500 buys an item, 499 does not, and a reward adds 250.
                info->requiredCoins = 500;
                info->rewardedCoins = 250;
                // Pushed once per item in the same order, so Sprites(cat)[i] is the picture of
                // item i. Tests identify the worn item by it.
                c->Sprites(row.category).push_back(Sprite::Solid(name, 10, 10, Color(1, 0, 0)));
            }
        }
        GameObject* area = node("JudgingArea", root, false);
        ui.judgesPanel = node("judgesPanel", node("JudgesHolder", area));
        ui.playerPoints = text("playerPoints", area);
        ui.opponentPoints = text("opponentPoints", area);
        ui.playerScore = text("playerScore", area);
        ui.opponentScore = text("opponentScore", area);
        // Three stars a side, hidden until the judgement awards them.
        for (int i = 0; i < 3; ++i) {
            ui.playerStars.emplace_back(node("playerStar" + std::to_string(i), area, false));
            ui.opponentStars.emplace_back(node("opponentStar" + std::to_string(i), area, false));
        }
        ui.characterParent = node("characterParent", root);
        ui.trophyPanel = node("trophyPanel", root, false);
        ui.levelComplete = node("levelComplete", root, false);
        ui.StartPanel = node("StartPanel", root);
        // The message panels start hidden, so a test that finds one active knows that the contest
        // opened it.
        ui.previewPanel = node("previewPanel", root, false);
        ui.notReadyPanel = node("notReadyPanel", root, false);
        ui.notEnoughPanel = node("notEnoughPanel", root, false);
        ui.notAvailablePanel = node("notAvailablePanel", root, false);
        ui.SS_Panel = node("SS_Panel", root, false);
        ui.screenShotImg = node("screenShotImg", node("PhotoFrame", ui.SS_Panel.get()))->AddComponent<Image>();
        ui.loadingPanel = node("loadingPanel", root, false);
        ui.fillbar = node("fillbar", ui.loadingPanel.get())->AddComponent<Image>();
        ui.WaitImage = node("WaitImage", root, false)->AddComponent<Image>();
        ui.Timetxt = text("Timetxt", ui.WaitImage->gameObject());
        ui.opponentAvatar_2 = node("opponentAvatar_2", root)->AddComponent<Image>();
        return c;
    }

    // The active flag is the object's own. A scroller can therefore report activeSelf as true
    // under the hidden AllScrollers, which lets tests check it without playing the entrance.
    static GameObject* node(const std::string& name, GameObject* parent, bool active = true) {
        GameObject* o = GameObject::Create(name, parent);
        o->SetActive(active);
        return o;
    }
    static Text* text(const std::string& name, GameObject* parent) { return node(name, parent)->AddComponent<Text>(); }

    // Runs the start step and the whole wardrobe set-up.
    void StartAndSetUp() { Seconds(3.3); }

    // The index counts from 0, and at throws when the item is missing, so a wrong index ends the
    // test instead of reading past the list. The items are there only after the set-up has
    // gathered them.
    static ItemInfo* Item(ContestModeController* c, Category cat, int i) { return c->Items(cat).at(i).get(); }
    // Picks item i of the category as the player does: category button, then item button.
    void Pick(ContestModeController* c, Category cat, int i) {
        // The category must be one the mode has, because the row found is used straight away. The
        // press counts as one styling action and wearing the item as another, so a successful pick
        // adds two.
        c->Indian_Game_SelectCategory(c->config().Find(cat)->button);
        Item(c, cat, i)->itemBtn->Click();
    }
    bool SaveFileExists() const { return std::filesystem::exists(GameSlicing_SaveLoad::FilePath()); }

    // These stay null until Install has run. They do not own the services, and tests use them to
    // script answers before the action that asks for one.
    ScriptedAdverts* adverts = nullptr;
    ScriptedGallery* gallery = nullptr;
    ScriptedShareSheet* shareSheet = nullptr;
};
