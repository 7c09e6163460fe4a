#pragma once
#include <functional>

// One tab of the game writes its saves; another tab open at the same time plays
// without saving, or the older one's progress would be written over by whichever
// tab copies its storage last. The browser's lock manager decides; where it is
// missing, the tabs ask each other over a broadcast channel.
namespace TabLock {
// Asks for the lock, held until the page goes; `decided(held)` is called once, from
// a later browser task (within about a second: a page reloaded waits for its former self).
void Take(std::function<void(bool held)> decided);
}  // namespace TabLock
