/*
 * Disables the Animator on its own object when asked, if there is one.
 */
#include "home/Animationoff.h"

#include "platform/ui/Animator.h"

Animationoff::Animationoff() { Op("animationOFF", &Animationoff::animationOFF); }

void Animationoff::animationOFF() {
    if (auto* animator = GetComponent<Animator>()) animator->SetEnabled(false);
}
