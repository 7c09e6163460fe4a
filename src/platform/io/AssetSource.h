#pragma once
#include <cstddef>
#include <memory>
#include <optional>
#include <string>

// Where the game's files are read from: a folder on a desktop, a page's files in the
// browser, an app package on a phone. Assets is the one caller; it asks with the full
// path (the assets root joined with the relative path it has checked).
class AssetSource {
public:
    virtual ~AssetSource() = default;
    // The whole file, at most maxBytes; nullopt when it cannot be read, and why in error
    // ("missing" when there is nothing at the path).
    virtual std::optional<std::string> Read(const std::string& path, size_t maxBytes, std::string* error) = 0;
    virtual bool Exists(const std::string& path) = 0;
};

// The plain files of a folder (no backend: tests and tools).
class FileAssetSource : public AssetSource {
public:
    std::optional<std::string> Read(const std::string& path, size_t maxBytes, std::string* error) override;
    bool Exists(const std::string& path) override;
};
