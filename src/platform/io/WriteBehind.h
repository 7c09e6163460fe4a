#pragma once
#include <functional>
#include <string>

#include "platform/io/AtomicFile.h"

// A flush to disk takes tens of milliseconds and a frame has sixteen: from Start on, the
// data folder's whole-file writes go to one writer thread, in the order they were handed
// over, each still atomic (a temporary file flushed to disk, then renamed over the old).
// The game's records stay on the main thread; only finished texts cross. Before Start,
// after Stop and in the browser build (which has no threads) a write is done at once.
namespace WriteBehind {
void Start();
// Writes what was handed over, then ends the writer: at exit.
void Stop();
bool Running();
// Blocks until every write handed over is on disk and its failures are logged: when the
// game is paused, before the data folder is read, at exit.
void Flush();

// Writes text to path atomically. With a writer, ok means handed over (the lock and the
// disk's room are asked here, at once); a failure on the disk is logged on the main thread
// later, as "<failure>: <why>", and the record, still in memory, goes out with its next
// write; `lost`, if given, then gets the text back there. A write to the same path still
// waiting last in line takes this text instead: later writes never land under earlier
// ones, and a burst of saves is written once.
using Lost = std::function<void(std::string text)>;
AtomicFile::Result Write(const std::string& path, std::string text, AtomicFile::Options options, std::string failure,
                         Lost lost = {});
// Removes a file once every write handed over before it is done.
void Remove(const std::string& path);
// Logs what the writer could not write; on the main thread, once a frame.
void ReportFailures();

// Test hook: called on whichever thread does the disk work, before each write to disk.
// Set it while no writer runs.
void SetDiskHook(std::function<void(const std::string& path, const std::string& text)> hook);
}  // namespace WriteBehind
