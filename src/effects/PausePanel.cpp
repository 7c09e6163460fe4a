#include "effects/PausePanel.h"

#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"

PausePanel::PausePanel() {
    Op("Resume", &PausePanel::Resume);
    Op("Leave", &PausePanel::Leave);
}

void PausePanel::OnEnable() {
    // The screen may already be paused by one of its own panels: resuming gives that back.
    timeScaleBefore_ = Time::timeScale();
    Time::SetTimeScale(0);
}

void PausePanel::OnDisable() { Time::SetTimeScale(timeScaleBefore_); }

void PausePanel::Resume() { gameObject()->SetActive(false); }

void PausePanel::Leave() {
    // With no scene name the panel stays open and the game stays paused.
    if (LeaveScene.empty()) {
        Log::Warning("pause panel: no scene to leave to");
        return;
    }
    SceneManager::LoadScene(LeaveScene);
}
