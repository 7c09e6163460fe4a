/*
 * Runs a gameplay scene from its setup to its result. Start takes the level and player from the
 * session, then sets up the level, types its instruction or starts the countdown. An outcome
 * arrives through ReportOutcome, the countdown or an operation; it pays the rewards, and a delayed
 * coroutine shows the panel and stops time. From there the player can double the reward, revive,
 * skip, retry or move on. `outcomeReported_` marks a decided level and `lossShown_` a loss on
 * show; RevivePlayer clears both so that play can go on.
 */
#include "levels/GSF_GameController.h"

#include "levels/LevelMath.h"
#include "levels/LevelUi.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "state/GameManager.h"
#include "state/GameSlicing_SaveLoad.h"
#include "state/Helper.h"
#include "state/LoadOnce.h"
#include "state/SafeMath.h"
#include "state/SaveData.h"

using namespace LevelUi;

// Operations are reached by these strings, as RevivePlayer does with "LevelRevived", so renaming a
// method must leave its string as it is.
GSF_GameController::GSF_GameController() {
    Op("StartPlaying", &GSF_GameController::StartPlaying);
    Op("LevelComplete", &GSF_GameController::LevelComplete);
    Op("LevelFailed", &GSF_GameController::LevelFailed);
    Op("DoubleYourReward", &GSF_GameController::DoubleYourReward);
    Op("PauseGame", &GSF_GameController::PauseGame);
    Op("ResumeGame", &GSF_GameController::ResumeGame);
    Op("RetryLevel", &GSF_GameController::RetryLevel);
    Op("NextLevel", &GSF_GameController::NextLevel);
    Op("MainMenu", &GSF_GameController::MainMenu);
    Op("CheckLevelStatus", &GSF_GameController::CheckLevelStatus);
    Op("RevivePlayer", &GSF_GameController::RevivePlayer);
    Op("SkipLevel", &GSF_GameController::SkipLevel);
}

// Null when the scene has no such level, so callers test it. The pointer leads into the vector and
// holds only while that vector is not resized.
Gameplay_Level_Props* GSF_GameController::CurrentLevelProps() {
    if (currentLevel < 0 || currentLevel >= static_cast<int>(gameplay_Level_Props.size())) return nullptr;
    return &gameplay_Level_Props[currentLevel];
}

void GSF_GameController::Start() {
    // Time scale and the audio pause outlast a scene: the pause and result panels stop time, and
    // the buttons that leave them do not start it again.
    Time::SetTimeScale(1);
    AudioListener::SetPause(false);
    GameManager& session = GameManager::Instance();
    session.totalKills = 0;
    session.objectivesAchieved = 0;
    session.stopPlaying = false;
    session.showStats = false;
    Show(gameplay_UI.pauseBtn, false);
    LoadOnce::Apply();

    if (isDebug) {
        // The debug fields count from 1 and the session from 0, so playLevel 3 selects index 2.
        session.selectedLevel = playLevel - 1;
        session.selectedPlayer = currentPlayer - 1;
        session.selectedTexture = currentTexture - 1;
    }
    // The session may carry choices made for another scene; a bad one falls back
    // to the first entry and the session is told, so later steps agree.
    if (!gameplay_Level_Props.empty())
        session.selectedLevel = CheckedIndex(session.selectedLevel, gameplay_Level_Props.size(), "selectedLevel");
    if (!playerProps.empty())
        session.selectedPlayer = CheckedIndex(session.selectedPlayer, playerProps.size(), "selectedPlayer");
    // Read only after the checks above. With an empty list the session's index stays unchecked,
    // which is why later code tests the range again.
    currentLevel = session.selectedLevel;
    currentPlayer = session.selectedPlayer;

    SetText(gameplay_UI.gameLevel, std::to_string(currentLevel + 1));
    SetText(gameplay_UI.totalCoins, std::to_string(SaveData::Instance().Coins));

    if (Gameplay_Level_Props* level = CurrentLevelProps()) {
        // A limit of 125 seconds becomes 2 minutes and 5 seconds.
        totalMinutes = level->timeInSeconds / 60;
        totalSeconds = level->timeInSeconds % 60;
        BuildTimerText();
        if (setUpEveryLevel) LevelSetUp();
        // An instruction comes before the countdown: a timed level that shows one starts its clock
        // in StartPlaying, so reading costs no time.
        if (level->showInstruction) StartCoroutine(ShowInstruction());
        else if (level->isTimeBased) StartCountdown();
        else if (!setUpEveryLevel) LevelSetUp();
        if (!level->isTimeBased)
            if (Text* timer = gameplay_UI.levelTime.get())
                if (GameObject* holder = timer->gameObject()->parent()) holder->SetActive(false);
        AnalyticsEvent("gameplay_" + std::to_string(currentLevel + 1) + "_started");
    } else {
        Log::Warning("gameplay scene has no levels");
    }

    const SaveData& save = SaveData::Instance();
    if (!save.isMusic) SwitchOff(soundProps.bgMusic);
    if (!save.isSound) {
        SwitchOff(soundProps.countDownSFX);
        SwitchOff(soundProps.defaultBtnSFX);
        SwitchOff(soundProps.gameCompleteSFX);
        SwitchOff(soundProps.loseSFX);
        SwitchOff(soundProps.winSFX);
    }
}

