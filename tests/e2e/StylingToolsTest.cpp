// Surprise me, undo and the left-handed layout, played through the driver.
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "e2e/ContestScript.h"
#include "support/GameProcess.h"

namespace {
// The tests here build a list of driver commands first and run it afterwards. Add hands back the
// index of a command's reply, so a reading is noted while the script is written and looked up in
// replies once PlayScript has returned. Each reply holds the state at its own place in the script,
// which is why a get has to stand between the taps whose effects it tells apart.
const std::vector<std::string> kWedding = {"--scene", "IndianWeddingModeOne"};
const char* kLayers[] = {"PlayerLongDress", "PlayerHair", "PlayerLips", "PlayerEarrings", "PlayerShoes"};

// Comes before any command that needs the contest running: the 3.2 second wait puts those commands
// after the start has been tapped and given time to take effect.
void StartStyling(DriverScript& s) {
    s.Add("tap-op Indian_Game_StartPlaying");
    s.Add("wait 3.2");
}
}  // namespace

// Undo at the first look does nothing; a surprise dresses the model (the same
// look for the same seed) and is enough for the preview; undo takes it back.
TEST(StylingToolsEndToEnd, SurpriseDressesTheModelAndUndoTakesItBack) {
    DriverScript s;
    StartStyling(s);
    size_t undoAtStart = s.Add("get UndoButton");
    // Called directly rather than tapped, because the button is expected not to be interactable
    // yet. This way undo itself runs with nothing to take back.
    s.Add("call /IndianWeddingModeOne Indian_Game_Undo");
    size_t stillBare = s.Add("get PlayerLongDress");
    s.Add("tap SurpriseButton");
    // Filled in the order of kLayers, as undone is below, so the same i means the same layer in
    // worn, undone and kLayers.
    std::vector<size_t> worn;
    for (const char* layer : kLayers) worn.push_back(s.Add(std::string("get ") + layer));
    size_t undoAfter = s.Add("get UndoButton");
    // One tap has to clear all five layers, so a surprise must count as a single undo step and not
    // as one step for each item it put on.
    s.Add("tap UndoButton");
    std::vector<size_t> undone;
    for (const char* layer : kLayers) undone.push_back(s.Add(std::string("get ") + layer));
    // Sixteen actions by now: the look may go to the preview.
    s.Add("tap PreviewButton");
    // The undo has just bared the layers, so the preview opening here also shows that undoing a
    // surprise does not make the look unready again.
    size_t preview = s.Add("until-active previewPanel 2");

    GameProcess game;
    auto first = PlayScript(game, kWedding, s);
    EXPECT_FALSE(first.replies[undoAtStart]["interactable"].get<bool>());
    EXPECT_FALSE(first.replies[stillBare]["activeSelf"].get<bool>());
    for (size_t i = 0; i < worn.size(); ++i) {
        SCOPED_TRACE(kLayers[i]);
        EXPECT_TRUE(first.replies[worn[i]]["activeSelf"].get<bool>());
        EXPECT_FALSE(first.replies[undone[i]]["activeSelf"].get<bool>());
    }
    EXPECT_TRUE(first.replies[undoAfter]["interactable"].get<bool>());
    EXPECT_TRUE(first.replies[preview]["ok"].get<bool>());

    // The same script runs again in a second GameProcess, so the indices noted above fit both sets
    // of replies and the sprites can be compared layer by layer.
    GameProcess again;
    auto second = PlayScript(again, kWedding, s);
    for (size_t i = 0; i < worn.size(); ++i)
        EXPECT_EQ(first.replies[worn[i]]["sprite"], second.replies[worn[i]]["sprite"]) << kLayers[i];
}

