#pragma once
#include "platform/Behaviour.h"

class AudioSource;
class Text;

// Pays coins into the balance with a count-up: ten equal steps a tenth of a
// second apart (real time, so it also runs while the game is paused), then the
// remainder, then a save. Started by raising addNow with addCoins set.
class CoinsAdder : public Behaviour {
public:
    static constexpr float kStepSeconds = 0.1f;

    CoinsAdder();

    Ref<Text> coins;
    int totalCoins = 0;
    int addCoins = 0;
    int doItrations = 10;
    bool addNow = false;
    bool resetNow = false;
    Ref<AudioSource> coinSound;
    Ref<GameObject> coinsAnim;

    void Start() override;
    void Update() override;
    void ResetVlaues();
    Routine CoinsAddition();

private:
    void Show();
};
