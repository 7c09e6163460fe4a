#pragma once
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/core/Log.h"
#include "platform/io/Application.h"

// What every file fuzz target shares: a hard stop on a broken promise, and one
// temporary data folder for the whole run, removed at exit.
namespace fuzzfolder {
inline void Check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "fuzz: %s\n", what);
        std::abort();
    }
}

// Makes the folder on first use, quiets the log and points the data folder at it.
inline const std::string& Folder(const char* name) {
    static std::string folder;
    if (!folder.empty()) return folder;
    folder = (std::filesystem::temp_directory_path() / (std::string(name) + "-XXXXXX")).string();
    Check(mkdtemp(folder.data()) != nullptr, "cannot make a temporary folder");
    Log::SetQuiet(true);
    Application::SetPersistentDataPath(folder);
    std::atexit([] {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    });
    return folder;
}

// Empties the folder for the next input.
inline void Clear(const std::string& folder) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        std::filesystem::remove_all(entry.path(), ec);
    Log::ClearRecent();
}
}  // namespace fuzzfolder
