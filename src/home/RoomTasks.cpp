/*
 * Derives each task's marks from preference keys on every update and opens a task's sheet, sending
 * the first start through the menu's star spend. Done, Paid and NextTask read the keys afresh, so
 * a design chosen elsewhere shows at the next update.
 */
#include "home/RoomTasks.h"

#include "home/GameSlicing_MainMenu.h"
#include "platform/core/Log.h"
#include "platform/io/Prefs.h"
#include "platform/ui/SceneHelpers.h"
#include "state/SaveData.h"

namespace {
std::string PaidKey(const std::string& doneKey) { return doneKey + "Paid"; }
}  // namespace

RoomTasks::RoomTasks() { Op("StartTask", &RoomTasks::StartTask); }

bool RoomTasks::Done(size_t index) const {
    return index < tasks.size() && PlayerPrefs::GetInt(tasks[index].doneKey) == 1;
}

// A task done before paid marks were kept counts as paid: its star went then.
bool RoomTasks::Paid(size_t index) const {
    return index < tasks.size() && (Done(index) || PlayerPrefs::GetInt(PaidKey(tasks[index].doneKey)) == 1);
}

int RoomTasks::NextTask() const {
    for (size_t i = 0; i < tasks.size(); ++i)
        if (!Done(i)) return static_cast<int>(i);
    return -1;
}

void RoomTasks::Update() {
    const int next = NextTask();
    for (size_t i = 0; i < tasks.size(); ++i) {
        const Task& t = tasks[i];
        const bool paid = Paid(i);
        Show(t.tick, Done(i));
        Show(t.cost, !paid);
        Show(t.free, paid);
        // With every task done `next` is -1, which equals no index, so every pointer is hidden.
        Show(t.pointer, static_cast<int>(i) == next);
    }
}

void RoomTasks::StartTask(int index) {
    if (index < 0 || static_cast<size_t>(index) >= tasks.size()) {
        Log::Warning("room: no task " + std::to_string(index));
        return;
    }
    const Task& t = tasks[static_cast<size_t>(index)];
    GameSlicing_MainMenu* m = menu.get();
    if (Paid(static_cast<size_t>(index))) {
        if (m) Show(m->menu_UI.TaskManager, false);
        Show(t.sheet, true);
        return;
    }
    if (!m) {
        Log::Warning("room: tasks have no menu to spend a star with");
        return;
    }
    // The spend is recognised by the star count: 3 before and 2 after marks the task paid, while
    // an unchanged count leaves it unpaid.
    const int before = SaveData::Instance().Star;
    m->check_Star(t.sheet.get());
    if (SaveData::Instance().Star < before) PlayerPrefs::SetInt(PaidKey(t.doneKey), 1);
}
