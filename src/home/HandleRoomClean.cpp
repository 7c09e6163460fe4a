/*
 * Stores the end of the room cleaning in two preference keys and brings up the home menu's buttons
 * with a sound. The two steps are separate operations, so the keys are written whether or not a
 * menu is alive to show anything.
 */
#include "home/HandleRoomClean.h"

#include "home/GameSlicing_MainMenu.h"
#include "platform/core/Log.h"
#include "platform/io/Prefs.h"
#include "state/PrefKeys.h"

HandleRoomClean::HandleRoomClean() {
    Op("RoomCleanDone", &HandleRoomClean::RoomCleanDone);
    Op("ButtonsOn", &HandleRoomClean::ButtonsOn);
}

void HandleRoomClean::RoomCleanDone() {
    PlayerPrefs::SetInt(PrefKeys::kRoomClean, 1);
    PlayerPrefs::SetInt(PrefKeys::kModelArrive, 1);
}

void HandleRoomClean::ButtonsOn() {
    GameSlicing_MainMenu* menu = GameSlicing_MainMenu::instance->get();
    if (!menu) {
        Log::Warning("room cleaned with no home menu to show its buttons");
        return;
    }
    MainMenu_UI& ui = menu->menu_UI;
    if (GameObject* b = ui.newGameBtn.get()) b->SetActive(true);
    if (GameObject* b = ui.taskBtn.get()) b->SetActive(true);
    if (AudioSource* happy = ui.happySoundRoomClean.get()) happy->Play();
}
