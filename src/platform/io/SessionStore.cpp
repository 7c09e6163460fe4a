#include "platform/io/SessionStore.h"

#include <map>
#include <utility>

#include "platform/core/EngineLocal.h"

namespace {
struct Store {
    SessionStore::Reader read;
    SessionStore::Writer write;
    std::map<std::string, std::string> memory;
};
// The engine's context keeps it through Engine::Reset's teardown, so a scene ending then still writes here.
const EngineLocal<Store> store;
Store& S() { return *store; }
}  // namespace

namespace SessionStore {
std::string Read(const std::string& key) {
    if (S().read) return S().read(key);
    auto found = S().memory.find(key);
    return found == S().memory.end() ? std::string() : found->second;
}

void Write(const std::string& key, const std::string& value) {
    if (S().write) return S().write(key, value);
    if (value.empty()) S().memory.erase(key);
    else S().memory[key] = value;
}

void SetBackend(Reader read, Writer write) {
    S().read = std::move(read);
    S().write = std::move(write);
    S().memory.clear();
}
}  // namespace SessionStore
