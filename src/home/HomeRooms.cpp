/*
 * Shows one of the home's two rooms with its task rows, the door buttons and the task pointer, all
 * worked out again from preference keys on every update. The operations only write the key of the
 * shown room; the pictures follow at the next update.
 */
#include "home/HomeRooms.h"

#include "platform/core/Log.h"
#include "platform/io/Prefs.h"
#include "platform/ui/SceneHelpers.h"

namespace {
constexpr const char* kShownRoom = "HomeRoomShown";

void ShowRoom(const HomeRooms::Room& room, bool shown) {
    Show(room.room, shown);
    if (const RoomTasks* tasks = room.tasks.get())
        for (const RoomTasks::Task& task : tasks->tasks) Show(task.row, shown);
}
}  // namespace

HomeRooms::HomeRooms() {
    Op("ShowSecondRoom", &HomeRooms::ShowSecondRoom);
    Op("ShowFirstRoom", &HomeRooms::ShowFirstRoom);
}

// Opened by the first room's own keys, so it can never open early or close again.
bool HomeRooms::SecondRoomOpen() const {
    const RoomTasks* tasks = first.tasks.get();
    return tasks && tasks->AllDone();
}

// The open test guards the stored choice: a stored 2 counts only while the first room's tasks are
// all done, and anything else gives room 1.
int HomeRooms::ShownRoom() const { return SecondRoomOpen() && PlayerPrefs::GetInt(kShownRoom) == 2 ? 2 : 1; }

void HomeRooms::ShowSecondRoom() {
    if (!SecondRoomOpen()) {
        Log::Info("room: the second room opens once every task of the first is done");
        return;
    }
    PlayerPrefs::SetInt(kShownRoom, 2);
}

void HomeRooms::ShowFirstRoom() { PlayerPrefs::SetInt(kShownRoom, 1); }

void HomeRooms::Update() {
    const bool inSecond = ShownRoom() == 2;
    ShowRoom(first, !inSecond);
    ShowRoom(second, inSecond);
    Show(nextRoomBtn, !inSecond && SecondRoomOpen());
    Show(backRoomBtn, inSecond);
    const RoomTasks* shown = (inSecond ? second : first).tasks.get();
    Show(taskPointer, shown && shown->NextTask() >= 0);
}
