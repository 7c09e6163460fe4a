#include "platform/web/WebPage.h"

#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include "platform/Log.h"
#include "platform/StorageFlush.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/web/UnsyncedFiles.h"

// The browser page's, which lives as long as the process.
namespace {
std::function<void()> whenMounted;
bool flushWanted = false;
bool flushing = false;
bool hidden = false;
SdlWindow* window = nullptr;
std::function<bool()> advance;

// JavaScript inside, which clang-format would break.
// clang-format off
EM_JS(void, MountAndLoad, (const char* folder), {
    const path = UTF8ToString(folder);
    try { FS.mkdir(path); } catch (e) {}
    FS.mount(IDBFS, {}, path);
    FS.syncfs(true, (error) => {
        if (error) console.warn('persistent storage could not be read: ' + error);
        _dressup_storage_mounted();
    });
});

EM_JS(void, CopyToStorage, (), {
    FS.syncfs(false, (error) => {
        if (error) console.warn('persistent storage could not be written: ' + error);
        _dressup_storage_flushed(error ? 0 : 1);
    });
});

// The page may be closed right after it is hidden: "pagehide" and a hidden page
// copy the storage at once.
EM_JS(void, WatchPageHide, (), {
    addEventListener('pagehide', () => _dressup_page_hidden());
});

EM_JS(void, SetBackingWidth, (int width), {
    Module['dressupBackingWidth'] = width;
});

// A resize tells SDL to size the backing store again, now one pixel a point.
EM_JS(void, BackingAtOnePixelAPoint, (), {
    Module['dressupBackingOnePixel'] = true;
    dispatchEvent(new Event('resize'));
});

EM_JS(int, OpenTab, (const char* url), {
    const opened = window.open(UTF8ToString(url), '_blank', 'noopener,noreferrer');
    return opened === null ? 0 : 1;
});

EM_JS(char*, QueryValue, (const char* key), {
    const value = new URLSearchParams(location.search).get(UTF8ToString(key)) || "";
    const n = lengthBytesUTF8(value) + 1, out = _malloc(n);
    stringToUTF8(value, out, n);
    return out;
});
// clang-format on

void StartFlush() {
    // Two copies never overlap: a request during a copy only leaves flushWanted set, and
    // dressup_storage_flushed calls here again. Three writes during one copy thus cost one more
    // copy, not three.
    if (flushing || !flushWanted) return;
    flushWanted = false;
    flushing = true;
    // Comes before the copy, so that a write noted while it runs is not counted as taken and stays
    // in local storage when it finishes.
    UnsyncedFiles::CopyStarted();
    CopyToStorage();
}

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* e, void*) {
    bool nowHidden = e->hidden != 0;
    if (nowHidden == hidden) return EM_FALSE;
    hidden = nowHidden;
    Log::Info(hidden ? "page hidden: game paused" : "page shown: game goes on");
    SDL_PauseAudio(hidden ? 1 : 0);
    if (hidden) {
        flushWanted = true;
        StartFlush();
        emscripten_pause_main_loop();
    } else {
        if (window) window->ResetClock();
        emscripten_resume_main_loop();
    }
    return EM_FALSE;
}

void OneFrame() {
    // Until the last save is in persistent storage the game waits, so nothing goes on
    // that a reload could undo; the page still answers and draws.
    bool step = !flushing && (!advance || advance());
    window->Frame(step);
    StartFlush();
}
}  // namespace

extern "C" {
EMSCRIPTEN_KEEPALIVE void dressup_storage_mounted() {
    if (UnsyncedFiles::Restore(WebPage::kDataFolder)) {
        Log::Info("saves the last visit had not yet copied to the browser's storage are back");
        flushWanted = true;
        StartFlush();
    }
    // The load's callback comes here after an error too, so the game starts either way, with any
    // restored files already in place.
    if (auto ready = std::move(whenMounted)) ready();
}
EMSCRIPTEN_KEEPALIVE void dressup_storage_flushed(int ok) {
    flushing = false;
    // After a failed copy the local storage copies stay, for the next page load to put back or a
    // later good copy to clear.
    if (ok) UnsyncedFiles::CopyFinished();
    if (!ok) Log::Error("the save could not be copied to the browser's storage");
    StartFlush();  // writes made meanwhile
}
EMSCRIPTEN_KEEPALIVE void dressup_page_hidden() {
    flushWanted = true;
    StartFlush();
}
EMSCRIPTEN_KEEPALIVE int dressup_flushing() { return flushing || flushWanted ? 1 : 0; }
}

namespace WebPage {
void MountStorage(std::function<void()> ready) {
    whenMounted = std::move(ready);
    StorageFlush::SetHandler([] {
        UnsyncedFiles::Note(kDataFolder);
        flushWanted = true;
        StartFlush();
    });
    WatchPageHide();
    MountAndLoad(kDataFolder);
}

bool Flushing() { return flushing || flushWanted; }

void RunFrames(SdlWindow* w, std::function<bool()> a) {
    window = w;
    advance = std::move(a);
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, OnVisibility);
    window->ResetClock();
    // The first 0 follows the browser's animation frames; the second makes this call return, so
    // the window must outlive the caller.
    emscripten_set_main_loop(OneFrame, 0, 0);
}

void LimitBackingStore(int width) { SetBackingWidth(width); }

void OnePixelAPoint() { BackingAtOnePixelAPoint(); }

bool OpenInNewTab(const std::string& url) { return OpenTab(url.c_str()) != 0; }

std::string Query(const std::string& key) {
    // The JavaScript side allocated this with _malloc, so it is freed here once copied.
    char* value = QueryValue(key.c_str());
    std::string out = value;
    free(value);
    return out;
}
}  // namespace WebPage
