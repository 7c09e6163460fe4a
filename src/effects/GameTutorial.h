#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

// Step-by-step tutorial messages: each waits for the player's step, then the
// next one comes a little later.
class GameTutorial : public Behaviour {
public:
    GameTutorial();

    std::vector<Ref<GameObject>> Instruction;
    Ref<GameObject> MsgPanel;
    bool nextMsg = false;
    int x = 0;

    void Start() override;
    // The player has done tutorial step `count`.
    void ShowInstruction(int count);

private:
    Routine NextMessage(int n);
};
