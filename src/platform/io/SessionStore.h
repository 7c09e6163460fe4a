#pragma once
#include <functional>
#include <string>

// A few words kept beside the save and outside it: what the player is in the middle of, so a
// reload or a dropped browser tab comes back to it. In the browser it is the page's local
// storage; elsewhere it lives as long as the process.
namespace SessionStore {
std::string Read(const std::string& key);
// An empty value removes the key.
void Write(const std::string& key, const std::string& value);
using Reader = std::function<std::string(const std::string&)>;
using Writer = std::function<void(const std::string&, const std::string&)>;
// The backend's store (the browser's); null for the process's own memory.
void SetBackend(Reader read, Writer write);
}  // namespace SessionStore