// Call this after every change to the minutes or seconds; it refreshes the stored halves, the
// joined text and the label together.
void GSF_GameController::BuildTimerText() {
    LevelMath::TimerHalves t = LevelMath::TimerText(totalMinutes, totalSeconds, _Zero, _Colon);
    _Minutes = t.minutes;
    _Seconds = t.seconds;
    levelTime = t.text;
    SetText(gameplay_UI.levelTime, levelTime);
}

Routine GSF_GameController::ShowInstruction() {
    // Play stands still while the text types itself, so the wait between characters has to be in
    // real time.
    Time::SetTimeScale(0);
    Show(gameplay_UI.instructionPanel, true);
    SetText(gameplay_UI.startInstruction, "");
    const Gameplay_Level_Props* level = CurrentLevelProps();
    const std::string instruction = level ? level->levelInstruction : std::string();
    for (size_t i = 0; i < instruction.size(); ++i) {
        // Whole UTF-8 characters, so a half-typed text never shows a broken glyph.
        size_t end = i + 1;
        while (end < instruction.size() && (static_cast<unsigned char>(instruction[end]) & 0xC0) == 0x80) ++end;
        // The label is looked up again for each character because it may go away during a wait.
        if (Text* t = gameplay_UI.startInstruction.get()) t->text += instruction.substr(i, end - i);
        // The loop's own increment then lands on the next character: a two-byte one at index 4
        // gives end 6, i becomes 5 and the next round starts at 6.
        i = end - 1;
        co_await WaitForSecondsRealtime(0.01f);
    }
}

void GSF_GameController::StartPlaying() {
    Time::SetTimeScale(1);
    Show(gameplay_UI.instructionPanel, false);
    if (Gameplay_Level_Props* level = CurrentLevelProps(); level && level->isTimeBased) StartCountdown();
}

void GSF_GameController::StartCountdown() {
    // Two countdowns at once would each take a second off the same clock, so the earlier one is
    // stopped first.
    if (countdownId_) StopCoroutine(countdownId_);
    countdownId_ = StartCoroutine(Countdown());
}

// Real time, so it runs on at time scale 0; pausing holds it through timerPaused.
Routine GSF_GameController::Countdown() {
    GameManager& session = GameManager::Instance();
    while (true) {
        // A reported outcome is final: time running out afterwards changes nothing.
        if (outcomeReported_) co_return;
        if ((totalMinutes > 0 || totalSeconds > 0) && !session.showStats) {
            co_await WaitForSecondsRealtime(1);
            // Checked again because the outcome may have been reported during the wait; the clock
            // must then keep the time left.
            if (outcomeReported_) co_return;
            // The flag is read only at the end of each second, so a pause that begins and ends
            // within one wait does not hold the clock.
            if (!timerPaused) {
                Play(soundProps.countDownSFX);
                --totalSeconds;
                BuildTimerText();
            }
            continue;
        }
        // Minutes can be left here only when `showStats` ended the count, which is not time
        // running out.
        if (totalMinutes > 0) co_return;
        const Gameplay_Level_Props* level = CurrentLevelProps();
        if (totalSeconds <= 0 && level && level->failOnTimeUp) {
            Log::Info("Time Run Out");
            session.showStats = true;
            LevelFailed();
        }
        co_return;
    }
}

