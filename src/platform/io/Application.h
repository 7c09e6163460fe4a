#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "platform/io/Texts.h"

// Process-level facts and actions: the private data folder, the identifier,
// opening links, quitting and the screen sleep time-out.
namespace Application {
inline constexpr const char* kIdentifier = "studio.dressup.contest";
// Which build runs: the browser's carries other libraries (and buttons) than the desktop's.
#ifdef __EMSCRIPTEN__
inline constexpr const char* kBuild = "web";
#else
inline constexpr const char* kBuild = "desktop";
#endif
// A page cannot close itself: there the game is left for a goodbye card, and its buttons say "Leave".
inline constexpr bool kInBrowser = std::string_view(kBuild) == "web";
inline constexpr std::string_view kQuitLabel = kInBrowser ? Texts::Key("app.leave") : Texts::Key("app.quit");
inline constexpr int kSleepTimeoutNeverSleep = -1;
inline constexpr int kSleepTimeoutSystem = -2;

// The folder is created on first use. Main sets it from the window system's
// preference path or from --data-dir; tests point it at a temporary folder.
const std::string& persistentDataPath();
void SetPersistentDataPath(const std::string& folder);

// Only http, https and store links open, and never through a shell.
bool IsOpenableLink(const std::string& url);
bool OpenURL(const std::string& url);
// A folder of the player's (an existing absolute path) shown in the desktop's file
// manager, through the same opener as links.
bool OpenFolder(const std::string& folder);
// Replaces the real opener (tests record links instead of starting a browser).
void SetLinkOpener(std::function<bool(const std::string&)> opener);
// The desktop's opener, the default: xdg-open, started without a shell.
bool SpawnLinkOpener(const std::string& url);
// Collects the openers that have ended, without waiting for any (once a frame and at the end).
void ReapLinkOpeners();
const std::string& LastOpenedURL();

void Quit();
bool QuitRequested();
void ClearQuit();

void SetSleepTimeout(int value);
int SleepTimeout();
}  // namespace Application
