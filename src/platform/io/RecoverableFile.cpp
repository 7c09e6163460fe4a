/*
 * Loads and replaces files so that refused data is kept rather than lost. Load runs Try on the
 * file in place, then on its backup if need be; Try passes the text to the caller's reader and
 * boils the result down to an Attempt. MoveAside renames what was refused in whole or part. The
 * set `known` ties reading to writing: Load and Write add a path, MoveAside drops it, and Write
 * asks for a backup only of a path found there, so loading first decides whether an existing file
 * becomes the backup.
 */
#include "platform/io/RecoverableFile.h"

#include <ctime>
#include <filesystem>
#include <set>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/io/DataFolderLock.h"
#include "platform/io/WriteBehind.h"

namespace fs = std::filesystem;

namespace {
// Paths whose file in place this process read or wrote: the files outlive any engine.
std::set<std::string> known;

// Looks at a link itself, so a dangling link still counts as a taken name. A status that cannot be
// read counts as free.
bool Exists(const std::string& path) {
    std::error_code ec;
    return fs::symlink_status(path, ec).type() != fs::file_type::not_found && !ec;
}

std::string Timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y%m%d-%H%M%S", &local);
    return buffer;
}

enum class Attempt { Missing, Whole, Partly, Refused };

Attempt Try(const std::string& path, size_t maxBytes, const RecoverableFile::Reader& read, std::string& why) {
    std::optional<std::string> text = AtomicFile::Read(path, maxBytes, &why, AtomicFile::Links::Refuse);
    // The exact word "missing" matters: any other reason becomes Refused, and Load then moves the
    // file aside.
    if (!text) return why == "missing" ? Attempt::Missing : Attempt::Refused;
    switch (read(*text, why)) {
        case RecoverableFile::Taken::Whole: return Attempt::Whole;
        case RecoverableFile::Taken::Partly: return Attempt::Partly;
        case RecoverableFile::Taken::Nothing: break;
    }
    return Attempt::Refused;
}
}  // namespace

namespace RecoverableFile {
bool MoveAside(const std::string& path, const std::string& what) {
    if (!DataFolderLock::Writable()) {
        Log::Warning(what + " " + path + " left in place: another copy of the game holds the data folder");
        return false;
    }
    std::string base = path + kAsideInfix + Timestamp();
    std::string target = base;
    // The stamp has whole seconds, so two moves within one second share a base; the second gets
    // "-2", the next "-3".
    for (int n = 2; Exists(target) && n < 1000; ++n) target = base + "-" + std::to_string(n);
    std::error_code ec;
    fs::rename(path, target, ec);
    if (ec) {
        Log::Error("cannot move " + what + " " + path + " aside: " + ec.message());
        return false;
    }
    // What stood at path is gone, so a file that turns up there later is not backed up until it is
    // read or written here.
    known.erase(path);
    Log::Warning("moved " + what + " " + path + " aside to " + target);
    return true;
}

Outcome Load(const std::string& path, size_t maxBytes, const std::string& what, const Reader& read) {
    WriteBehind::Flush();  // what was handed over is read back, not the file before it
    if (DataFolderLock::Writable()) AtomicFile::RemoveStaleTemporaries(path);
    Outcome outcome;
    std::string why;
    switch (Try(path, maxBytes, read, why)) {
        case Attempt::Whole:
            known.insert(path);
            outcome.source = Source::Main;
            return outcome;
        case Attempt::Partly:
            // What was refused stays readable in the copy, whatever the next save writes.
            Log::Warning(what + " " + path + " was read in part; keeping it as it was");
            // Comes before MoveAside, which erases the entry again on success. If the move fails,
            // the file stays in place and known, so the next Write keeps it as the backup.
            known.insert(path);
            MoveAside(path, what);
            outcome.source = Source::Main;
            outcome.refused = true;
            return outcome;
        case Attempt::Refused:
            Log::Error(what + " " + path + " cannot be loaded (" + why + ")");
            MoveAside(path, what);
            // Stays set even when the backup then loads whole, so the caller can tell that
            // something was refused.
            outcome.refused = true;
            break;
        case Attempt::Missing: break;
    }

    std::string backup = path + kBackupSuffix;
    switch (Try(backup, maxBytes, read, why)) {
        case Attempt::Missing: return outcome;
        case Attempt::Partly:
            MoveAside(backup, what + " backup");
            outcome.refused = true;
            [[fallthrough]];
        // Does not add path to `known`: only the backup was read, not a file at path.
        case Attempt::Whole:
            Log::Warning("loaded " + what + " from the backup " + backup);
            outcome.source = Source::Backup;
            return outcome;
        case Attempt::Refused:
            Log::Error(what + " backup " + backup + " cannot be loaded either (" + why + ")");
            MoveAside(backup, what + " backup");
            outcome.refused = true;
            return outcome;
    }
    return outcome;
}

AtomicFile::Result Write(const std::string& path, const std::string& text, size_t maxBytes, const std::string& failure,
                         bool syncToDisk) {
    if (!DataFolderLock::Writable()) return {false, "another copy of the game holds the data folder"};
    if (text.size() > maxBytes)
        return {false, path + " would be " + std::to_string(text.size()) + " bytes, over the limit of " +
                           std::to_string(maxBytes) + " that it is read with"};
    AtomicFile::Options options;
    // False for the first write to a path never loaded; true for the next one, since a successful
    // write is recorded below.
    options.keepBackup = known.count(path) > 0;
    options.syncToDisk = syncToDisk;
    AtomicFile::Result result = WriteBehind::Write(path, text, options, failure);
    // Handed over counts: the file in place is this process's once the writer is done.
    if (result.ok) known.insert(path);
    return result;
}
}  // namespace RecoverableFile
