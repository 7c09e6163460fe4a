#include "platform/backends/web/UnsyncedFiles.h"

#include <emscripten.h>

namespace {
// JavaScript inside, which clang-format would break. Each file is one local storage item:
// "F", the file's time of change, ":", a check sum, ":", then its bytes one character each;
// "D", the time, ":", the sum, ":" for a file removed. Items of older pages ("f" and its
// bytes, "d") have no time: they count as older than any file in the store. A file's version
// is its node and time of change (every atomic write makes a new node).
// clang-format off
EM_JS(void, DefineKept, (), {
    const kPrefix = 'dressup-unsynced:', kRoomKey = 'dressup-unsynced-room', kRoom = 65536;
    const sum = (text) => {
        let h = 0x811c9dc5;
        for (let i = 0; i < text.length; i++) h = Math.imul(h ^ text.charCodeAt(i), 0x01000193) >>> 0;
        return h.toString(16);
    };
    const bytesOf = (chars) => {
        const bytes = new Uint8Array(chars.length);
        for (let i = 0; i < chars.length; i++) bytes[i] = chars.charCodeAt(i);
        return bytes;
    };
    // The file's own kind must read: a record as a JSON object, a picture as a whole PNG.
    const kindHolds = (path, bytes) => {
        const name = path.endsWith('.bak') ? path.slice(0, -4) : path;
        if (name.endsWith('.json')) {
            try {
                const value = JSON.parse(new TextDecoder('utf-8', {fatal: true}).decode(bytes));
                return value !== null && typeof value === 'object' && !Array.isArray(value);
            } catch (e) { return false; }
        }
        if (name.endsWith('.png')) {
            const head = [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a];
            const tail = [0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82];
            return bytes.length > 20 && head.every((b, i) => bytes[i] === b) &&
                   tail.every((b, i) => bytes[bytes.length - 8 + i] === b);
        }
        return true;
    };
    // {removed, time, bytes} or a reason it is refused.
    const read = (path, value) => {
        if (value === 'd') return {removed: true, time: -Infinity};
        if (value[0] === 'f') return {removed: false, time: -Infinity, bytes: bytesOf(value.slice(1))};
        const m = /^([FD])([0-9]{1,16}):([0-9a-f]{1,8}):/.exec(value);
        if (!m) return 'that is not one of ours';
        const body = value.slice(m[0].length);
        if (sum(m[1] + m[2] + ':' + body) !== m[3]) return 'whose check sum does not hold';
        if (m[1] === 'D') return body === "" ? {removed: true, time: Number(m[2])} : 'of a removal with bytes';
        return {removed: false, time: Number(m[2]), bytes: bytesOf(body)};
    };
    Module.dressupKept = {
        kPrefix, kRoomKey,
        item: (removed, time, chars) => {
            const head = (removed ? 'D' : 'F') + time + ':';
            return head + sum(head + chars) + ':' + chars;
        },
        read, kindHolds,
        makeRoom: () => {
            try { if (localStorage.getItem(kRoomKey) === null) localStorage.setItem(kRoomKey, ' '.repeat(kRoom)); } catch (e) {}
        },
        // A save kept when local storage is full takes the room held for it.
        set: (key, value) => {
            try { localStorage.setItem(key, value); return; } catch (e) {
                if (value.length > kRoom || localStorage.getItem(kRoomKey) === null) throw e;
            }
            localStorage.removeItem(kRoomKey);
            localStorage.setItem(key, value);
        },
        versions: (root) => {
            const out = {};
            const walk = (dir) => {
                for (const name of FS.readdir(dir)) {
                    if (name === '.' || name === '..') continue;
                    const path = dir + '/' + name, info = FS.stat(path);
                    if (FS.isDir(info.mode)) walk(path);
                    else if (FS.isFile(info.mode)) out[path] = info.ino + ':' + (+info.mtime);
                }
            };
            walk(root);
            return out;
        },
    };
});

EM_JS(int, RestoreFiles, (const char* folder, int holder), {
    const root = UTF8ToString(folder), K = Module.dressupKept, prefix = K.kPrefix + root + '/';
    const kept = Module.dressupUnsynced = {kept: {}, taking: {}, seen: {}, warned: false};
    let restored = 0;
    const ignore = (key, why) => {
        console.warn('a kept copy ' + why + ' is ignored: ' + key.slice(K.kPrefix.length));
        if (holder) try { localStorage.removeItem(key); } catch (e) {}
    };
    try {
        const keys = [];
        for (let i = 0; i < localStorage.length; i++) if (localStorage.key(i).startsWith(K.kPrefix)) keys.push(localStorage.key(i));
        for (const key of keys) {
            const path = key.slice(K.kPrefix.length), value = localStorage.getItem(key);
            // Only a file inside the save folder comes back, whatever the key says.
            if (!key.startsWith(prefix) || path.split('/').some((part) => part === '..' || part === '.')) {
                ignore(key, 'outside the save folder');
                continue;
            }
            const copy = K.read(path, value);
            if (typeof copy === 'string') { ignore(key, copy); continue; }
            if (!copy.removed && !K.kindHolds(path, copy.bytes)) { ignore(key, 'that does not read as its kind of file'); continue; }
            const there = FS.analyzePath(path).exists ? +FS.stat(path).mtime : null;
            if (there === null && copy.removed) { ignore(key, 'of a removal of a file not there'); continue; }
            if (there !== null && !(copy.time > there)) { ignore(key, "no newer than the store's file"); continue; }
            try {
                if (copy.removed) {
                    FS.unlink(path);
                } else {
                    FS.mkdirTree(path.slice(0, path.lastIndexOf('/')));
                    FS.writeFile(path, copy.bytes);
                    if (copy.time > 0) FS.utime(path, copy.time, copy.time);
                }
                kept.kept[path] = 'restored';
                restored++;
            } catch (e) {
                console.warn('an unsaved copy of ' + path + ' could not be put back: ' + e);
            }
        }
    } catch (e) {
        console.warn("the page's local storage cannot be read: " + e);
    }
    if (holder) K.makeRoom();
    kept.seen = K.versions(root);
    return restored;
});

EM_JS(void, NoteFiles, (const char* folder), {
    const K = Module.dressupKept, kept = Module.dressupUnsynced, now = K.versions(UTF8ToString(folder));
    const keep = (path, value, version) => {
        const key = K.kPrefix + path;
        try {
            K.set(key, value);
            kept.kept[path] = version;
        } catch (e) {
            // An older copy must not come back over this write: the persistent store alone has it.
            try { localStorage.removeItem(key); } catch (ignored) {}
            delete kept.kept[path];
            if (!kept.warned) console.warn('a copy of ' + path + ' could not be kept in local storage: ' + e);
            kept.warned = true;
        }
    };
    for (const path in now) {
        if (kept.seen[path] === now[path]) continue;
        const bytes = FS.readFile(path);
        let text = "";
        for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
        keep(path, K.item(false, +FS.stat(path).mtime, text), now[path]);
    }
    for (const path in kept.seen) if (!(path in now)) keep(path, K.item(true, Date.now(), ""), 'removed');
    kept.seen = now;
});

EM_JS(void, CopyStartedJs, (), {
    const kept = Module.dressupUnsynced;
    kept.taking = Object.assign({}, kept.kept);
});

EM_JS(void, CopyFinishedJs, (), {
    const K = Module.dressupKept, kept = Module.dressupUnsynced;
    for (const path in kept.taking) {
        if (kept.kept[path] !== kept.taking[path]) continue;
        try { localStorage.removeItem(K.kPrefix + path); } catch (e) {}
        delete kept.kept[path];
    }
    kept.taking = {};
    K.makeRoom();
});
// clang-format on
}  // namespace

namespace UnsyncedFiles {
bool Restore(const char* folder, bool holder) {
    DefineKept();
    return RestoreFiles(folder, holder ? 1 : 0) > 0;
}
void Note(const char* folder) { NoteFiles(folder); }
void CopyStarted() { CopyStartedJs(); }
void CopyFinished() { CopyFinishedJs(); }
}  // namespace UnsyncedFiles
