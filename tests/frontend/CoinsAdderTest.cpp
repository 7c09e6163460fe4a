/*
 * Drives CoinsAdder through its public fields and watches the three things it steers: the balance
 * text, the animation object and the looping sound. A test sets addCoins and addNow, then runs
 * frames; the shown number climbs in steps while the record and the file already hold the full
 * sum.
 */
#include <filesystem>
#include <vector>

#include "frontend/CoinsAdder.h"
#include "platform/core/Time.h"
#include "platform/services/SoundBank.h"
#include "frontend/FrontendFixture.h"

namespace {
class CoinsAdderTest : public FrontendFixture {
protected:
    void SetUp() override {
        FrontendFixture::SetUp();
        GameObject* root = GameObject::Create("Counter");
        text = GameObject::Create("coins", root)->AddComponent<Text>();
        anim = GameObject::Create("coinsAnim", root);
        anim->SetActive(false);
        sound = GameObject::Create("coinSound", root)->AddComponent<AudioSource>();
        sound->clip = SoundBank::Get("coin");
        sound->loop = true;
        adder = root->AddComponent<CoinsAdder>();
        adder->coins = text;
        adder->coinsAnim = anim;
        adder->coinSound = sound;
        SaveData::Instance().Coins = 1000;
        Frames(1);  // start step: load once, show the balance
    }

    // Every balance shown during the count, in order, until it has been saved.
    std::vector<int> Count(int amount) {
        // With the old file gone, a file found after the count must have been written by it.
        std::filesystem::remove(GameSlicing_SaveLoad::FilePath());
        adder->addCoins = amount;
        adder->addNow = true;
        std::vector<int> shown;
        // Six frames make a tenth of a second, so 240 frames are 4 s, well beyond the longest case
        // here, whose eleven values take about 1 s.
        for (int frame = 0; frame < 240; ++frame) {
            Frames(1);
            int value = std::stoi(text->text);
            // Repeats are dropped, so the list has one entry per change; an amount of 0 gives just
            // {1000}.
            if (shown.empty() || shown.back() != value) shown.push_back(value);
        }
        return shown;
    }

    CoinsAdder* adder = nullptr;
    Text* text = nullptr;
    GameObject* anim = nullptr;
    AudioSource* sound = nullptr;
};

TEST_F(CoinsAdderTest, CountsUpInItsStepsAndEndsWithTheWholeAmountSaved) {
    struct Case {
        int amount;
        std::vector<int> shown;
    };
    // 25 goes up by 2 ten times, to 1020, and the last step brings the 5 left over. 7 is too small
    // for ten whole steps and goes up by 1.
    const Case cases[] = {
        {25, {1002, 1004, 1006, 1008, 1010, 1012, 1014, 1016, 1018, 1020, 1025}},
        {7, {1001, 1002, 1003, 1004, 1005, 1006, 1007}},
        {0, {1000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        SaveData::Instance().Coins = 1000;
        // The sound loops, so one more play per count means it was started once and not again at
        // each step.
        int plays = sound->playCount();
        EXPECT_EQ(Count(c.amount), c.shown);
        EXPECT_EQ(SaveData::Instance().Coins, 1000 + c.amount);
        EXPECT_TRUE(SaveFileExists());
        EXPECT_EQ(Reloaded().Coins, 1000 + c.amount);
        EXPECT_EQ(sound->playCount(), plays + 1);
        EXPECT_FALSE(sound->isPlaying());
        EXPECT_FALSE(anim->activeSelf());
        EXPECT_FALSE(adder->addNow);
    }
}

TEST_F(CoinsAdderTest, TheWholeAmountIsSavedAsTheCountStartsAndAStopShowsIt) {
    std::filesystem::remove(GameSlicing_SaveLoad::FilePath());
    adder->addCoins = 25;
    adder->addNow = true;
    Frames(1);
    EXPECT_EQ(text->text, "1002");  // the count has only begun
    EXPECT_EQ(SaveData::Instance().Coins, 1025);
    EXPECT_EQ(Reloaded().Coins, 1025);

    adder->StopCount();
    EXPECT_EQ(text->text, "1025");
    EXPECT_FALSE(anim->activeSelf());
    EXPECT_FALSE(sound->isPlaying());
    // 1.5 s is longer than the stopped count would have needed, so a step still pending would show
    // up here.
    Frames(90);
    EXPECT_EQ(text->text, "1025");
    EXPECT_EQ(SaveData::Instance().Coins, 1025);
}

TEST_F(CoinsAdderTest, StepsAreATenthOfASecondApartEvenWhenPaused) {
    Time::SetTimeScale(0);
    adder->addCoins = 7;
    adder->addNow = true;
    Frames(1);
    EXPECT_EQ(text->text, "1001");
    EXPECT_TRUE(anim->activeSelf());
    // The first step falls on the starting frame, then one comes every six: 1001, 1002 after 6
    // frames, and five more steps in the next 30 reach 1007.
    Frames(6);  // 0.1 s of real time
    EXPECT_EQ(text->text, "1002");
    Frames(6 * 5);
    EXPECT_EQ(text->text, "1007");
    Time::SetTimeScale(1);
}

// addNow stays false, so the 9 waiting coins are dropped by the reset and not paid out.
TEST_F(CoinsAdderTest, ResetClearsTheCounterButNotTheBalance) {
    adder->totalCoins = 40;
    adder->addCoins = 9;
    adder->resetNow = true;
    Frames(1);
    EXPECT_FALSE(adder->resetNow);
    EXPECT_EQ(adder->totalCoins, 0);
    EXPECT_EQ(adder->addCoins, 0);
    EXPECT_EQ(SaveData::Instance().Coins, 1000);
}
}  // namespace
