/*
 * Joins the icon folder, the encoded game name and ".png" into one address.
 */
#include "promo/IconAddress.h"

namespace {
bool Unreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}
}  // namespace

namespace IconAddress {
std::string EncodeSegment(const std::string& name) {
    if (name == ".") return "%2E";
    if (name == "..") return "%2E%2E";
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(name.size());
    // Works on bytes, so a non-ASCII letter yields one %XX group per byte. Unsigned values keep c
    // >> 4 within kHex; a space, 0x20, becomes %20.
    for (unsigned char c : name) {
        if (Unreserved(c)) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
    }
    return out;
}

std::string For(const std::string& iconFolder, const std::string& appName) {
    // No separator is added, so iconFolder must bring its own final slash.
    return iconFolder + EncodeSegment(appName) + ".png";
}
}  // namespace IconAddress