void GSF_GameController::LevelSetUp() {
    Show(gameplay_UI.pauseBtn, true);
    // Entries may share one object. If entries 0 and 2 do and level 2 is played, the pass over
    // entry 0 must not destroy it. Players are handled the same way below.
    GameObject* keepLevel = nullptr;
    if (Gameplay_Level_Props* level = CurrentLevelProps()) keepLevel = level->gameLevel.get();
    for (int i = 0; i < static_cast<int>(gameplay_Level_Props.size()); ++i) {
        GameObject* object = gameplay_Level_Props[i].gameLevel.get();
        if (!object) continue;
        if (i == currentLevel) object->SetActive(true);
        else if (object != keepLevel) GameObject::Destroy(object);
    }

    GameObject* keepPlayer = nullptr;
    if (currentPlayer >= 0 && currentPlayer < static_cast<int>(playerProps.size()))
        keepPlayer = playerProps[currentPlayer].player.get();
    for (int i = 0; i < static_cast<int>(playerProps.size()); ++i) {
        Gameplay_PlayerProps& props = playerProps[i];
        GameObject* player = props.player.get();
        if (i != currentPlayer) {
            if (player && player != keepPlayer) GameObject::Destroy(player);
            continue;
        }
        // Camera and controls come on even when the entry has no player object, since that test
        // follows.
        Show(props.playerCamera, true);
        Show(props.playerControls, true);
        if (!player) continue;
        if (const Gameplay_Level_Props* level = CurrentLevelProps())
            if (GameObject* spawn = level->spawnPoint.get()) {
                player->transform.SetPosition(spawn->transform.position());
                GameObject* parent = player->transform.parent();
                // The spawn's angle is in world terms and the player's is local, so the parent's
                // is taken off: a spawn at 90 under a parent at 30 gives 60.
                player->transform.localEulerAngles.z =
                    spawn->transform.worldRotationZ() - (parent ? parent->transform.worldRotationZ() : 0.0f);
            }
        player->SetActive(true);
        if (!props.playerTextures.empty()) {
            GameManager& session = GameManager::Instance();
            // Checked here rather than in Start because the valid range depends on the chosen
            // player's own textures. The corrected index goes back to the session.
            session.selectedTexture =
                CheckedIndex(session.selectedTexture, props.playerTextures.size(), "selectedTexture");
            Helper::SetTextures(player, props.playerTextures[session.selectedTexture]);
        }
    }
}

void GSF_GameController::CalculateReward() {
    Gameplay_Level_Props* level = CurrentLevelProps();
    if (!level) return;
    const GameManager& session = GameManager::Instance();
    // The minutes and seconds are those still on the clock when the outcome came, so this has to
    // run before anything changes them.
    LevelMath::Reward reward =
        LevelMath::Calculate(*level, totalMinutes, totalSeconds, session.totalKills, session.objectivesAchieved);
    SaveData& save = SaveData::Instance();
    save.Coins = SaturatingAdd(save.Coins, reward.paid);
    // Keeps the sum that DoubleYourReward pays a second time.
    totalReward = SaturatingAdd(totalReward, reward.paid);
    SetText(gameplay_UI.levelCompleteCoins, LevelMath::FormatAmount(reward.shown));
    SetText(gameplay_UI.gameCompleteCoins, LevelMath::FormatAmount(reward.shown));
    // Writes the whole record, including what a caller added to it before this call.
    GameSlicing_SaveLoad::SaveProgress();
}

void GSF_GameController::HideCurrentControls() {
    // Start checks the player index only when there are players, so the range is tested before
    // use.
    if (currentPlayer >= 0 && currentPlayer < static_cast<int>(playerProps.size()))
        Show(playerProps[currentPlayer].playerControls, false);
}

void GSF_GameController::LevelComplete() {
    Gameplay_Level_Props* level = CurrentLevelProps();
    if (!level) return;
    // Ends a running countdown at its next check and makes ReportOutcome drop later reports.
    outcomeReported_ = true;
    HideCurrentControls();
    SaveData& save = SaveData::Instance();
    save.Coins = SaturatingAdd(save.Coins, level->winReward);
    totalReward = SaturatingAdd(totalReward, level->winReward);
    // A level won earns one star for the home room, saved with the reward below.
    save.Star = SaturatingAdd(save.Star, 1);
    CalculateReward();
    if (currentLevel + 1 < static_cast<int>(gameplay_Level_Props.size()))
        AnalyticsEvent("gameplay_" + std::to_string(currentLevel + 1) + "_completed");
    StartCoroutine(WinAfterDelay());
}

