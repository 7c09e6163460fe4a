#include "platform/services/Vibration.h"

#include <utility>

#include "platform/core/EngineLocal.h"

namespace {
struct Device {
    std::function<bool()> available;
    std::function<void(int)> pulse;
};
// The page's or phone's vibrator, installed at start, in the engine's context.
const EngineLocal<Device> device;
Device& D() { return *device; }
}  // namespace

namespace Vibration {
bool Available() { return !D().available || D().available(); }

void Pulse(int milliseconds) {
    if (D().pulse && milliseconds > 0) D().pulse(milliseconds);
}

void SetDevice(std::function<bool()> available, std::function<void(int)> pulse) {
    D().available = std::move(available);
    D().pulse = std::move(pulse);
}
}  // namespace Vibration
