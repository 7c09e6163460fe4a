#pragma once
#include "platform/core/Behaviour.h"
#include "state/PrefKeys.h"

class CoinsAdder;

// A gift of coins once a calendar day, paid in through a coin counter. The day
// of the last claim is kept in the preference store, apart from the save file.
class DailyGift : public Behaviour {
public:
    static constexpr const char* kLastClaimKey = PrefKeys::kDailyGiftDay;

    DailyGift();

    Ref<CoinsAdder> adder;
    Ref<GameObject> giftButton;  // hidden once today's gift is taken
    Ref<GameObject> takenMark;   // shown instead, until tomorrow
    int giftCoins = 500;

    void Start() override;
    void ClaimGift();
    bool ClaimedToday() const;

    // Today as yyyymmdd in local time.
    static int Today();

private:
    void ShowClaimed(bool claimed);
};
