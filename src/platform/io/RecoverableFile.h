#pragma once
#include <cstddef>
#include <functional>
#include <string>

#include "platform/io/AtomicFile.h"

// A file that holds what the player made (the save, the preferences). Nothing in
// it is ever destroyed: it is read with a fallback to the last good copy, a file
// that is refused in whole or in part is moved aside under a dated name, and it
// is replaced atomically with the replaced file kept as that last good copy.
namespace RecoverableFile {
inline constexpr const char* kBackupSuffix = ".bak";
inline constexpr const char* kAsideInfix = ".corrupt-";

enum class Taken { Whole, Partly, Nothing };
// Applies a file's text and says how much of it was taken. Taking nothing must
// leave everything as it was; `why` then says what is wrong with the text.
using Reader = std::function<Taken(const std::string& text, std::string& why)>;

enum class Source { None, Main, Backup };
struct Outcome {
    Source source = Source::None;  // None: neither file could be taken
    bool refused = false;          // some file was refused in whole or part and moved aside
};

// Reads path, or its backup when path is missing or taken not at all. `what`
// names the file in log lines ("save file").
Outcome Load(const std::string& path, size_t maxBytes, const std::string& what, const Reader& read);

// Replaces path atomically. The replaced file becomes the backup only if this
// process read it or wrote it, so a file nobody could read never pushes out the
// last good copy. Refused, writing nothing, when the text is larger than
// maxBytes (it could not be read back) or another copy of the game holds the
// data folder. The disk work goes to the writer when one runs (WriteBehind): a failure
// there is logged later as "<failure>: <why>".
AtomicFile::Result Write(const std::string& path, const std::string& text, size_t maxBytes, const std::string& failure,
                         bool syncToDisk = true);

// Renames path to path + kAsideInfix + local date and time (numbered if taken).
// False if it stayed where it was.
bool MoveAside(const std::string& path, const std::string& what);
}  // namespace RecoverableFile
