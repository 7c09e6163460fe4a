#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// SHA-256 for builds without OpenSSL (the browser): the save file's stamp.
namespace Sha256 {
std::array<std::uint8_t, 32> Digest(std::string_view data);
// Lower-case hex of the digest.
std::string Hex(std::string_view data);
}  // namespace Sha256
