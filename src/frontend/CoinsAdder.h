#pragma once
#include "platform/core/Behaviour.h"

class AudioSource;
class Text;

// Pays coins into the balance with a count-up. The whole amount is paid and
// saved as the count starts, so leaving the screen mid-count loses nothing;
// the count is only what the player sees: ten equal steps a tenth of a second
// apart (real time, so it also runs while the game is paused), then the
// remainder. Started by raising addNow with addCoins set, or by PayIn.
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
    // Pays `amount` at once, as a raised addNow does on the next frame.
    void PayIn(int amount);
    // Ends a count in progress and shows the balance as it stands (after a reset, say).
    void StopCount();

private:
    void Show();
    RoutineId count_ = 0;
};
