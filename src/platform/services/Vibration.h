#pragma once
#include <functional>

// Short vibrations where the device has them. A phone's browser says whether it can vibrate;
// the desktop keeps its switch and has nothing to shake.
namespace Vibration {
bool Available();
void Pulse(int milliseconds);
// The backend's device (the browser's); tests record the pulses.
void SetDevice(std::function<bool()> available, std::function<void(int)> pulse);
}  // namespace Vibration
