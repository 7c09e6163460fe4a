/*
 * Forwards vibration calls to callbacks installed with SetDevice; a pulse without a callback, or
 * of no positive length, is dropped.
 */
#include "platform/Vibration.h"

#include <utility>

namespace {
struct Device {
    std::function<bool()> available;
    std::function<void(int)> pulse;
};
Device& D() {
    static Device device;
    return device;
}
}  // namespace

namespace Vibration {
// Without an availability callback the answer is true.
bool Available() { return !D().available || D().available(); }

void Pulse(int milliseconds) {
    if (D().pulse && milliseconds > 0) D().pulse(milliseconds);
}

void SetDevice(std::function<bool()> available, std::function<void(int)> pulse) {
    D().available = std::move(available);
    D().pulse = std::move(pulse);
}
}  // namespace Vibration
