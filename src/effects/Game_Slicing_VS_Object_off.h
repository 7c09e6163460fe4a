#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/services/Audio.h"

// Animation-event handlers: hide the object, or play the hit sound.
class Game_Slicing_VS_Object_off : public Behaviour {
public:
    Game_Slicing_VS_Object_off();

    Ref<AudioSource> CollideSound;

    void ObjectOff();
    void PlayCollide();
};
