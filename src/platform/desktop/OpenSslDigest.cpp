/*
 * Computes a SHA-256 digest with OpenSSL and returns it as 64 lowercase hex digits, or an empty
 * string on failure.
 */
#include "platform/Digest.h"

#include <openssl/evp.h>

#include "platform/Log.h"

namespace Digest {
std::string Sha256Hex(std::string_view data) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(data.data(), data.size(), digest, &length, EVP_sha256(), nullptr) != 1) {
        Log::Error("SHA-256 is not available");
        return {};
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(std::size_t{length} * 2);
    for (unsigned int i = 0; i < length; ++i) {
        // High half first: the byte 0xa3 becomes "a3".
        hex.push_back(kHex[digest[i] >> 4]);
        hex.push_back(kHex[digest[i] & 0x0f]);
    }
    return hex;
}
}  // namespace Digest
