/*
 * Shows one message at a time and moves on when the awaited step is reported. Steps count from 1
 * and Instruction from 0, so finishing step 1 hides entry 0 and later shows entry 1.
 */
#include "effects/GameTutorial.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/SceneHelpers.h"

GameTutorial::GameTutorial() { Op("ShowInstruction", &GameTutorial::ShowInstruction); }

void GameTutorial::Start() {
    Show(MsgPanel, true);
    if (!Instruction.empty()) Show(Instruction[0], true);
    nextMsg = true;
    x += 1;
}

// Repeated or out-of-order steps are ignored, as is any step during the pause between messages.
void GameTutorial::ShowInstruction(int count) {
    if (!nextMsg || count != x) return;
    x = count + 1;
    Time::SetTimeScale(1);
    Show(MsgPanel, false);
    if (count - 1 >= 0 && count - 1 < static_cast<int>(Instruction.size())) Show(Instruction[count - 1], false);
    nextMsg = false;
    if (gameObject() && gameObject()->activeInHierarchy()) StartCoroutine(NextMessage(count));
}

Routine GameTutorial::NextMessage(int n) {
    co_await WaitForSeconds(3.0f);
    // Past the last message the tutorial is over.
    if (n < 0 || n >= static_cast<int>(Instruction.size())) co_return;
    Show(MsgPanel, true);
    Show(Instruction[n], true);
    nextMsg = true;
}
