#pragma once
#include "platform/core/GameObject.h"

// The on and off pictures of the home menu's five switches, set by the scene.
struct Settings_Props {
    Ref<GameObject> soundOn;
    Ref<GameObject> soundOff;
    Ref<GameObject> musicOn;
    Ref<GameObject> musicOff;
    Ref<GameObject> vibrationOn;
    Ref<GameObject> vibrationOff;
    Ref<GameObject> leftControlOn;
    Ref<GameObject> leftControlOff;
    Ref<GameObject> rightControlOn;
    Ref<GameObject> rightControlOff;
};
