/*
 * Checks a settings panel whose switches are knobs that slide between x and -x, the positive side
 * meaning on. Build makes the panel and activates it, which places the knobs from SaveData, so a
 * test has to set the record first. The test then calls onSwitchClicked, lets frames pass and
 * compares the knob, the log, the record and the audio flags. The state changes at the click,
 * while the knob needs frames to arrive.
 */
#include "frontend/SettingsHandler.h"
#include "platform/core/Log.h"
#include "frontend/FrontendFixture.h"

namespace {
class SettingsHandlerTest : public FrontendFixture {
protected:
    // Three knobs on their tracks; the handler's object becomes active at once.
    void Build(float x) {
        // The root stays inactive until the handler has its three knobs, since activation is what
        // puts them on their saved sides; activated earlier, the handler would open with no knobs
        // set.
        GameObject* root = GameObject::Create("Settings");
        root->SetActive(false);
        for (const char* name : {"SoundBtn", "MusicBtn", "VibrationBtn"}) {
            GameObject* track = GameObject::Create(std::string(name) + "Track", root);
            GameObject* knob = GameObject::Create(name, track);
            knob->transform.localPosition.x = x;
            knobs.push_back(knob);
        }
        handler = root->AddComponent<SettingsHandler>();
        handler->SoundBtn = knobs[0];
        handler->MusicBtn = knobs[1];
        handler->VibrationBtn = knobs[2];
        root->SetActive(true);
    }
    float X(int k) { return knobs[k]->transform.localPosition.x; }

