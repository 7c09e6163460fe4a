#include "platform/web/UnsyncedFiles.h"

#include <emscripten.h>

namespace {
// JavaScript inside, which clang-format would break. Each file is one local storage item:
// "f" and its bytes one character each, or "d" for a file removed. A file's version is its
// node and time of change (every atomic write makes a new node).
// clang-format off
EM_JS(int, RestoreFiles, (const char* folder), {
    const root = UTF8ToString(folder), prefix = 'dressup-unsynced:' + root + '/';
    const kept = Module.dressupUnsynced = {kept: {}, taking: {}, seen: {}, warned: false};
    let restored = 0;
    try {
        for (let i = 0; i < localStorage.length; i++) {
            const key = localStorage.key(i);
            if (!key.startsWith(prefix)) continue;
            const path = key.slice('dressup-unsynced:'.length), value = localStorage.getItem(key);
            // Only a file inside the save folder comes back, whatever the key says.
            if (path.split('/').some((part) => part === '..' || part === '.')) {
                console.warn('a kept copy outside the save folder is ignored: ' + path);
                continue;
            }
            try {
                if (value[0] === 'd') {
                    if (FS.analyzePath(path).exists) FS.unlink(path);
                } else {
                    const bytes = new Uint8Array(value.length - 1);
                    for (let j = 1; j < value.length; j++) bytes[j - 1] = value.charCodeAt(j);
                    FS.mkdirTree(path.slice(0, path.lastIndexOf('/')));
                    FS.writeFile(path, bytes);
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
    kept.seen = Module.dressupVersions(root);
    return restored;
});

EM_JS(void, NoteFiles, (const char* folder), {
    const kept = Module.dressupUnsynced, now = Module.dressupVersions(UTF8ToString(folder));
    const keep = (path, value, version) => {
        const key = 'dressup-unsynced:' + path;
        try {
            localStorage.setItem(key, value);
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
        let text = 'f';
        for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
        keep(path, text, now[path]);
    }
    for (const path in kept.seen) if (!(path in now)) keep(path, 'd', 'removed');
    kept.seen = now;
});

EM_JS(void, CopyStartedJs, (), {
    const kept = Module.dressupUnsynced;
    kept.taking = Object.assign({}, kept.kept);
});

EM_JS(void, CopyFinishedJs, (), {
    const kept = Module.dressupUnsynced;
    for (const path in kept.taking) {
        if (kept.kept[path] !== kept.taking[path]) continue;
        try { localStorage.removeItem('dressup-unsynced:' + path); } catch (e) {}
        delete kept.kept[path];
    }
    kept.taking = {};
});

EM_JS(void, DefineVersions, (), {
    Module.dressupVersions = (root) => {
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
    };
});
// clang-format on
}  // namespace

namespace UnsyncedFiles {
bool Restore(const char* folder) {
    DefineVersions();
    return RestoreFiles(folder) > 0;
}
void Note(const char* folder) { NoteFiles(folder); }
void CopyStarted() { CopyStartedJs(); }
void CopyFinished() { CopyFinishedJs(); }
}  // namespace UnsyncedFiles
