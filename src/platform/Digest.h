#pragma once
#include <string>
#include <string_view>

// The save file's stamp: SHA-256 (platform/Sha256) on every build.
namespace Digest {
// Lower-case hex of the SHA-256 of data; empty (and logged) if it cannot be made.
std::string Sha256Hex(std::string_view data);
}  // namespace Digest
