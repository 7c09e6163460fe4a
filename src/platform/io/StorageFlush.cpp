#include "platform/io/StorageFlush.h"

namespace {
// Installed once by the backend that owns the storage.
std::function<void()> handler;
}  // namespace

namespace StorageFlush {
void Request() {
    if (handler) handler();
}
void SetHandler(std::function<void()> h) { handler = std::move(h); }
}  // namespace StorageFlush
