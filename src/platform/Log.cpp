/*
 * Sends each line to stderr, to the log file when one is open, and to a bounded list in memory.
 * Info, Warning and Error all end in Write, which puts the level's prefix on the first two but
 * keeps the bare line in memory.
 */
#include "platform/Log.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {
constexpr size_t kMaxRecent = 2000;
// One log for the process, its file and its recent lines, whatever engine is running.
std::vector<std::string> recent;
uint64_t recentStart = 0;  // the number of the line recent[0], counting from the first line logged
std::ofstream file;
std::string filePath;
size_t fileBytes = 0;
size_t fileLimit = Log::kMaxFileBytes;
bool quiet = false;

// One old copy is kept, so the log never grows without end.
void StartFile() {
    std::error_code ec;
    if (std::filesystem::exists(filePath, ec) && std::filesystem::file_size(filePath, ec) > fileLimit)
        std::filesystem::rename(filePath, filePath + ".old", ec);
    file.open(filePath, std::ios::app);
    // The file is appended to, so what an earlier run left in it counts towards the limit.
    fileBytes = static_cast<size_t>(std::filesystem::file_size(filePath, ec));
    if (ec) fileBytes = 0;
}

void WriteFile(const std::string& full) {
    const size_t bytes = full.size() + 1;
    // The newline counts too: with a limit of 100 and 90 bytes written, a 10-character line would
    // make 101 and starts a new file. An empty file takes a line of whatever length, as rotating
    // it would gain nothing.
    if (fileBytes > 0 && fileBytes + bytes > fileLimit) {
        file.close();
        std::error_code ec;
        std::filesystem::rename(filePath, filePath + ".old", ec);
        file.open(filePath, std::ios::trunc);
        fileBytes = 0;
    }
    file << full << '\n' << std::flush;
    fileBytes += bytes;
}

void Write(const char* level, const std::string& line) {
    std::string full = std::string(level) + line;
    if (!quiet) std::fprintf(stderr, "%s\n", full.c_str());
    if (file.is_open()) WriteFile(full);
    if (recent.size() >= kMaxRecent) {
        // Dropping 1000 lines at once keeps the shifting of the vector rare. recentStart moves by
        // the same amount, so recent[i] is still line recentStart + i.
        recent.erase(recent.begin(), recent.begin() + kMaxRecent / 2);
        recentStart += kMaxRecent / 2;
    }
    recent.push_back(line);
}
}  // namespace

namespace Log {
void Info(const std::string& line) { Write("", line); }
void Warning(const std::string& line) { Write("warning: ", line); }
void Error(const std::string& line) { Write("error: ", line); }
void OpenFile(const std::string& path, size_t maxBytes) {
    CloseFile();
    filePath = path;
    fileLimit = maxBytes;
    StartFile();
}
void CloseFile() {
    if (file.is_open()) file.close();
    fileBytes = 0;
}
void SetQuiet(bool q) { quiet = q; }
const std::vector<std::string>& Recent() { return recent; }
uint64_t RecentStart() { return recentStart; }
void ClearRecent() {
    // Cleared lines keep their numbers, so numbering goes on where it was.
    recentStart += recent.size();
    recent.clear();
}
bool Contains(const std::string& fragment) {
    for (const auto& l : recent)
        if (l.find(fragment) != std::string::npos) return true;
    return false;
}
}  // namespace Log
