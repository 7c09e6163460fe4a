#include "platform/core/Motion.h"

#include "platform/core/EngineLocal.h"

namespace {
// The player's choice is the run's; the system's wish is the device's, read once at start.
struct Choice {
    bool reduced = false;
};
const EngineLocal<Choice> choice;
bool systemWish = false;
}  // namespace

namespace Motion {
bool Reduced() { return choice->reduced; }
void SetReduced(bool reduced) { choice->reduced = reduced; }
bool SystemPrefersReduced() { return systemWish; }
void SetSystemPrefersReduced(bool reduced) { systemWish = reduced; }
}  // namespace Motion