    SettingsHandler* handler = nullptr;
    std::vector<GameObject*> knobs;
};

TEST_F(SettingsHandlerTest, KnobSlidesToTheOtherSideInAFifthOfASecondAndLogs) {
    struct Case {
        float from;
        bool savedOn;  // the side the knob is put on when the panel opens
        float to;
        const char* line;
        // SwitchState after the click, the sign of the target: 40 gives 1, -40 gives -1 and 0
        // gives 0.
        int state;
    };
    const Case cases[] = {
        {40, true, -40, "SoundOff", -1},
        {40, false, 40, "SoundOn", 1},  // shown at -40 by the record, slides to 40
        {0, true, 0, "SoundOff", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // The log is cleared because two cases expect SoundOff, and an old line would satisfy the
        // later one. The vector is cleared because Build appends, so knobs[0] would still be the
        // previous case's object.
        Restart();
        Log::ClearRecent();
        knobs.clear();
        SaveData::Instance().isSound = c.savedOn;
        Build(c.from);
        // Read after opening, so it can differ from c.from: in the second case it is -40, not 40.
        float start = X(0);
        handler->onSwitchClicked(knobs[0]);
        EXPECT_EQ(handler->SwitchState(), c.state);
        EXPECT_TRUE(Log::Contains(c.line));
        Frames(6);  // half way: moving, not yet there
        if (c.to != start) {
            EXPECT_NE(X(0), start);
            EXPECT_NE(X(0), c.to);
        }
        Frames(6);
        EXPECT_FLOAT_EQ(X(0), c.to);
        // State 0 counts as off: the knob at 0 ends with sound saved as false although the panel
        // opened with true.
        EXPECT_EQ(SaveData::Instance().isSound, c.state == 1);
        EXPECT_EQ(Audio::SoundEnabled(), c.state == 1);
        EXPECT_EQ(Reloaded().isSound, c.state == 1);
    }
}

TEST_F(SettingsHandlerTest, EachSwitchDrivesItsOwnField) {
    Build(40);
    handler->onSwitchClicked(knobs[1]);
    handler->onSwitchClicked(knobs[2]);
    // 15 frames outlast the 12-frame slide (0.2 seconds at 60 frames a second). Both knobs move
    // together, as no frame ran between the clicks.
    Frames(15);
    SaveData& save = SaveData::Instance();
    EXPECT_TRUE(save.isSound);
    EXPECT_FALSE(save.isMusic);
    EXPECT_FALSE(save.isVibration);
    EXPECT_TRUE(Audio::SoundEnabled());
    EXPECT_FALSE(Audio::MusicEnabled());
    EXPECT_TRUE(Log::Contains("MusicOff"));
    EXPECT_TRUE(Log::Contains("VibrationOff"));
    EXPECT_FLOAT_EQ(X(0), 40);
    EXPECT_FLOAT_EQ(X(1), -40);

    handler->onSwitchClicked(knobs[1]);
    Frames(15);
    EXPECT_TRUE(Log::Contains("MusicOn"));
    EXPECT_TRUE(SaveData::Instance().isMusic);
    EXPECT_FLOAT_EQ(X(1), 40);
}

TEST_F(SettingsHandlerTest, ATapDuringASlideFlipsTheStoredStateBackToTheFullTravel) {
    Build(64);
    handler->onSwitchClicked(knobs[0]);
    Frames(2);
    // The knob is somewhere between 64 and -64 here. The second tap has to aim for the full 64,
    // not for the mirror of the position it was caught at.
    handler->onSwitchClicked(knobs[0]);
    Frames(15);
    EXPECT_FLOAT_EQ(X(0), 64);
    EXPECT_TRUE(SaveData::Instance().isSound);
    EXPECT_EQ(handler->SwitchState(), 1);
    EXPECT_TRUE(Log::Contains("SoundOn"));

    // Closed mid-slide and opened again: the stored side, all the way.
    handler->onSwitchClicked(knobs[0]);
    Frames(3);
    handler->gameObject()->SetActive(false);
    handler->gameObject()->SetActive(true);
    // No frame has run since the reopening, so the knob is placed at once. The frames after this
    // show that the interrupted slide does not go on and move it.
    EXPECT_FLOAT_EQ(X(0), -64);
    Frames(15);
    EXPECT_FLOAT_EQ(X(0), -64);
}

TEST_F(SettingsHandlerTest, KnobsOpenOnTheSidesTheRecordSays) {
    SaveData::Instance().isMusic = false;
    SaveData::Instance().isVibration = false;
    Build(40);
    EXPECT_FLOAT_EQ(X(0), 40);
    EXPECT_FLOAT_EQ(X(1), -40);
    EXPECT_FLOAT_EQ(X(2), -40);
}

TEST_F(SettingsHandlerTest, AnotherObjectSlidesButWritesNothing) {
    Build(40);
    GameObject* other = GameObject::Create("Other");
    other->transform.localPosition.x = 30;
    Log::ClearRecent();
    handler->onSwitchClicked(other);
    Frames(15);
    EXPECT_FLOAT_EQ(other->transform.localPosition.x, -30);
    EXPECT_TRUE(Log::Recent().empty());
    EXPECT_TRUE(SaveData::Instance().isSound);
}
}  // namespace

namespace {
// The controls switch: its knob and the four hand pictures.
TEST_F(SettingsHandlerTest, ControlsSwitchChoosesTheHandSavesItAndShowsItsPictures) {
    GameObject* root = GameObject::Create("Settings");
    root->SetActive(false);
    GameObject* knob = GameObject::Create("ControlsBtn", GameObject::Create("ControlsBtnTrack", root));
    knob->transform.localPosition.x = 64;
    handler = root->AddComponent<SettingsHandler>();
    handler->ControlsBtn = knob;
    GameObject* pictures[4];
    const char* names[] = {"leftControlOn", "leftControlOff", "rightControlOn", "rightControlOff"};
    for (int i = 0; i < 4; ++i) pictures[i] = GameObject::Create(names[i], knob->parent());
    handler->leftControlOn = pictures[0];
    handler->leftControlOff = pictures[1];
    handler->rightControlOn = pictures[2];
    handler->rightControlOff = pictures[3];
    auto shown = [&] {
        std::vector<bool> out;
        for (GameObject* p : pictures) out.push_back(p->activeSelf());
        return out;
    };
    root->SetActive(true);
    // The order is left on, left off, right on, right off: with right-hand controls the right hand
    // shows its on picture and the left hand its off picture.
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, true, false}));

    handler->onSwitchClicked(knob);
    Frames(15);
    EXPECT_FLOAT_EQ(knob->transform.localPosition.x, -64);
    EXPECT_TRUE(Log::Contains("LeftControls"));
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false, true}));
    EXPECT_FALSE(SaveData::Instance().isRightControls);
    EXPECT_FALSE(Reloaded().isRightControls);
    EXPECT_TRUE(SaveData::Instance().isSound);  // the other switches keep theirs

    // Opened again: the knob and the pictures as the record says.
    root->SetActive(false);
    // Put on the wrong side by hand while closed, so that -64 after opening has to come from the
    // record.
    knob->transform.localPosition.x = 64;
    root->SetActive(true);
    EXPECT_FLOAT_EQ(knob->transform.localPosition.x, -64);
    handler->onSwitchClicked(knob);
    // No frames run after this click: the log, the saved record and the pictures change with the
    // click itself, without waiting for the slide.
    EXPECT_TRUE(Log::Contains("RightControls"));
    EXPECT_TRUE(Reloaded().isRightControls);
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, true, false}));
}
}  // namespace
