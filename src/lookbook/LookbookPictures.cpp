#include "lookbook/LookbookPictures.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <limits>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/io/DataFolderLock.h"
#include "platform/io/RecoverableFile.h"
#include "platform/io/WriteBehind.h"

namespace fs = std::filesystem;

namespace {
constexpr const char* kPrefix = "look_";
constexpr const char* kSuffix = ".png";

// "look_12.png" is 12; "look_12.png.tmp-AbC123" is 12 with a temporary's tail.
LookId IdOf(std::string_view name, std::string_view& rest) {
    if (!name.starts_with(kPrefix)) return 0;
    size_t at = std::strlen(kPrefix), start = at;
    LookId id = 0;
    for (; at < name.size() && name[at] >= '0' && name[at] <= '9'; ++at) {
        LookId digit = name[at] - '0';
        if (id > (std::numeric_limits<LookId>::max() - digit) / 10) return 0;
        id = id * 10 + digit;
    }
    if (at == start || name.compare(at, std::strlen(kSuffix), kSuffix) != 0) return 0;
    rest = name.substr(at + std::strlen(kSuffix));
    return id;
}
}  // namespace

LookbookPictures::LookbookPictures(const std::string& dataFolder)
    : folder_((fs::path(dataFolder) / kFolder).string()) {}

std::string LookbookPictures::NameFor(LookId id) { return kPrefix + std::to_string(id) + kSuffix; }

std::string LookbookPictures::PathOf(const std::string& name) const { return (fs::path(folder_) / name).string(); }

bool LookbookPictures::IsOwnFolder() const {
    struct stat info {};
    return ::lstat(folder_.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool LookbookPictures::Exists(const std::string& name) const {
    struct stat info {};
    return ::lstat(PathOf(name).c_str(), &info) == 0;
}

LookId LookbookPictures::Prepare() {
    bool writable = DataFolderLock::Writable();
    struct stat info {};
    if (::lstat(folder_.c_str(), &info) != 0) return 0;  // made with the first picture
    if (!S_ISDIR(info.st_mode)) {
        // A link could lead the pictures anywhere on the disk, and a delete with them.
        if (!writable || !RecoverableFile::MoveAside(folder_, "lookbook pictures folder, not a folder of its own,"))
            return 0;
        if (::mkdir(folder_.c_str(), 0755) != 0)
            Log::Error("cannot make the lookbook pictures folder " + folder_ + ": " + std::strerror(errno));
        return 0;
    }
    // Plain readdir: ten thousand names go by in a millisecond or two.
    DIR* dir = ::opendir(folder_.c_str());
    if (!dir) return 0;
    LookId highest = 0;
    std::string_view rest;
    while (const dirent* entry = ::readdir(dir)) {
        std::string_view name = entry->d_name;
        LookId id = IdOf(name, rest);
        highest = std::max(highest, id);  // a temporary's id may be in a file nobody reads now
        // What a kill left half written; only the copy that writes may clear it.
        if (id && writable && rest.starts_with(AtomicFile::kTemporaryInfix)) ::unlinkat(::dirfd(dir), entry->d_name, 0);
    }
    ::closedir(dir);
    return highest;
}

AtomicFile::Result LookbookPictures::Write(const std::string& name, const std::string& png, bool syncToDisk,
                                           WriteBehind::Lost lost) const {
    if (!DataFolderLock::Writable()) return {false, "another copy of the game holds the data folder"};
    if (!IsOwnFolder() && ::mkdir(folder_.c_str(), 0755) != 0 && errno != EEXIST)
        return {false, "cannot make " + folder_ + ": " + std::strerror(errno)};
    if (!IsOwnFolder()) return {false, folder_ + " is not a folder of its own"};
    if (Exists(name)) return {false, PathOf(name) + " is already there"};
    return WriteBehind::Write(PathOf(name), png, {.keepBackup = false, .syncToDisk = syncToDisk},
                              "the look's picture was not kept on disk yet, it waits in memory to be written",
                              std::move(lost));
}

void LookbookPictures::Remove(const std::string& name) const {
    if (name.empty() || !DataFolderLock::Writable() || !IsOwnFolder()) return;
    // After the index that no longer names it is on disk; a link goes, never what it points at.
    WriteBehind::Remove(PathOf(name));
}
