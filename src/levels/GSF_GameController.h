#pragma once
#include <string>
#include <vector>

#include "levels/GameplayRecords.h"
#include "platform/core/Behaviour.h"
#include "state/Scenes.h"

// Runs one level of a gameplay scene: picks the level and model chosen earlier,
// types the instruction, counts down timed levels, and pays and records the
// outcome that the level's content reports.
class GSF_GameController : public Behaviour {
public:
    GSF_GameController();

    GamePlay_Sounds soundProps;
    Gameplay_UI gameplay_UI;
    std::vector<Gameplay_PlayerProps> playerProps;
    std::vector<Gameplay_Level_Props> gameplay_Level_Props;
    bool isDebug = false;
    int playLevel = 1;
    int currentPlayer = 1;
    int currentTexture = 1;
    // Scene names, so a carousel scene (not among Scenes) can lead back to itself.
    std::string PreviousScene{SceneName(Scenes::MyMainMenu)};
    std::string NextScene{SceneName(Scenes::MyGamePlay)};
    float GameWinDelay = 1;
    float GameLooseDelay = 1;
    // Our scenes hold several timed levels in one place; they ask for the
    // current one to be set up at start whatever its kind.
    bool setUpEveryLevel = false;
    // Seconds a watched revive adds to the countdown.
    int reviveSeconds = 15;

    int totalMinutes = 0;
    int totalSeconds = 0;
    std::string levelTime;
    std::string _Minutes;
    std::string _Seconds;
    std::string _Zero = "0";
    std::string _Colon = " : ";
    bool timerPaused = false;
    int currentLevel = 0;
    int totalReward = 0;

    void Start() override;

    void StartPlaying();
    void LevelComplete();
    void LevelFailed();
    // A level's content reports its outcome here, once; later reports are ignored.
    void ReportOutcome(bool won);
    void DoubleYourReward();
    void PauseGame();
    void ResumeGame();
    void RetryLevel();
    void NextLevel();
    void MainMenu();
    void CheckLevelStatus() {}
    // The fail panel's video offers, after a watched video. A revive takes back
    // the loss and resumes the level with more time; a skip opens the next level
    // and pays nothing. Each acts only while the loss is on show.
    void RevivePlayer();
    void SkipLevel();
    // There is a level after this one to skip to.
    bool CanSkipLevel() const;

    // The level being played, or null when the scene has none.
    Gameplay_Level_Props* CurrentLevelProps();
    bool outcomeReported() const { return outcomeReported_; }

private:
    void BuildTimerText();
    void LevelSetUp();
    void CalculateReward();
    void HideCurrentControls();
    void AnalyticsEvent(const std::string& name) const;
    void StartCountdown();
    Routine ShowInstruction();
    Routine Countdown();
    Routine WinAfterDelay();
    Routine LoseAfterDelay();
    Routine LoadScene(std::string sceneName);

    RoutineId countdownId_ = 0;
    bool outcomeReported_ = false;
    bool lossShown_ = false;
};
