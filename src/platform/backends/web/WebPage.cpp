#include "platform/backends/web/WebPage.h"

#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/backends/sdl/SdlWindow.h"
#include "platform/backends/web/TabLock.h"
#include "platform/backends/web/UnsyncedFiles.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/io/Application.h"
#include "platform/io/DataFolderLock.h"
#include "platform/io/StorageFlush.h"
#include "platform/io/Texts.h"

// The browser page's, which lives as long as the process.
namespace {
constexpr std::string_view kOtherTab = Texts::Key("web.otherTab");
constexpr std::string_view kCannotSave = Texts::Key("web.cannotSave");
// A game step waits this long at most for a copy: a slow store never stops the game.
constexpr double kStepWaitMs = 2000;
// After a failed copy, the next try; until then saves are kept in memory (and local storage).
constexpr double kRetryMs = 5000;
// Hidden longer than this, the game comes back under its pause panel.
constexpr double kAwayMs = 1000;

std::function<void()> whenMounted;
std::function<void(const std::string&)> notify;
std::vector<std::string> notices;  // shown at the next frame, inside the game's own loop
bool lockKnown = false;
bool storageRead = false;
bool holder = true;  // this tab holds the save folder: only it copies to storage
bool flushWanted = false;
bool flushing = false;
double copyStartedMs = 0;
bool failing = false;  // the last copy failed: the game goes on in memory
bool toldFailing = false;
double retryAtMs = 0;
std::function<bool()> hasProgress;
bool persistAsked = false;
bool hidden = false;
bool sideways = false;  // a phone held sideways: the game waits under the card (tools/web/screen.js)
double awayAtMs = 0;
// The view the screen was last fitted to (tools/web/screen.js): width, height, then the safe insets.
float fittedView[6] = {};
SdlWindow* window = nullptr;
std::function<bool()> advance;

// JavaScript inside, which clang-format would break.
// clang-format off
// The file system answers a copy only when its transaction completes or errs: one that
// aborts (the store is full) is never answered, and a connection the browser closed (the
// store cleared) fails every later copy. So aborts fail the copy in hand, and a closed
// connection is forgotten and the whole folder copied again through a new one.
EM_JS(void, WatchDatabase, (), {
    const open = IDBFS.getDB;
    IDBFS.getDB = (name, callback) => open(name, (error, db) => {
        if (db && !db.dressupWatched) {
            db.dressupWatched = true;
            const transaction = db.transaction.bind(db);
            db.transaction = (...args) => {
                const t = transaction(...args);
                t.addEventListener('abort', () => Module.dressupCopyFailed && Module.dressupCopyFailed(t.error || 'aborted'));
                return t;
            };
            db.addEventListener('close', () => {
                if (IDBFS.dbs[name] === db) delete IDBFS.dbs[name];
                _dressup_storage_lost();
            });
        }
        callback(error, db);
    });
});

EM_JS(void, MountAndLoad, (const char* folder), {
    const path = UTF8ToString(folder);
    try { FS.mkdir(path); } catch (e) {}
    FS.mount(IDBFS, {}, path);
    let answered = false;
    const answer = (error) => {
        if (answered) return;
        answered = true;
        Module.dressupCopyFailed = null;
        if (error) console.warn('persistent storage could not be read: ' + error);
        _dressup_storage_mounted();
    };
    Module.dressupCopyFailed = answer;
    try { FS.syncfs(true, answer); } catch (e) { answer(e); }
});

// Answered once: done, failed, aborted or not answered within ten seconds. A failed
// copy's connection is dropped, so the next opens the store afresh.
EM_JS(void, CopyToStorage, (const char* folder), {
    const path = UTF8ToString(folder);
    let answered = false, bound = 0;
    const answer = (error) => {
        if (answered) return;
        answered = true;
        clearTimeout(bound);
        if (Module.dressupCopyFailed === answer) Module.dressupCopyFailed = null;
        if (error) {
            console.warn('persistent storage could not be written: ' + error);
            const db = IDBFS.dbs[path];
            delete IDBFS.dbs[path];
            try { if (db) db.close(); } catch (e) {}
        }
        _dressup_storage_flushed(error ? 0 : 1);
    };
    bound = setTimeout(() => answer('no answer within ten seconds'), 10000);
    Module.dressupCopyFailed = answer;
    try { FS.syncfs(false, answer); } catch (e) { answer(e); }
});

// Asked once the player has progress, and only once: the browser then keeps the saves
// when it runs short of space instead of clearing them.
EM_JS(void, AskToPersist, (), {
    if (!navigator.storage || !navigator.storage.persist) return;
    try {
        if (localStorage.getItem('dressup-persist-asked')) return;
        localStorage.setItem('dressup-persist-asked', '1');
    } catch (e) {}
    navigator.storage.persisted().then((already) => already || navigator.storage.persist())
        .then((kept) => console.log(kept ? 'the browser keeps the saves' : 'the browser may clear the saves when short of space'))
        .catch((e) => console.warn('cannot ask the browser to keep the saves: ' + e));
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

// The view and its safe insets as screen.js last measured them; 0 when it has not.
EM_JS(int, ReadView, (float* out), {
    if (typeof dressupScreen === 'undefined') return 0;
    const v = dressupScreen.view;
    [v.width, v.height, v.top, v.right, v.bottom, v.left].forEach((n, i) => HEAPF32[(out >> 2) + i] = n);
    return v.width > 0 && v.height > 0 ? 1 : 0;
});

EM_JS(int, HeldSideways, (), {
    return typeof dressupScreen !== 'undefined' && dressupScreen.sideways ? 1 : 0;
});

EM_JS(int, OpenTab, (const char* url), {
    const opened = window.open(UTF8ToString(url), '_blank', 'noopener,noreferrer');
    return opened === null ? 0 : 1;
});

// The player chose to leave (tools/web/phone.js): a page cannot close itself, so it says goodbye.
EM_JS(void, SayGoodbye, (), {
    if (typeof dressupPhone !== 'undefined') dressupPhone.Leave();
});

EM_JS(char*, QueryValue, (const char* key), {
    const value = new URLSearchParams(location.search).get(UTF8ToString(key)) || "";
    const n = lengthBytesUTF8(value) + 1, out = _malloc(n);
    stringToUTF8(value, out, n);
    return out;
});
// clang-format on

void Tell(const std::string& text) {
    Log::Info("the player is told: " + text);
    notices.push_back(text);
}

// `now`: a copy whatever the wait after a failure (the page is going).
void StartFlush(bool now = false) {
    if (!holder || flushing || !flushWanted) return;
    if (failing && !now && emscripten_get_now() < retryAtMs) return;
    flushWanted = false;
    flushing = true;
    copyStartedMs = emscripten_get_now();
    UnsyncedFiles::CopyStarted();
    CopyToStorage(WebPage::kDataFolder);
}

// Both the lock and the store's files must be known before the game loads or writes a save.
void StartWhenKnown() {
    if (!lockKnown || !storageRead) return;
    if (!holder) {
        DataFolderLock::MarkHeldElsewhere(WebPage::kDataFolder);
        Log::Warning("the game is open in another tab; this one plays without saving");
        Tell(Texts::Get(kOtherTab));
    }
    if (UnsyncedFiles::Restore(WebPage::kDataFolder, holder) && holder) {
        Log::Info("saves the last visit had not yet copied to the browser's storage are back");
        flushWanted = true;
        StartFlush();
    }
    if (auto ready = std::move(whenMounted)) ready();
}

// A hidden page and a phone held sideways both stop the game and its sound until the player is back.
bool Away() { return hidden || sideways; }

void AwayChanged(bool wasAway) {
    bool away = Away();
    if (away == wasAway) return;
    // Away for more than a moment, the player comes back to a paused game, not one already going.
    if (away) awayAtMs = emscripten_get_now();
    else if (emscripten_get_now() - awayAtMs > kAwayMs) Input::QueueReturn();
    SDL_PauseAudio(away ? 1 : 0);
    if (away) {
        flushWanted = true;
        StartFlush(true);
        emscripten_pause_main_loop();
    } else {
        if (window) window->ResetClock();
        emscripten_resume_main_loop();
    }
}

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* e, void*) {
    bool nowHidden = e->hidden != 0;
    if (nowHidden == hidden) return EM_FALSE;
    bool wasAway = Away();
    hidden = nowHidden;
    Log::Info(hidden ? "page hidden: game paused" : "page shown: game goes on");
    AwayChanged(wasAway);
    return EM_FALSE;
}

// The phone turned sideways or upright: the card says so (screen.js), and the game waits or goes on.
void SetSideways(bool now) {
    if (now == sideways) return;
    bool wasAway = Away();
    sideways = now;
    Log::Info(sideways ? "phone held sideways: game paused" : "phone upright: game goes on");
    if (window) AwayChanged(wasAway);
}

// The screen follows the view: a turned phone, a browser's bars coming and going, a resized window.
void FitScreen() {
    float view[6];
    if (!ReadView(view) || std::equal(view, view + 6, fittedView)) return;
    std::copy(view, view + 6, fittedView);
    window->SetScreen(Screen::Fit(view[0], view[1], {view[2], view[3], view[4], view[5]}));
}

void OneFrame() {
    if (notify)
        for (const std::string& text : std::exchange(notices, {})) notify(text);
    // Until the last save is in persistent storage the game waits a moment, so nothing goes
    // on that a reload could undo; never longer, so a slow or full store does not stop it.
    bool waiting = flushing && emscripten_get_now() - copyStartedMs < kStepWaitMs;
    bool step = !waiting && (!advance || advance());
    FitScreen();
    window->Frame(step);
    StartFlush();
    if (Application::QuitRequested()) {
        Application::ClearQuit();
        Log::Info("the player leaves the game: the goodbye card");
        SDL_PauseAudio(1);
        flushWanted = true;
        StartFlush(true);
        SayGoodbye();
    }
}
}  // namespace

extern "C" {
EMSCRIPTEN_KEEPALIVE void dressup_storage_mounted() {
    storageRead = true;
    StartWhenKnown();
}
EMSCRIPTEN_KEEPALIVE void dressup_storage_flushed(int ok) {
    flushing = false;
    if (ok) {
        UnsyncedFiles::CopyFinished();
        if (failing) Log::Info("the browser's storage takes the saves again");
        failing = false;
        toldFailing = false;
    } else {
        Log::Error("the save could not be copied to the browser's storage; the game goes on and tries again");
        flushWanted = true;
        failing = true;
        retryAtMs = emscripten_get_now() + kRetryMs;
        if (!toldFailing) Tell(Texts::Get(kCannotSave));
        toldFailing = true;
    }
    StartFlush();  // writes made meanwhile
}
// The browser closed the store under the game (its data cleared): all of it is written again.
EMSCRIPTEN_KEEPALIVE void dressup_storage_lost() {
    Log::Warning("the browser's storage was closed under the game; writing the saves to it again");
    flushWanted = true;
    StartFlush(true);
}
EMSCRIPTEN_KEEPALIVE void dressup_page_hidden() {
    flushWanted = true;
    StartFlush(true);
}
// The browser's back (tools/web/phone.js) is the game's back, as Escape is in the window.
EMSCRIPTEN_KEEPALIVE void dressup_back() { Input::QueueBack(); }
// Back from the goodbye card to the game.
EMSCRIPTEN_KEEPALIVE void dressup_stay() {
    if (!hidden) SDL_PauseAudio(0);
}
// The phone was turned sideways (1) or upright again (0): the card says so, and the game waits.
EMSCRIPTEN_KEEPALIVE void dressup_turned(int nowSideways) { SetSideways(nowSideways != 0); }
// Whether a script of the automation driver waits before its next command, as the game does.
EMSCRIPTEN_KEEPALIVE int dressup_flushing() { return holder && !failing && (flushing || flushWanted) ? 1 : 0; }
}

namespace WebPage {
void MountStorage(std::function<void()> ready) {
    whenMounted = std::move(ready);
    StorageFlush::SetHandler([] {
        if (!holder) return;
        UnsyncedFiles::Note(kDataFolder);
        flushWanted = true;
        if (!persistAsked && hasProgress && hasProgress()) {
            persistAsked = true;
            AskToPersist();
        }
        StartFlush();
    });
    WatchPageHide();
    WatchDatabase();
    TabLock::Take([](bool held) {
        holder = held;
        lockKnown = true;
        StartWhenKnown();
    });
    MountAndLoad(kDataFolder);
}

bool Flushing() { return flushing || flushWanted; }

void SetNotice(std::function<void(const std::string&)> show) { notify = std::move(show); }

void AskToKeepSaves(std::function<bool()> progress) { hasProgress = std::move(progress); }

void RunFrames(SdlWindow* w, std::function<bool()> a) {
    window = w;
    advance = std::move(a);
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, OnVisibility);
    window->ResetClock();
    FitScreen();
    emscripten_set_main_loop(OneFrame, 0, 0);
    // Opened sideways (perhaps told before there was a game to pause): the card is up already, and
    // the game waits from its first frame.
    bool held = sideways || HeldSideways();
    sideways = false;
    SetSideways(held);
}

void LimitBackingStore(int width) { SetBackingWidth(width); }

void OnePixelAPoint() { BackingAtOnePixelAPoint(); }

bool OpenInNewTab(const std::string& url) { return OpenTab(url.c_str()) != 0; }

std::string Query(const std::string& key) {
    char* value = QueryValue(key.c_str());
    std::string out = value;
    free(value);
    return out;
}
}  // namespace WebPage
