#include "platform/io/AtomicFile.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/io/DataFolderLock.h"
#include "platform/io/StorageFlush.h"

namespace fs = std::filesystem;

namespace {
// A test's fault, set and cleared around the writes it covers.
std::function<bool(size_t)> faultHook;

std::string Errno(const std::string& what) { return what + ": " + std::strerror(errno); }

bool WriteAllFd(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

void SyncFolder(const std::string& folder) {
    int dfd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
}
}  // namespace

namespace AtomicFile {
Result Write(const std::string& path, const std::string& text, Options options) {
    Result asked = MayWrite(path, text.size());
    return asked.ok ? WriteToDisk(path, text, options) : asked;
}

Result MayWrite(const std::string& path, size_t bytes) {
    // Whatever wants to write there, a copy that does not hold the data folder writes nothing in it.
    if (!DataFolderLock::MayWrite(path))
        return {false, path + " not written: another copy of the game holds the data folder"};
    if (faultHook && !faultHook(bytes)) return {false, "write of " + path + " failed: no space left on device"};
    return {};
}

Result WriteToDisk(const std::string& path, const std::string& text, Options options) {
    fs::path target(path);
    std::string folder = target.has_parent_path() ? target.parent_path().string() : ".";

    // A new file of our own for every write, created exclusively: nothing planted
    // under a temporary name is ever followed or overwritten, and two writers
    // never share one.
    std::string temp = path + kTemporaryInfix + "XXXXXX";
    int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) return {false, Errno("cannot create a temporary file beside " + path)};
    bool written = WriteAllFd(fd, text);
    int writeErrno = errno;
    bool synced = !options.syncToDisk || ::fsync(fd) == 0;
    if (::close(fd) != 0) synced = false;
    if (!written || !synced) {
        errno = written ? errno : writeErrno;
        Result r{false, Errno("cannot write " + temp)};
        ::unlink(temp.c_str());
        return r;
    }
    if (options.keepBackup && fs::exists(target)) {
        // A hard link keeps the old file reachable without ever leaving the target missing.
        std::string backup = path + ".bak";
        ::unlink(backup.c_str());
        if (::link(path.c_str(), backup.c_str()) != 0) {
            std::error_code ec;
            fs::copy_file(target, backup, fs::copy_options::overwrite_existing, ec);
        }
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        Result r{false, Errno("cannot replace " + path)};
        ::unlink(temp.c_str());
        return r;
    }
    if (options.syncToDisk) SyncFolder(folder);
    // Where the folder is only a copy of the real storage (the browser), push it there.
    StorageFlush::Request();
    return {};
}

std::optional<std::string> Read(const std::string& path, size_t maxBytes, std::string* error, Links links) {
    auto fail = [&](const std::string& why) -> std::optional<std::string> {
        if (error) *error = why;
        return std::nullopt;
    };
    const bool follow = links == Links::Follow;
    const std::string notRegular = path + " is not a regular file";
    // A device is never even opened; the open does not block, so a named pipe
    // put in the file's place cannot stall the start.
    struct stat info {};
    if ((follow ? ::stat(path.c_str(), &info) : ::lstat(path.c_str(), &info)) == 0 && !S_ISREG(info.st_mode))
        return fail(S_ISLNK(info.st_mode) ? path + " is a link, not a regular file" : notRegular);
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | (follow ? 0 : O_NOFOLLOW));
    if (fd < 0 && errno == ELOOP && !follow) return fail(path + " is a link, not a regular file");
    if (fd < 0) return fail(errno == ENOENT ? "missing" : Errno("cannot open " + path));
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return fail(notRegular);
    }
    std::string text;
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            return fail(Errno("cannot read " + path));
        }
        if (n == 0) break;
        if (text.size() + static_cast<size_t>(n) > maxBytes) {
            ::close(fd);
            return fail(path + " is larger than " + std::to_string(maxBytes) + " bytes");
        }
        text.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return text;
}

void RemoveStaleTemporaries(const std::string& path) {
    fs::path target(path);
    fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::string prefix = target.filename().string() + ".tmp";
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path().filename().string().rfind(prefix, 0) != 0) continue;
        std::error_code removeEc;
        fs::remove(it->path(), removeEc);  // a link goes, not what it points at; a full folder stays
    }
}

void SetWriteFaultHook(std::function<bool(size_t)> hook) { faultHook = std::move(hook); }
}  // namespace AtomicFile
