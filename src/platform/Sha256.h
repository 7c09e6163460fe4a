#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// SHA-256, the save file's stamp, without a library for it.
namespace Sha256 {
std::array<std::uint8_t, 32> Digest(std::string_view data);
// Lower-case hex of the digest.
std::string Hex(std::string_view data);
}  // namespace Sha256
