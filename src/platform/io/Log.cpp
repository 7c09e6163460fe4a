#include "platform/core/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/io/RecoverableFile.h"

namespace {
constexpr size_t kMaxRecent = 2000;
// One log for the process, its file and its recent lines, whatever engine is running.
std::vector<std::string> recent;
uint64_t recentStart = 0;  // the number of the line recent[0], counting from the first line logged
int fileFd = -1;
std::string filePath;
size_t fileBytes = 0;
size_t fileLimit = Log::kMaxFileBytes;
bool quiet = false;

// Free space on the log's disk: the file takes no lines while too little is left.
Log::DiskProbe probe;
bool spacePaused = false;
uint64_t bytesSinceLook = 0;
std::chrono::steady_clock::time_point lastLook;

std::chrono::steady_clock::time_point Now() { return probe.now ? probe.now() : std::chrono::steady_clock::now(); }

uint64_t FreeBytes() {
    if (probe.freeBytes) return probe.freeBytes();
    struct statvfs fs {};
    // A disk that cannot say is not taken for a full one.
    if (::fstatvfs(fileFd, &fs) != 0) return UINT64_MAX;
    return static_cast<uint64_t>(fs.f_bavail) * fs.f_frsize;
}

void Remember(const std::string& line) {
    if (recent.size() >= kMaxRecent) {
        recent.erase(recent.begin(), recent.begin() + kMaxRecent / 2);
        recentStart += kMaxRecent / 2;
    }
    recent.push_back(line);
}

void AppendToFile(const std::string& full) {
    std::string text = full + '\n';
    size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::write(fileFd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;  // a full disk or a size limit: the line is lost, never the game
        done += static_cast<size_t>(n);
    }
    fileBytes += done;
}

// Opens the log's own file: a link or anything else that is not a plain file at
// its path is moved aside (once, with its line) and a fresh file made.
void OpenOwnFile(bool truncate) {
    for (int tries = 0; tries < 3 && fileFd < 0; ++tries) {
        struct stat st {};
        if (::lstat(filePath.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
            if (!RecoverableFile::MoveAside(filePath, S_ISLNK(st.st_mode) ? "log file (a link)" : "log file")) return;
            continue;
        }
        int fd = ::open(filePath.c_str(),
                        O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY |
                            (truncate ? O_TRUNC : 0),
                        0600);
        if (fd < 0) continue;  // replaced since the look above: look again
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
            ::close(fd);
            continue;
        }
        fileFd = fd;
        fileBytes = static_cast<size_t>(st.st_size);
    }
    if (fileFd < 0) std::fprintf(stderr, "warning: cannot open the log file %s\n", filePath.c_str());
}

void CloseOwnFile() {
    if (fileFd >= 0) ::close(fileFd);
    fileFd = -1;
    fileBytes = 0;
}

// One old copy is kept, so the log never grows without end.
void StartFile() {
    struct stat st {};
    if (::lstat(filePath.c_str(), &st) == 0 && S_ISREG(st.st_mode) && static_cast<size_t>(st.st_size) > fileLimit)
        std::rename(filePath.c_str(), (filePath + ".old").c_str());
    OpenOwnFile(false);
}

void WriteAnywhere(const char* level, const std::string& line, bool toFile);

// Says when the file stops or starts again taking lines, as the space on its disk
// falls under what saving needs or comes back.
void LookAtSpace(size_t bytes) {
    bytesSinceLook += bytes;
    auto now = Now();
    if (bytesSinceLook < Log::kSpaceCheckBytes && now - lastLook < Log::kSpaceCheckInterval) return;
    bytesSinceLook = 0;
    lastLook = now;
    const uint64_t free = FreeBytes();
    const bool low = free < Log::kSpaceKeptForSaves;
    if (low == spacePaused) return;
    spacePaused = low;
    const std::string kib = std::to_string(free >> 10) + " KiB";
    // The note itself goes into the file only while it cannot take the last bytes.
    if (low)
        WriteAnywhere("warning: ",
                      "the log stops writing to " + filePath + ": only " + kib +
                          " left on its disk, kept for saving progress",
                      free >= Log::kSpaceCheckBytes);
    else WriteAnywhere("", "the log writes to " + filePath + " again: " + kib + " free", true);
}

void WriteFile(const std::string& full) {
    const size_t bytes = full.size() + 1;
    if (fileBytes > 0 && fileBytes + bytes > fileLimit) {
        CloseOwnFile();
        std::rename(filePath.c_str(), (filePath + ".old").c_str());
        OpenOwnFile(true);
        if (fileFd < 0) return;
    }
    AppendToFile(full);
}

void WriteAnywhere(const char* level, const std::string& line, bool toFile) {
    std::string full = std::string(level) + line;
    if (!quiet) std::fprintf(stderr, "%s\n", full.c_str());
    if (toFile && fileFd >= 0) WriteFile(full);
    Remember(line);
}

void Write(const char* level, const std::string& line) {
    if (fileFd >= 0) LookAtSpace(line.size() + 1);
    WriteAnywhere(level, line, !spacePaused);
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
    // The first look is at once: the disk may be nearly full already.
    spacePaused = false;
    lastLook = Now() - kSpaceCheckInterval;
    if (fileFd >= 0) LookAtSpace(0);
}
void CloseFile() {
    CloseOwnFile();
    spacePaused = false;
    bytesSinceLook = 0;
}
void SetQuiet(bool q) { quiet = q; }
const std::vector<std::string>& Recent() { return recent; }
uint64_t RecentStart() { return recentStart; }
void ClearRecent() {
    recentStart += recent.size();
    recent.clear();
}
bool Contains(const std::string& fragment) {
    for (const auto& l : recent)
        if (l.find(fragment) != std::string::npos) return true;
    return false;
}
void SetDiskProbe(DiskProbe p) { probe = std::move(p); }
}  // namespace Log
