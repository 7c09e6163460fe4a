/*
 * Serves asset requests from plain files on disk; an existence check that fails answers false, as
 * the error_code overload does not throw.
 */
#include "platform/io/AssetSource.h"

#include <filesystem>
#include <system_error>

#include "platform/io/AtomicFile.h"

std::optional<std::string> FileAssetSource::Read(const std::string& path, size_t maxBytes, std::string* error) {
    return AtomicFile::Read(path, maxBytes, error);
}

bool FileAssetSource::Exists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}
