#pragma once
#include <string>
#include <string_view>

// The save file's stamp; each backend brings its own SHA-256 (OpenSSL on the
// desktop, platform/Sha256 in the browser).
namespace Digest {
// Lower-case hex of the SHA-256 of data; empty (and logged) if it cannot be made.
std::string Sha256Hex(std::string_view data);
}  // namespace Digest
