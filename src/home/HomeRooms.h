#pragma once
#include "home/RoomTasks.h"
#include "platform/core/Behaviour.h"

// The home's two rooms: the first, and a second that opens once every task of
// the first is done. Which room is on show is a preference key; the task button
// points at the shown room's next task, and the door leads on to the second room.
class HomeRooms : public Behaviour {
public:
    struct Room {
        Ref<GameObject> room;  // its pictures
        Ref<RoomTasks> tasks;  // its rows share the task panel with the other room's
    };

    HomeRooms();

    Room first;
    Room second;
    Ref<GameObject> nextRoomBtn;  // shown in the first room once the second is open
    Ref<GameObject> backRoomBtn;  // shown in the second room
    Ref<GameObject> taskPointer;  // over the task button while the shown room has a task to do

    void Update() override;

    void ShowSecondRoom();
    void ShowFirstRoom();

    bool SecondRoomOpen() const;
    // 1 or 2.
    int ShownRoom() const;
};
