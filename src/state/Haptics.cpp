/*
 * Sends a pulse of 15, 40 or 80 by kind, unless switched off or unavailable.
 */
#include "state/Haptics.h"

#include "platform/services/Vibration.h"
#include "state/SaveData.h"

namespace Haptics {
void Buzz(Kind kind) {
    if (!SaveData::Instance().isVibration || !Vibration::Available()) return;
    Vibration::Pulse(kind == Kind::Pick ? 15 : kind == Kind::Reward ? 40 : 80);
}
}  // namespace Haptics
