/*
 * Lets one process at a time save to the data folder, by an flock on a file in it. Take sets the
 * flag Writable reads; a lock file that cannot be opened or locked for another reason still leaves
 * saving on.
 */
#include "platform/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/Log.h"

namespace {
// The lock is the process's, held on the data folder until it exits.
int lockFd = -1;
bool heldElsewhere = false;
}  // namespace

namespace DataFolderLock {
bool Take(const std::string& folder) {
    // The old descriptor goes first: flock would treat a second opening of the same file as a
    // rival, even in this process.
    Release();
    std::string path = folder + "/" + kFileName;
    // O_CLOEXEC keeps a program started from here from inheriting the descriptor and the lock with
    // it.
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    if (fd < 0) {
        Log::Warning("cannot open the lock file " + path + ": " + std::strerror(errno));
        return true;
    }
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        // Kept now, as close may overwrite errno.
        int error = errno;
        ::close(fd);
        if (error != EWOULDBLOCK) {
            Log::Warning("cannot lock " + path + ": " + std::strerror(error));
            return true;
        }
        heldElsewhere = true;
        Log::Warning("another copy of the game is running on the data folder " + folder +
                     "; this one plays without saving");
        return false;
    }
    lockFd = fd;
    return true;
}

bool Writable() { return !heldElsewhere; }

void MarkHeldElsewhere() { heldElsewhere = true; }

void Release() {
    if (lockFd >= 0) ::close(lockFd);
    lockFd = -1;
    heldElsewhere = false;
}
}  // namespace DataFolderLock
