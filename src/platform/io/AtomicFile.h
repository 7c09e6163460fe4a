#pragma once
#include <functional>
#include <optional>
#include <string>

// Whole-file writes that a crash can never leave half done: a temporary file in
// the same folder is written, flushed to disk and renamed over the target.
namespace AtomicFile {
// Temporary files are named path + kTemporaryInfix + six random characters.
inline constexpr const char* kTemporaryInfix = ".tmp-";

struct Result {
    bool ok = true;
    std::string error;
};

struct Options {
    bool keepBackup = false;  // the replaced file stays as path + ".bak"
    bool syncToDisk = true;   // fsync file and folder (benchmarks measure without)
};

Result Write(const std::string& path, const std::string& text, Options options = {});
// Write's two halves: what it asks first (the data folder's lock, a test's full disk),
// on the caller's thread, and the disk work, which may then be done on another.
Result MayWrite(const std::string& path, size_t bytes);
Result WriteToDisk(const std::string& path, const std::string& text, Options options);
// Refuse: a link at the path is not read through (the data folder's own files,
// which must never lead out of it); Follow: it is (assets).
enum class Links { Follow, Refuse };
// nullopt when missing, unreadable, not a regular file or larger than maxBytes;
// error says which ("missing" when there is nothing at the path).
std::optional<std::string> Read(const std::string& path, size_t maxBytes, std::string* error = nullptr,
                                Links links = Links::Follow);

// Removes what crashed writes left beside path (and anything else under a
// temporary name). Only the one process that writes the folder may call it.
void RemoveStaleTemporaries(const std::string& path);

// Test hook: called with the number of bytes about to be written; returning false
// makes the write fail as a full disk would. Empty in the game.
void SetWriteFaultHook(std::function<bool(size_t)> hook);
}  // namespace AtomicFile
