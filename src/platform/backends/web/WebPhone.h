#pragma once
#include <string>

// What a phone's browser offers the game beyond the page: its vibration, and the page's own
// address (the game's web address, for Rate us and for Share).
namespace WebPhone {
// The device's vibration behind the Vibration switch, where the browser has one.
void InstallVibration();
// The browser's prefers-reduced-motion, the first value of the Reduced motion setting.
void ReadMotionWish();
// The page's local storage behind SessionStore.
void InstallSessionStore();
// The page's address without its query: where a friend opens the game.
std::string Address();
}  // namespace WebPhone