Routine GSF_GameController::WinAfterDelay() {
    co_await WaitForSeconds(GameWinDelay);
    Stop(soundProps.bgMusic);
    Play(soundProps.winSFX);
    SaveData& save = SaveData::Instance();
    if (currentLevel + 1 == static_cast<int>(gameplay_Level_Props.size())) {
        // The last level's panel has its own chime over the win.
        Play(soundProps.gameCompleteSFX);
        Show(gameplay_UI.gameCompletePanel, true);
    } else {
        // Only winning the newest open level opens another: index 2 with 3 unlocked gives 4, while
        // replaying index 0 changes nothing.
        if (GameManager::Instance().selectedLevel + 1 == save.LevelsUnlocked)
            save.LevelsUnlocked = SaturatingAdd(save.LevelsUnlocked, 1);
        Show(gameplay_UI.levelCompletePanel, true);
    }
    SetText(gameplay_UI.totalCoins, std::to_string(save.Coins));
    // CalculateReward saved before the delay, so this second save is the one that stores a newly
    // opened level.
    GameSlicing_SaveLoad::SaveProgress();
    Time::SetTimeScale(0);
}

void GSF_GameController::LevelFailed() {
    Gameplay_Level_Props* level = CurrentLevelProps();
    if (!level) return;
    outcomeReported_ = true;
    CalculateReward();
    SaveData& save = SaveData::Instance();
    // Waits for the next save of the record.
    save.Coins = SaturatingAdd(save.Coins, level->loseReward);
    // Cleared after this loss was paid, so a revived level does not earn the same bonuses again at
    // its next outcome.
    level->timeReward = 0;
    level->perKillReward = 0;
    level->perObjectiveReward = 0;
    HideCurrentControls();
    AnalyticsEvent("gameplay_" + std::to_string(currentLevel + 1) + "_failed");
    StartCoroutine(LoseAfterDelay());
}

Routine GSF_GameController::LoseAfterDelay() {
    co_await WaitForSeconds(GameLooseDelay);
    Stop(soundProps.bgMusic);
    Play(soundProps.loseSFX);
    Show(gameplay_UI.levelFailPanel, true);
    SetText(gameplay_UI.totalCoins, std::to_string(SaveData::Instance().Coins));
    Time::SetTimeScale(0);
    // Set last, so revive and skip are refused until the fail panel is up.
    lossShown_ = true;
}

void GSF_GameController::RevivePlayer() {
    Gameplay_Level_Props* level = CurrentLevelProps();
    if (!lossShown_ || !level) {
        Log::Info("revive: no lost level to revive");
        return;
    }
    // Cleared at once, so one loss allows a single revive or skip.
    lossShown_ = false;
    // This flag and `showStats` must both be down before StartCountdown below, or the new
    // countdown would end without taking a second.
    outcomeReported_ = false;
    GameManager::Instance().showStats = false;
    Show(gameplay_UI.levelFailPanel, false);
    if (currentPlayer >= 0 && currentPlayer < static_cast<int>(playerProps.size()))
        Show(playerProps[currentPlayer].playerControls, true);
    if (level->isTimeBased) {
        // The time left is joined into seconds before the extra is added: 1 minute 50 with 30 more
        // is 140, which splits into 2 minutes 20.
        const int left =
            SaturatingAdd(SaturatingAdd(SaturatingMultiply(totalMinutes, 60), totalSeconds), reviveSeconds);
        totalMinutes = left / 60;
        totalSeconds = left % 60;
        BuildTimerText();
    }
    Time::SetTimeScale(1);
    Play(soundProps.bgMusic);
    // The level's content takes its own loss back (lives, waves) through this operation.
    if (GameObject* content = level->gameLevel.get())
        for (Behaviour* b : content->GetComponents<Behaviour>())
            if (b->HasOperation("LevelRevived")) b->CallOperation("LevelRevived");
    if (level->isTimeBased) StartCountdown();
}

