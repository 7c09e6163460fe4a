/*
 * Passes flush requests to one replaceable handler; without one they do nothing.
 */
#include "platform/StorageFlush.h"

namespace {
std::function<void()> handler;
}

namespace StorageFlush {
void Request() {
    if (handler) handler();
}
void SetHandler(std::function<void()> h) { handler = std::move(h); }
}  // namespace StorageFlush
