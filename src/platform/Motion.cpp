/*
 * Keeps two independent flags, both false at first; setting the system's wish does not change what
 * Reduced returns.
 */
#include "platform/Motion.h"

namespace {
bool reducedNow = false;
bool systemWish = false;
}  // namespace

namespace Motion {
bool Reduced() { return reducedNow; }
void SetReduced(bool reduced) { reducedNow = reduced; }
bool SystemPrefersReduced() { return systemWish; }
void SetSystemPrefersReduced(bool reduced) { systemWish = reduced; }
}  // namespace Motion
