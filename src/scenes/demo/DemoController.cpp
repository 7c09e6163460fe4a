/*
 * Runs the demo scene: the constructor registers the tap and next handlers under the names the
 * buttons bind to, and Start launches the endless clock and fills the bar over three seconds.
 */
#include "scenes/demo/DemoController.h"

#include "platform/core/SceneManager.h"
#include "platform/core/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

DemoController::DemoController() {
    Op("Demo_Tap", &DemoController::Demo_Tap);
    Op("Demo_Next", &DemoController::Demo_Next);
}

void DemoController::Start() {
    StartCoroutine(Clock());
    if (Image* b = bar.get()) Tweens::FillAmount(b, 1, 3, Ease::Linear);
}

void DemoController::Demo_Tap() {
    ++taps_;
    if (Text* t = counterText.get()) t->text = "Taps: " + std::to_string(taps_);
    if (GameObject* s = star.get()) {
        // The flag flips before the move, so the first tap sends the star to -300 and the next to
        // 300.
        starLeft_ = !starLeft_;
        Tweens::MoveLocal(s, {starLeft_ ? -300.0f : 300.0f, s->transform.localPosition.y, 0}, 0.5f);
    }
}

void DemoController::Demo_Next() {
    if (!nextScene.empty()) SceneManager::LoadScene(nextScene);
}

Routine DemoController::Clock() {
    for (int seconds = 0;; ++seconds) {
        if (Text* t = clockText.get()) t->text = "Running for " + std::to_string(seconds) + " s";
        co_await WaitForSeconds(1);
    }
}
