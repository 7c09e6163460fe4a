#pragma once
#include <optional>
#include <string>

// Whether the window may draw with SDL's GL renderer, found without loading a GL driver
// when it can be: making a GL renderer only to read its name loads Mesa (and LLVM behind
// its software rasteriser), which stays resident for the whole session.
namespace GlChoice {
// What identifies the machine's graphics devices and the settings that steer its GL:
// empty when there is no graphics card's device node at all, so any GL would be software.
std::string DeviceKey();

// The verdict of an earlier probe under the same key (true: GL draws in software), kept in
// `file`; nullopt when there is none, it was made under another key or cannot be read.
std::optional<bool> Cached(const std::string& file, const std::string& key);
void Store(const std::string& file, const std::string& key, bool software);
}  // namespace GlChoice
