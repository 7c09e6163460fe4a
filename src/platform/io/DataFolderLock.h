#pragma once
#include <string>

// One running copy of the game writes the data folder. The first to start holds
// a lock on a file there; a second copy on the same folder reads it and plays,
// but writes nothing. The lock goes with the process, so a crash never leaves
// it held.
namespace DataFolderLock {
inline constexpr const char* kFileName = "dressup.lock";

// Takes the folder for this process. Something other than a file at the lock's
// path (a folder, a link) is moved aside and a fresh lock file made, so a copy
// alone always saves. False (logged once) when the lock cannot be held: another
// copy holds it, or might, so this one plays without saving.
bool Take(const std::string& folder);
// Whether this process may write into the data folder: false after Take did not
// get the lock, true once it did. A process that never asked (the browser, which
// has its own guard, and tests) writes as before. Every writer into the data
// folder asks this first: the save, the preferences, the log, the lookbook and
// its pictures.
bool Writable();
// Whether a file may be written at path: false for a path inside the data folder
// that Take could not hold, true for anything outside it (a photo, a screenshot).
bool MayWrite(const std::string& path);
// Where the lock is the page's and not a file's (another tab of the browser holds the
// folder): this copy plays without saving there, as after Take found the folder held.
void MarkHeldElsewhere(const std::string& folder);
// Tests: drops the lock and forgets the outcome.
void Release();
}  // namespace DataFolderLock
