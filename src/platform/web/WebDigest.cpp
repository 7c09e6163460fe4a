#include "platform/Digest.h"

#include "platform/Sha256.h"

// The browser build has no OpenSSL.
namespace Digest {
std::string Sha256Hex(std::string_view data) { return Sha256::Hex(data); }
}  // namespace Digest
