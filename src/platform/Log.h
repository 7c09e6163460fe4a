#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// One log for the whole game: stderr plus a file in the data folder.
// Recent lines are kept in memory so the automation driver can read them.
namespace Log {
void Info(const std::string& line);
void Warning(const std::string& line);
void Error(const std::string& line);

inline constexpr size_t kMaxFileBytes = 1u << 20;
// Opens (appends to) the log file; lines logged before this only go to stderr and memory.
// Past maxBytes the file becomes path + ".old" (one old copy) and a new one begins.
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
}  // namespace Log
