#pragma once
#include <string>

// Where a promoted game's icon is fetched from: the icon folder address, the
// game's name as one path segment, then ".png".
namespace IconAddress {
// Percent-encodes everything but letters, digits and "-._~", so a name can
// neither leave its folder ("/", "\") nor start a query or fragment ("?", "#").
// "." and ".." are encoded whole, so they never read as dot segments.
std::string EncodeSegment(const std::string& name);
std::string For(const std::string& iconFolder, const std::string& appName);
}  // namespace IconAddress
