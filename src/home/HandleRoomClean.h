#pragma once
#include "platform/core/Behaviour.h"

// Called by the room-cleaning animation at its end: records the clean room and
// the model's arrival, then brings up the menu's new buttons.
class HandleRoomClean : public Behaviour {
public:
    HandleRoomClean();
    void RoomCleanDone();
    void ButtonsOn();
};
