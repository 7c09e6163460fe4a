#pragma once
#include <functional>
#include <string>

class SdlWindow;

// The page the game lives in: its persistent storage, its animation frames and
// its being hidden and shown again.
namespace WebPage {
inline constexpr const char* kDataFolder = "/save";

// Mounts the browser's persistent storage at kDataFolder and loads what it holds, and
// learns whether this tab holds the save folder (TabLock), then calls `ready` (from a
// later browser task). In the tab that holds it, writes there are copied back after every
// completed file write and whenever the page is hidden; until a copy has finished, what it
// takes is also in the page's local storage (UnsyncedFiles). A copy that fails leaves the
// game going on in memory, and is tried again. Another tab copies nothing, ever.
void MountStorage(std::function<void()> ready);
// How the player is told that this tab does not save, or that the store takes no saves.
void SetNotice(std::function<void(const std::string&)> show);
// The browser is asked once to keep the saves (not to clear them when short of space), at
// the first save made while `hasProgress` says the player has something to lose.
void AskToKeepSaves(std::function<bool()> hasProgress);
// True while a copy to persistent storage has not finished.
bool Flushing();

// Runs the window's frames on the browser's animation frames; never returns to
// the caller's loop. While the page is hidden the game and its sound stop, and
// they go on where they were when it is shown. `advance` says whether a frame
// steps the game (the automation driver steps it itself).
void RunFrames(SdlWindow* window, std::function<bool()> advance);

// The canvas's backing store is never wider than `width` pixels, however many device
// pixels the screen has (see tools/web/pixel-ratio.js); before the window is opened.
void LimitBackingStore(int width);
// Without WebGL the window's surface is one pixel a point: the backing store follows it,
// so the picture fills the canvas and a touch lands on what is drawn under it.
void OnePixelAPoint();

// Links open in a new tab.
bool OpenInNewTab(const std::string& url);

// The query value of the page's address, or empty.
std::string Query(const std::string& key);
}  // namespace WebPage
