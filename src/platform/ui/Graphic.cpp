/*
 * Hashes the base colour alone; Image and Renderer fold in their own state.
 */
#include "platform/ui/Graphic.h"

#include "platform/core/Hash.h"

uint64_t Graphic::Signature() const {
    using Hash::Bits;
    using Hash::Mix;
    uint64_t h = Mix(Bits(color.r), Bits(color.g));
    return Mix(Mix(h, Bits(color.b)), Bits(color.a));
}
