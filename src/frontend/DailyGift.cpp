#include "frontend/DailyGift.h"

#include <ctime>

#include "frontend/CoinsAdder.h"
#include "platform/core/Log.h"
#include "platform/io/Prefs.h"

DailyGift::DailyGift() { Op("ClaimGift", &DailyGift::ClaimGift); }

int DailyGift::Today() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return (local.tm_year + 1900) * 10000 + (local.tm_mon + 1) * 100 + local.tm_mday;
}

bool DailyGift::ClaimedToday() const { return PlayerPrefs::GetInt(kLastClaimKey) == Today(); }

void DailyGift::Start() { ShowClaimed(ClaimedToday()); }

void DailyGift::ShowClaimed(bool claimed) {
    if (GameObject* b = giftButton.get()) b->SetActive(!claimed);
    if (GameObject* m = takenMark.get()) m->SetActive(claimed);
}

void DailyGift::ClaimGift() {
    if (ClaimedToday()) return;
    CoinsAdder* counter = adder.get();
    if (!counter) {
        Log::Warning("daily gift has no coin counter to pay into");
        return;
    }
    // The whole gift is paid and saved now, the claim recorded with it: the
    // count that follows only shows it, so no way out of the screen loses coins,
    // and a second press during the count finds the gift taken.
    counter->PayIn(giftCoins);
    PlayerPrefs::SetInt(kLastClaimKey, Today());
    ShowClaimed(true);
}
