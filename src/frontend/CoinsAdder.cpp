#include "frontend/CoinsAdder.h"

#include "platform/services/Audio.h"
#include "platform/ui/Text.h"
#include "state/GameSlicing_SaveLoad.h"
#include "state/LoadOnce.h"
#include "state/SafeMath.h"
#include "state/SaveData.h"

CoinsAdder::CoinsAdder() {
    Op("ResetVlaues", &CoinsAdder::ResetVlaues);
    Op("CoinsAddition", &CoinsAdder::CoinsAddition);
}

void CoinsAdder::Start() {
    LoadOnce::Apply();
    if (Text* t = coins.get()) t->text = std::to_string(SaveData::Instance().Coins);
}

void CoinsAdder::Update() {
    if (addNow) {
        addNow = false;
        PayIn(addCoins);
    }
    if (resetNow) {
        resetNow = false;
        ResetVlaues();
    }
}

void CoinsAdder::PayIn(int amount) {
    StopCount();
    addCoins = amount;
    totalCoins = SaveData::Instance().Coins;
    // Shown before the count starts: a count of nothing ends at once and must be able to hide it.
    if (GameObject* anim = coinsAnim.get()) anim->SetActive(true);
    count_ = StartCoroutine(CoinsAddition());
}

void CoinsAdder::StopCount() {
    if (count_ != 0) StopCoroutine(count_);
    count_ = 0;
    if (AudioSource* s = coinSound.get()) s->Stop();
    if (GameObject* anim = coinsAnim.get()) anim->SetActive(false);
    totalCoins = SaveData::Instance().Coins;
    Show();
}

void CoinsAdder::ResetVlaues() {
    totalCoins = 0;
    addCoins = 0;
}

void CoinsAdder::Show() {
    if (Text* t = coins.get()) t->text = std::to_string(totalCoins);
}

Routine CoinsAdder::CoinsAddition() {
    // A step count below one is taken as none (and keeps INT_MIN / -1 out).
    int perStep = doItrations > 0 ? addCoins / doItrations : 0;
    int remainder = SaturatingSubtract(addCoins, SaturatingMultiply(perStep, doItrations));
    int steps = doItrations;
    if (perStep == 0) {
        // Less than one coin a step: count up one coin at a time instead.
        perStep = 1;
        remainder = 0;
        steps = addCoins;
    }
    // Paid and saved before the first step: the steps below only show it.
    SaveData& save = SaveData::Instance();
    save.Coins = SaturatingAdd(save.Coins, SaturatingAdd(SaturatingMultiply(perStep, steps), remainder));
    GameSlicing_SaveLoad::SaveProgress();
    if (AudioSource* s = coinSound.get()) s->Play();

    for (int i = 0; i < steps; ++i) {
        totalCoins = SaturatingAdd(totalCoins, perStep);
        Show();
        co_await WaitForSecondsRealtime(kStepSeconds);
    }
    totalCoins = SaturatingAdd(totalCoins, remainder);
    Show();
    if (AudioSource* s = coinSound.get()) s->Stop();
    if (GameObject* anim = coinsAnim.get()) anim->SetActive(false);
    count_ = 0;
}
