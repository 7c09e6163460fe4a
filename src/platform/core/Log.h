#pragma once
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// One log for the whole game: stderr plus a file in the data folder.
// Recent lines are kept in memory so the automation driver can read them.
// Every part logs, so this is the core's; its file moves aside what stands at its path
// (RecoverableFile), so the code is io's: platform/io/Log.cpp.
namespace Log {
void Info(const std::string& line);
void Warning(const std::string& line);
void Error(const std::string& line);

inline constexpr size_t kMaxFileBytes = 1u << 20;
// The log leaves its disk this much free space for saving progress: room for a new
// save file at its 4 MiB read limit beside the old one, the preferences at their
// 1 MiB limit and a look's picture, with the log's own lines between two looks.
inline constexpr uint64_t kSpaceKeptForSaves = 8u << 20;
// Free space is looked at after this many bytes of lines, or a second after the
// last look, whichever comes first: never for every line.
inline constexpr uint64_t kSpaceCheckBytes = 64u << 10;
inline constexpr std::chrono::seconds kSpaceCheckInterval{1};

// Opens (appends to) the log file; lines logged before this only go to stderr and memory.
// Past maxBytes the file becomes path + ".old" (one old copy) and a new one begins.
// Something other than a file at path (a link, a folder) is moved aside, never
// followed. Under kSpaceKeptForSaves free on its disk the file gets no more lines
// (one says so) until the space is back.
void OpenFile(const std::string& path, size_t maxBytes = kMaxFileBytes);
void CloseFile();
// Silences stderr (tests); the memory copy and the file still get every line.
void SetQuiet(bool quiet);
const std::vector<std::string>& Recent();
// The number of the first of Recent() among every line logged since the start:
// lines trimmed from memory keep their numbers, so a reader can tell what it missed.
uint64_t RecentStart();
void ClearRecent();
bool Contains(const std::string& fragment);

// Tests: the free bytes on the log file's disk and the clock between looks at
// them, in place of the file system's answer and the steady clock. Empty: those.
struct DiskProbe {
    std::function<uint64_t()> freeBytes;
    std::function<std::chrono::steady_clock::time_point()> now;
};
void SetDiskProbe(DiskProbe probe);
}  // namespace Log