// With every item of the mode locked a surprise wears nothing, opens nothing,
// counts nothing and says so.
TEST(StylingToolsEndToEnd, SurpriseWithEveryItemLockedSaysSoAndChangesNothing) {
    GameProcess game;
    nlohmann::ordered_json locks;
    // These are the lock lists of the save record, with the LongDress category kept under
    // DressLock. Forty true entries lock a category of up to forty items completely.
    for (const char* list : {"FlowersLock", "MathPattiLock", "DressLock", "EarringsLock", "EyesLock", "HairLock",
                             "LipsLock", "NecklaceLock", "BanglesLock", "BindiLock", "NoseRingLock", "MangalSutarLock",
                             "DupattaLock", "BagsLock", "ShoesLock"})
        locks[list] = std::vector<bool>(40, true);
    nlohmann::ordered_json save;
    // A balance above zero, so that a surprise that paid for an item would show up as a changed
    // number at the end.
    save["Coins"] = 300;
    save["IndianWeddingModeOneItems"] = locks;
    // Has to be written before PlayScript starts the game that loads it. The temporary stream
    // closes at the end of this statement, so the file is complete by then.
    std::ofstream(game.DataDir() + "/SavedGame.json") << save.dump(4);

    DriverScript s;
    StartStyling(s);
    s.Add("tap SurpriseButton");
    size_t notice = s.Add("until-active nothingToWearPanel 1");
    std::vector<size_t> layers;
    for (const char* layer : kLayers) layers.push_back(s.Add(std::string("get ") + layer));
    size_t undo = s.Add("get UndoButton");
    // The notice is closed first, so the tap on the preview button is made without it open.
    s.Add("tap /IndianWeddingModeOne/nothingToWearPanel/CloseButton");
    s.Add("tap PreviewButton");
    // The same tap opens the preview in the test above; getting the not-ready panel instead shows
    // that the empty surprise added nothing to the count of actions.
    size_t notReady = s.Add("until-active notReadyPanel 2");

    auto result = PlayScript(game, kWedding, s);
    EXPECT_TRUE(result.replies[notice]["ok"].get<bool>());
    for (size_t i = 0; i < layers.size(); ++i) EXPECT_FALSE(result.replies[layers[i]]["activeSelf"].get<bool>()) << i;
    EXPECT_FALSE(result.replies[undo]["interactable"].get<bool>());
    EXPECT_TRUE(result.replies[notReady]["ok"].get<bool>());
    // With exceptions switched off, unreadable text gives a discarded value, which the is_object
    // check turns into a plain test failure.
    auto saved = nlohmann::json::parse(game.ReadFile("data/SavedGame.json"), nullptr, false);
    ASSERT_TRUE(saved.is_object());
    // The fallback of -1 makes a missing Coins member fail instead of passing unnoticed.
    EXPECT_EQ(saved.value("Coins", -1), 300);
    for (const auto& [list, values] : saved["IndianWeddingModeOneItems"].items())
        for (bool locked : values) EXPECT_TRUE(locked) << list;
}

// The Hand switch in the dress-up menu's settings turns the layout round: the
// home settings show the left hand, and the contest's and the level's side
// controls stand on the left; switched back, they return.
TEST(StylingToolsEndToEnd, TheHandSwitchMirrorsTheSideControlsAndIsSaved) {
    GameProcess game;
    // Toggles the switch rather than setting a side, so the number of calls so far decides the
    // hand: one call gives left, two give right again. It plays a session of its own on the shared
    // game, so later sessions learn of the change only through what was saved.
    auto flip = [&] {
        DriverScript s;
        s.Add("wait 1");
        s.Add("tap SettingsButton");
        s.Add("tap ControlsBtnTrack");
        s.Add("wait 0.5");
        PlayScript(game, {"--scene", "IndianStyle"}, s);
    };
    // Starts a fresh contest session for each reading, so the layout is the one built from the
    // save as it stands at that moment. Only x is returned; its sign tells the side.
    auto contestX = [&](const char* name) {
        DriverScript s;
        StartStyling(s);
        size_t at = s.Add(std::string("get ") + name);
        return PlayScript(game, kWedding, s).replies[at]["position"][0].get<float>();
    };
    auto pauseX = [&] {
        DriverScript s;
        s.Add("wait 1.5");
        s.Add("until-active instructionPanel 2");
        s.Add("tap-op StartPlaying");
        s.Add("wait 1");
        size_t at = s.Add("get pauseBtn");
        return PlayScript(game, {"--scene", "BeachDressupModeThree"}, s).replies[at]["position"][0].get<float>();
    };

    EXPECT_FLOAT_EQ(contestX("PreviewButton"), 410);
    flip();
    auto saved = nlohmann::json::parse(game.ReadFile("data/SavedGame.json"), nullptr, false);
    // The fallback is true, so a save without this member fails the check.
    EXPECT_FALSE(saved.value("isRightControls", true));
    {
        DriverScript s;
        s.Add("wait 2");
        s.Add("tap SettingsBtn");
        s.Add("wait 0.5");
        size_t knob = s.Add("get ControlsBtn");
        size_t left = s.Add("get leftControlOn");
        auto home = PlayScript(game, {"--scene", "MyMainMenu"}, s);
        EXPECT_FLOAT_EQ(home.replies[knob]["position"][0].get<float>(), -64);
        EXPECT_TRUE(home.replies[left]["activeSelf"].get<bool>());
    }
    // Mirroring negates x: the preview button goes from 410 to -410. BackdropButton, now at 410,
    // stands on the side opposite the other three.
    EXPECT_FLOAT_EQ(contestX("PreviewButton"), -410);
    EXPECT_FLOAT_EQ(contestX("UndoButton"), -440);
    EXPECT_FLOAT_EQ(contestX("SurpriseButton"), -440);
    EXPECT_FLOAT_EQ(contestX("BackdropButton"), 410);
    EXPECT_FLOAT_EQ(pauseX(), -470);
    flip();
    EXPECT_FLOAT_EQ(contestX("UndoButton"), 440);
    EXPECT_FLOAT_EQ(pauseX(), 470);
}

