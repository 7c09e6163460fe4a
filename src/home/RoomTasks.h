#pragma once
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"

class GameSlicing_MainMenu;

// One room's task list. A task is done once a design of it was chosen (its flag
// key), and then shows a tick; a star is spent on a task only the first time it
// is started, so going back to change a design is free; the first task still to
// do is pointed at. The paid marks are preference keys, beside the room's own.
class RoomTasks : public Behaviour {
public:
    struct Task {
        std::string doneKey;  // 1 once a design was chosen; "<doneKey>Paid" is 1 once a star was spent
        Ref<GameObject> row;
        Ref<GameObject> sheet;
        Ref<GameObject> tick;
        Ref<GameObject> cost;  // the star price, shown until the task is paid
        Ref<GameObject> free;  // shown once it is paid
        Ref<GameObject> pointer;
    };

    RoomTasks();

    Ref<GameSlicing_MainMenu> menu;
    std::vector<Task> tasks;

    // The panel may open on a frame before the list's first update.
    void OnEnable() override { Update(); }
    void Update() override;

    // Opens the task's sheet: free once paid or done, else through the menu's star spend.
    void StartTask(int index);

    bool Done(size_t index) const;
    bool Paid(size_t index) const;
    // The first task not yet done, or -1 when every one is.
    int NextTask() const;
    bool AllDone() const { return !tasks.empty() && NextTask() < 0; }
};
