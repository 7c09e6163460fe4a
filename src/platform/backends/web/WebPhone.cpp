/*
 * Connects the game's vibration, motion and session services to the browser, and reads the page's
 * address. Small JavaScript functions do the browser side; the functions in WebPhone hand them to
 * the services as callbacks, or call them once and pass on the result. Text from JavaScript
 * arrives in a buffer made with _malloc, which the C++ caller copies and then frees.
 */
#include "platform/backends/web/WebPhone.h"

#include <emscripten.h>

#include <cstdlib>

#include "platform/core/Motion.h"
#include "platform/io/SessionStore.h"
#include "platform/services/Vibration.h"

namespace {
// JavaScript inside, which clang-format would break.
// clang-format off
EM_JS(int, CanVibrate, (), {
    return typeof navigator.vibrate === 'function' ? 1 : 0;
});

// A browser that cannot answer the query gives 0, the same as a player without the wish.
EM_JS(int, WantsLessMotion, (), {
    try { return window.matchMedia('(prefers-reduced-motion: reduce)').matches ? 1 : 0; } catch (e) { return 0; }
});

EM_JS(void, Vibrate, (int ms), {
    try { navigator.vibrate(ms); } catch (e) {}
});

// Local storage may be full or switched off: then nothing is kept, and the game goes on.
EM_JS(char*, ReadKept, (const char* key), {
    let value = "";
    try { value = localStorage.getItem('dressup-session:' + UTF8ToString(key)) || ""; } catch (e) {}
    const n = lengthBytesUTF8(value) + 1, out = _malloc(n);
    stringToUTF8(value, out, n);
    return out;
});

EM_JS(void, WriteKept, (const char* key, const char* value), {
    const name = 'dressup-session:' + UTF8ToString(key), text = UTF8ToString(value);
    try {
        // Empty text removes the entry, and ReadKept gives empty text for a missing entry, so the
        // two read back alike.
        if (text) localStorage.setItem(name, text);
        else localStorage.removeItem(name);
    } catch (e) { console.warn('the contest in progress cannot be kept: ' + e); }
});

// Leaves out the fragment as well as the query.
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

void ReadMotionWish() { Motion::SetSystemPrefersReduced(WantsLessMotion() != 0); }

void InstallSessionStore() {
    SessionStore::SetBackend(
        [](const std::string& key) {
            // This buffer is owned here: the copy into a std::string has to come before the free.
            char* value = ReadKept(key.c_str());
            std::string out = value;
            std::free(value);
            return out;
        },
        [](const std::string& key, const std::string& value) { WriteKept(key.c_str(), value.c_str()); });
}

std::string Address() {
    char* value = PageAddress();
    std::string out = value;
    std::free(value);
    return out;
}
}  // namespace WebPhone
