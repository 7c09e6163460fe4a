#include "platform/Log.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {
constexpr size_t kMaxRecent = 2000;
std::vector<std::string> recent;
std::ofstream file;
bool quiet = false;

void Write(const char* level, const std::string& line) {
    std::string full = std::string(level) + line;
    if (!quiet) std::fprintf(stderr, "%s\n", full.c_str());
    if (file.is_open()) file << full << '\n' << std::flush;
    if (recent.size() >= kMaxRecent) recent.erase(recent.begin(), recent.begin() + kMaxRecent / 2);
    recent.push_back(line);
}
}  // namespace

namespace Log {
void Info(const std::string& line) { Write("", line); }
void Warning(const std::string& line) { Write("warning: ", line); }
void Error(const std::string& line) { Write("error: ", line); }
void OpenFile(const std::string& path) {
    if (file.is_open()) file.close();
    // One old copy is kept, so the log never grows without end.
    std::error_code ec;
    if (std::filesystem::exists(path, ec) && std::filesystem::file_size(path, ec) > (1u << 20))
        std::filesystem::rename(path, path + ".old", ec);
    file.open(path, std::ios::app);
}
void SetQuiet(bool q) { quiet = q; }
const std::vector<std::string>& Recent() { return recent; }
void ClearRecent() { recent.clear(); }
bool Contains(const std::string& fragment) {
    for (const auto& l : recent)
        if (l.find(fragment) != std::string::npos) return true;
    return false;
}
}  // namespace Log
