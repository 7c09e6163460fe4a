#pragma once

// The browser copies the data folder to its persistent store in the background, over
// several of its own tasks: a tab closed, frozen or dropped meanwhile loses what was
// written since the last copy. So every file written since is also kept in the page's
// local storage, at once, and put back over the persistent store's copy when the page
// opens again; a finished copy clears what it took. A little local storage is held in
// reserve and given up for a save when the rest is full.
namespace UnsyncedFiles {
// Puts back what a page before this one wrote but never had copied; true if anything was.
// A kept copy is put back only when it is whole (its check sum and its kind of file hold)
// and newer than the store's file; `holder` (the tab that writes) removes every other.
bool Restore(const char* folder, bool holder);
// Keeps each file of `folder` written or removed since the last call.
void Note(const char* folder);
// A copy starts: what is kept now is what it takes.
void CopyStarted();
// That copy has finished: what it took is no longer kept, unless written again since.
void CopyFinished();
}  // namespace UnsyncedFiles
