#include "platform/io/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <thread>

#include "platform/core/Log.h"
#include "platform/io/RecoverableFile.h"

namespace fs = std::filesystem;

namespace {
enum class State { NotAsked, Held, NotHeld };
// The lock is the process's, held on the data folder until it exits.
int lockFd = -1;
State state = State::NotAsked;
fs::path heldFolder;

// Two copies started together may both find the lock's path taken by a folder or
// a link. Each looks again and moves it aside only while it holds this second,
// short lock on the folder itself, so neither ever moves aside the fresh lock file
// that the other has just made and locked.
class MoverGuard {
public:
    explicit MoverGuard(const std::string& folder) : fd_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        // Held only for a look and a rename: a copy that cannot get it within a
        // second is stuck, and this one does not wait for it.
        for (int tries = 0; fd_ >= 0 && tries < 100; ++tries) {
            if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
                held_ = true;
                return;
            }
            if (errno != EWOULDBLOCK && errno != EINTR) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    ~MoverGuard() {
        if (fd_ >= 0) ::close(fd_);
    }
    MoverGuard(const MoverGuard&) = delete;
    MoverGuard& operator=(const MoverGuard&) = delete;
    bool held() const { return held_; }

private:
    int fd_;
    bool held_ = false;
};

const char* Kind(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISLNK(mode)) return "a link";
    return "not a regular file";
}

enum class Step { Again, Held, HeldElsewhere, Failed };

// Whatever lies at path that is not a regular file is moved aside. False when it
// could not be, which leaves the lock untaken.
bool ClearPath(const std::string& folder, const std::string& path, std::string* why) {
    MoverGuard guard(folder);
    if (!guard.held()) {
        *why = "cannot lock the folder " + folder + " to clear " + path;
        return false;
    }
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) {
        if (errno == ENOENT) return true;
        *why = std::string("cannot look at ") + path + ": " + std::strerror(errno);
        return false;
    }
    if (S_ISREG(st.st_mode)) return true;  // another copy has made the fresh one
    if (RecoverableFile::MoveAside(path, std::string("lock file (") + Kind(st.st_mode) + ")")) return true;
    *why = "cannot move " + path + " aside";
    return false;
}

Step TryOnce(const std::string& folder, const std::string& path, std::string* why) {
    struct stat atPath {};
    if (::lstat(path.c_str(), &atPath) == 0 && !S_ISREG(atPath.st_mode))
        return ClearPath(folder, path, why) ? Step::Again : Step::Failed;
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0600);
    if (fd < 0) {
        // Replaced by a folder or a link since the look above.
        if (errno == ELOOP || errno == EISDIR || errno == ENXIO) return Step::Again;
        *why = std::string("cannot open ") + path + ": " + std::strerror(errno);
        return Step::Failed;
    }
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK) return Step::HeldElsewhere;
        *why = std::string("cannot lock ") + path + ": " + std::strerror(error);
        return Step::Failed;
    }
    // The lock counts only on the file that is at the path now: one opened just
    // before another copy moved it aside would be a lock nobody else sees.
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode) || ::lstat(path.c_str(), &atPath) != 0 ||
        atPath.st_dev != opened.st_dev || atPath.st_ino != opened.st_ino) {
        ::close(fd);
        return Step::Again;
    }
    lockFd = fd;
    return Step::Held;
}

fs::path Normal(const std::string& path) {
    std::error_code ec;
    fs::path normal = fs::weakly_canonical(fs::absolute(path, ec), ec);
    return ec ? fs::path(path).lexically_normal() : normal;
}
}  // namespace

namespace DataFolderLock {
bool Take(const std::string& folder) {
    Release();
    heldFolder = Normal(folder);
    std::string path = folder + "/" + kFileName;
    std::string why = "the lock file " + path + " keeps changing";
    Step step = Step::Again;
    for (int tries = 0; step == Step::Again && tries < 8; ++tries) step = TryOnce(folder, path, &why);
    if (step == Step::Held) {
        state = State::Held;
        return true;
    }
    state = State::NotHeld;
    if (step == Step::HeldElsewhere)
        Log::Warning("another copy of the game is running on the data folder " + folder +
                     "; this one plays without saving");
    else
        Log::Warning(why + ": another copy of the game may be running on the data folder " + folder +
                     "; this one plays without saving");
    return false;
}

bool Writable() { return state != State::NotHeld; }

bool MayWrite(const std::string& path) {
    if (Writable()) return true;
    fs::path target = Normal(path);
    auto part = target.begin();
    for (const fs::path& folderPart : heldFolder)
        if (part == target.end() || *part++ != folderPart) return true;
    return false;
}

void MarkHeldElsewhere(const std::string& folder) {
    Release();
    heldFolder = Normal(folder);
    state = State::NotHeld;
}

void Release() {
    if (lockFd >= 0) ::close(lockFd);
    lockFd = -1;
    state = State::NotAsked;
    heldFolder.clear();
}
}  // namespace DataFolderLock
