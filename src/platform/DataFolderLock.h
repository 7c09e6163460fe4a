#pragma once
#include <string>

// One running copy of the game writes the data folder. The first to start holds
// a lock on a file there; a second copy on the same folder reads it and plays,
// but writes nothing. The lock goes with the process, so a crash never leaves
// it held.
namespace DataFolderLock {
inline constexpr const char* kFileName = "dressup.lock";

// Takes the folder for this process. False (logged) when another running copy
// holds it. A folder where no lock file can be made is taken as ours: writes
// there fail on their own.
bool Take(const std::string& folder);
// False only after Take found the folder held by another copy.
bool Writable();
// Where the lock is the page's and not a file's (another tab of the browser holds the
// folder): this copy plays without saving, as after Take found the folder held.
void MarkHeldElsewhere();
// Tests: drops the lock and forgets the outcome.
void Release();
}  // namespace DataFolderLock
