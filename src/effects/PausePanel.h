#pragma once
#include <string>

#include "platform/core/Behaviour.h"

// The small pause panel that back opens wherever leaving makes sense. While it
// shows, game time stands still (tweens, routines and delayed calls in game time
// wait); Resume hides it and time runs on as before. Its sound and music switches
// are a SoundSwitches beside it. Leave goes to the
// previous menu at once: an unfinished contest or level pays and saves nothing
// (what was already unlocked and saved stays).
//
// Use: on the panel object itself, built hidden; set LeaveScene, bind the buttons
// to Resume and Leave.
class PausePanel : public Behaviour {
public:
    PausePanel();

    std::string LeaveScene;

    void OnEnable() override;
    void OnDisable() override;

    void Resume();
    void Leave();

private:
    float timeScaleBefore_ = 1;
};
