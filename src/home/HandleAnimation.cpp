/*
 * Registers one named operation that deactivates the object it sits on.
 */
#include "home/HandleAnimation.h"

HandleAnimation::HandleAnimation() { Op("coinsAnimationHandler", &HandleAnimation::coinsAnimationHandler); }

void HandleAnimation::coinsAnimationHandler() { gameObject()->SetActive(false); }