// False on the last level: with 5 levels, index 4 gives 5 < 5.
bool GSF_GameController::CanSkipLevel() const {
    return currentLevel + 1 < static_cast<int>(gameplay_Level_Props.size());
}

void GSF_GameController::SkipLevel() {
    if (!lossShown_ || !CanSkipLevel()) {
        Log::Info("skip: no lost level with a next one to skip to");
        return;
    }
    lossShown_ = false;
    // The skipped level counts as passed for what opens next; no coins or star for it.
    SaveData& save = SaveData::Instance();
    if (GameManager::Instance().selectedLevel + 1 == save.LevelsUnlocked) {
        save.LevelsUnlocked = SaturatingAdd(save.LevelsUnlocked, 1);
        GameSlicing_SaveLoad::SaveProgress();
    }
    // NextLevel moves the session's selected level on, so it has to follow the unlock test above,
    // which needs the skipped level's index.
    NextLevel();
}

void GSF_GameController::DoubleYourReward() {
    SaveData& save = SaveData::Instance();
    // The reward was paid once already, so adding it again doubles it: with a total of 150, coins
    // rise by 150 and the label reads 300.
    save.Coins = SaturatingAdd(save.Coins, totalReward);
    GameSlicing_SaveLoad::SaveProgress();
    SetText(gameplay_UI.totalCoins, std::to_string(save.Coins));
    SetText(gameplay_UI.levelCompleteCoins, std::to_string(SaturatingMultiply(totalReward, 2)));
}

void GSF_GameController::PauseGame() {
    timerPaused = !timerPaused;
    Time::SetTimeScale(0);
    AudioListener::SetPause(true);
    Show(gameplay_UI.pausePanel, true);
}

void GSF_GameController::ResumeGame() {
    Time::SetTimeScale(1);
    AudioListener::SetPause(false);
    Show(gameplay_UI.pausePanel, false);
    timerPaused = !timerPaused;
}

// The result and pause panels' buttons click like every other button.
void GSF_GameController::RetryLevel() {
    Play(soundProps.defaultBtnSFX);
    Show(gameplay_UI.loadingPanel, true);
    // The session's selected level is left alone, so the reloaded scene takes up the same level.
    StartCoroutine(LoadScene(SceneManager::ActiveSceneName()));
}

void GSF_GameController::NextLevel() {
    GameManager& session = GameManager::Instance();
    // On the last level the index stays where it is, and NextScene is still loaded.
    if (session.selectedLevel < static_cast<int>(gameplay_Level_Props.size()) - 1) ++session.selectedLevel;
    Play(soundProps.defaultBtnSFX);
    Show(gameplay_UI.loadingPanel, true);
    StartCoroutine(LoadScene(NextScene));
}

void GSF_GameController::MainMenu() {
    Play(soundProps.defaultBtnSFX);
    Show(gameplay_UI.loadingPanel, true);
    StartCoroutine(LoadScene(PreviousScene));
}

// The name is taken by value because the coroutine outlives the call that started it; a reference
// could dangle after the first wait.
Routine GSF_GameController::LoadScene(std::string sceneName) {
    Show(gameplay_UI.pausePanel, false);
    Show(gameplay_UI.levelCompletePanel, false);
    Show(gameplay_UI.levelFailPanel, false);
    Show(gameplay_UI.gameCompletePanel, false);
    // Real time, since these buttons are mostly pressed while a panel holds the time scale at 0.
    co_await WaitForSecondsRealtime(1);
    auto load = SceneManager::LoadSceneAsync(sceneName);
    while (!load->isDone) {
        LoadReading reading = ReadProgress(load->progress);
        SetText(gameplay_UI.loadProgressText, reading.text);
        SetFill(gameplay_UI.loadingBarFill, reading.fill);
        co_await NextFrame();
    }
}

// The analytics hook records nothing; the event names are kept for when it does.
void GSF_GameController::AnalyticsEvent(const std::string&) const {}

// The first report wins, and a later one is dropped until RevivePlayer clears the flag.
// LevelComplete and LevelFailed set the flag without testing it, so code that may report twice
// should come through here.
void GSF_GameController::ReportOutcome(bool won) {
    if (outcomeReported_) return;
    // Stops the countdown from judging a level that is already decided.
    GameManager::Instance().showStats = true;
    if (won) LevelComplete();
    else LevelFailed();
}
