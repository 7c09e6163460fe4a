/*
 * Connects the browser's vibration to the game's Vibration device and returns the page's address,
 * both through small JavaScript functions.
 */
#include "platform/web/WebPhone.h"

#include <emscripten.h>

#include <cstdlib>

#include "platform/Vibration.h"

namespace {
// JavaScript inside, which clang-format would break.
// clang-format off
EM_JS(int, CanVibrate, (), {
    return typeof navigator.vibrate === 'function' ? 1 : 0;
});

EM_JS(void, Vibrate, (int ms), {
    try { navigator.vibrate(ms); } catch (e) {}
});

// Origin and path leave out the query and fragment. The text is allocated with malloc, so the
// caller has to free it.
EM_JS(char*, PageAddress, (), {
    const value = location.origin + location.pathname;
    const n = lengthBytesUTF8(value) + 1, out = _malloc(n);
    stringToUTF8(value, out, n);
    return out;
});
// clang-format on
}  // namespace

namespace WebPhone {
void InstallVibration() {
    Vibration::SetDevice([] { return CanVibrate() != 0; }, [](int ms) { Vibrate(ms); });
}

std::string Address() {
    char* value = PageAddress();
    std::string out = value;
    std::free(value);
    return out;
}
}  // namespace WebPhone
