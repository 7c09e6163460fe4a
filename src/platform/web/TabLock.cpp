#include "platform/web/TabLock.h"

#include <emscripten.h>

namespace {
std::function<void(bool)> whenDecided;

// JavaScript inside, which clang-format would break.
// clang-format off
EM_JS(void, AskForLock, (), {
    const kName = 'dressup-save-folder';
    const decide = (held) => _dressup_tab_lock_decided(held ? 1 : 0);
    if (navigator.locks && navigator.locks.request) {
        // Held by a promise that never settles: the lock goes with the page.
        navigator.locks.request(kName, {ifAvailable: true}, (lock) => {
            decide(lock !== null);
            return lock ? new Promise(() => {}) : undefined;
        }).catch((e) => { console.warn('the tab lock cannot be asked for: ' + e); decide(true); });
        return;
    }
    if (typeof BroadcastChannel === 'undefined') { decide(true); return; }
    // Without a lock manager: ask the other tabs; one that holds the folder, or that asks
    // at the same time with a lower number, keeps it.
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
