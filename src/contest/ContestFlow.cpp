// The course of a contest: start, entrance, countdown and the way out.
#include <cmath>

#include "contest/ContestModeController.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/Tweens.h"
#include "platform/services/Adverts.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/Scenes.h"

void ContestModeController::SetStylingView(bool shown) {
    for (const Ref<GameObject>* part : {&uIElements.coinSlot, &uIElements.videoSlot, &uIElements.AllScrollers})
        if (GameObject* o = part->get()) o->SetActive(shown);
}

// The slide lasts 1.4 seconds, the same as the first wait in Indian_Game_ShowInitialValues, so the
// coin slot, video slot and scrollers appear as she arrives; change both times together.
void ContestModeController::Indian_Game_StartPlaying() {
    if (GameObject* player = uIElements.PlayerCharacter.get()) {
        if (GameObject* holder = player->parent()) holder->SetActive(true);
        // She walks in from beside her place, on stage from the first frame.
        player->transform.localPosition = kFullView;
        player->transform.localPosition.x += kEntranceShift;
    }
    if (GameObject* start = uIElements.StartPanel.get()) start->SetActive(false);
    MovePlayer(kFullView, 1.4f);
    StartCoroutine(Indian_Game_ShowInitialValues());
    // Writes the first record of a fresh contest. When Start resumes a kept one, resuming_ is set
    // and this call returns at once, so the stored look is not overwritten by an undressed one.
    KeepProgress();
}

Routine ContestModeController::Indian_Game_ShowInitialValues() {
    co_await WaitForSeconds(1.4f);
    MovePlayer(kFullView, 1.0f);
    SetStylingView(true);
}

void ContestModeController::Update() {
    if (!IsTimeRunning) return;
    if (timeRemaning >= 0) {
        timeRemaning -= Time::deltaTime();
        // The last tick can take timeRemaning just below zero: -0.006 floors to -1, which the next
        // line lifts to 0. The following frame then falls through to the end of the countdown.
        int seconds = static_cast<int>(std::floor(std::fmod(timeRemaning, 60.0f)));
        if (seconds < 0) seconds = 0;
        if (Text* t = uIElements.Timetxt.get()) t->text = "00:0" + std::to_string(seconds);
        return;
    }
    // Cleared before the coroutine starts, so the judgement begins once and later frames leave at
    // the top.
    IsTimeRunning = false;
    if (Image* wait = uIElements.WaitImage.get()) wait->gameObject()->SetActive(false);
    Log::Info("Time Run Out");
    StartCoroutine(Indian_Game_Judgement());
}

void ContestModeController::Indian_Game_Back() { StartLeaving(false); }
void ContestModeController::Indian_Game_Next() { StartLeaving(true); }

void ContestModeController::StartLeaving(bool next) {
    // The bar takes two seconds to fill and the controller may be gone by then; the Ref lets the
    // callback find that out and do nothing.
    Ref<ContestModeController> self(this);
    auto leave = [self, next] {
        if (ContestModeController* c = self.get()) c->StartCoroutine(next ? c->wait1() : c->wait2());
    };
    if (GameObject* loading = uIElements.loadingPanel.get()) loading->SetActive(true);
    Image* bar = uIElements.fillbar.get();
    if (!bar) {
        // No bar to fill: leave after the same two seconds.
        Tweens::Value(
            this, 0, 1, 2.0f, [](float) {}, Ease::Linear, leave);
        return;
    }
    bar->fillAmount = 0;
    Tweens::FillAmount(bar, 1, 2.0f, Ease::Linear, leave);
}

Routine ContestModeController::wait1() {
    co_await WaitForSeconds(0.2f);
    // No result of the advert is read, so the scene change goes ahead either way.
    Adverts::Instance().ShowInterstitial();
    co_await WaitForSeconds(0.2f);
    SceneManager::LoadScene("MyLevelSelection");
}

Routine ContestModeController::wait2() {
    co_await WaitForSeconds(0.2f);
    Adverts::Instance().ShowInterstitial();
    co_await WaitForSeconds(0.2f);
    SceneManager::LoadScene(std::string(SceneName(Scenes::MyLevelSelection)));
}
