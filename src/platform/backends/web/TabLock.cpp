#include "platform/backends/web/TabLock.h"

#include <emscripten.h>

namespace {
std::function<void(bool)> whenDecided;

// JavaScript inside, which clang-format would break.
// clang-format off
EM_JS(void, AskForLock, (), {
    const kName = 'dressup-save-folder';
    let decided = false;
    const decide = (held) => {
        if (decided) return;
        decided = true;
        _dressup_tab_lock_decided(held ? 1 : 0);
    };
    // Without a lock manager (an insecure page has none): ask the other tabs; one that holds
    // the folder, or that asks at the same time with a lower number, keeps it.
    const overChannel = () => {
        if (typeof BroadcastChannel === 'undefined') { decide(true); return; }
        const channel = new BroadcastChannel(kName), me = Math.random();
        let state = 'asking';
        channel.onmessage = (event) => {
            const m = event.data || {};
            if (m.type === 'ask' && state === 'held') channel.postMessage({type: 'held'});
            else if (state === 'asking' && (m.type === 'held' || (m.type === 'ask' && m.id < me))) {
                state = 'elsewhere';
                decide(false);
            }
        };
        channel.postMessage({type: 'ask', id: me});
        setTimeout(() => {
            if (state !== 'asking') return;
            state = 'held';
            decide(true);
        }, 300);
    };
    if (!navigator.locks || !navigator.locks.request) { overChannel(); return; }
    // A page reloaded may ask before its former self has let go: it waits a moment for the
    // lock, and a tab open all along keeps it. Held by a promise that never settles, the
    // lock goes with the page.
    const wait = new AbortController(), bound = setTimeout(() => wait.abort(), 1000);
    navigator.locks.request(kName, {signal: wait.signal}, () => {
        clearTimeout(bound);
        decide(true);
        return new Promise(() => {});
    }).catch((e) => {
        clearTimeout(bound);
        if (e && e.name === 'AbortError') { decide(false); return; }
        console.warn('the tab lock cannot be asked for: ' + e);
        overChannel();
    });
});
// clang-format on
}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void dressup_tab_lock_decided(int held) {
    if (auto decided = std::move(whenDecided)) decided(held != 0);
}

namespace TabLock {
void Take(std::function<void(bool)> decided) {
    whenDecided = std::move(decided);
    AskForLock();
}
}  // namespace TabLock
