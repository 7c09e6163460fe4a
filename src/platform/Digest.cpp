#include "platform/Digest.h"

#include "platform/Sha256.h"

// Our own SHA-256 on every build: linking OpenSSL for one stamp cost the desktop's every start
// its loading and relocation before main and its configuration read before the first save.
namespace Digest {
std::string Sha256Hex(std::string_view data) { return Sha256::Hex(data); }
}  // namespace Digest