// The open category's button and the worn item's button carry a frame: it moves
// with the category, the item, undo and a surprise.
TEST(StylingToolsEndToEnd, TheOpenCategoryAndTheWornItemAreFramed) {
    // Every button has a child called Selected, so the full path is needed to say whose frame is
    // meant.
    const std::string bar = "/IndianWeddingModeOne/AllScrollers/CategoryBar/Content/";
    const std::string hair = "/IndianWeddingModeOne/AllScrollers/HairScroller/Content/";
    DriverScript s;
    StartStyling(s);
    size_t dressOpen = s.Add("get " + bar + "LongDressButton/Selected");
    s.Add("tap HairButton");
    size_t dressClosed = s.Add("get " + bar + "LongDressButton/Selected");
    size_t hairOpen = s.Add("get " + bar + "HairButton/Selected");
    size_t label = s.Add("get " + bar + "HairButton/Label");
    // The frame is followed through item 2, then item 1, then undo back to item 2, then undo to no
    // hair at all. Both items are read after the second tap and after the first undo, to show that
    // the frame moves and is not merely added.
    s.Add("tap HairItem2");
    size_t worn2 = s.Add("get " + hair + "HairItem2/Selected");
    s.Add("tap HairItem1");
    size_t worn1 = s.Add("get " + hair + "HairItem1/Selected");
    size_t left2 = s.Add("get " + hair + "HairItem2/Selected");
    s.Add("tap UndoButton");
    size_t back2 = s.Add("get " + hair + "HairItem2/Selected");
    size_t back1 = s.Add("get " + hair + "HairItem1/Selected");
    s.Add("tap UndoButton");
    size_t none2 = s.Add("get " + hair + "HairItem2/Selected");
    s.Add("tap SurpriseButton");
    size_t shoes = s.Add("get PlayerShoes");
    // A surprise also dresses other categories, such as the shoes, yet the category the player had
    // open must stay the framed one.
    size_t hairStillOpen = s.Add("get " + bar + "HairButton/Selected");

    GameProcess game;
    auto r = PlayScript(game, kWedding, s);
    auto active = [&](size_t i) { return r.replies[i].value("activeSelf", false); };
    EXPECT_TRUE(active(dressOpen));
    EXPECT_FALSE(active(dressClosed));
    EXPECT_TRUE(active(hairOpen));
    EXPECT_EQ(r.replies[label].value("text", ""), "Hair");
    EXPECT_TRUE(active(worn2));
    EXPECT_TRUE(active(worn1));
    EXPECT_FALSE(active(left2));
    EXPECT_TRUE(active(back2));
    EXPECT_FALSE(active(back1));
    EXPECT_FALSE(active(none2));
    EXPECT_TRUE(active(shoes));
    EXPECT_TRUE(active(hairStillOpen));
}
