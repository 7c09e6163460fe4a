#pragma once
#include <string>
#include <vector>

// One log for the whole game: stderr plus a file in the data folder.
// Recent lines are kept in memory so the automation driver can read them.
namespace Log {
void Info(const std::string& line);
void Warning(const std::string& line);
void Error(const std::string& line);

// Opens (appends to) the log file; lines logged before this only go to stderr and memory.
void OpenFile(const std::string& path);
// Silences stderr (tests); the memory copy and the file still get every line.
void SetQuiet(bool quiet);
const std::vector<std::string>& Recent();
void ClearRecent();
bool Contains(const std::string& fragment);
}  // namespace Log
