/*
 * Stores a chosen design under two preference keys and, on each update, shows the stored picture
 * and hides the others. Choose writes only an index that has a picture.
 */
#include "home/RoomCategory.h"

#include "platform/core/Log.h"
#include "platform/io/Prefs.h"

RoomCategory::RoomCategory() { Op("Choose", &RoomCategory::Choose); }

void RoomCategory::Choose(int index) {
    if (index < 0 || static_cast<size_t>(index) >= pictures.size()) {
        Log::Warning("room: " + choiceKey + " has no design " + std::to_string(index));
        return;
    }
    PlayerPrefs::SetInt(flagKey, 1);
    PlayerPrefs::SetInt(choiceKey, index);
}

void RoomCategory::Update() {
    // Before a first choice the pictures stay as the scene set them, so index 0 is not taken for a
    // choice.
    if (PlayerPrefs::GetInt(flagKey) != 1) return;
    const int choice = PlayerPrefs::GetInt(choiceKey);
    if (choice < 0 || static_cast<size_t>(choice) >= pictures.size()) {
        if (!reportedBadChoice_) {
            reportedBadChoice_ = true;
            Log::Warning("room: stored " + choiceKey + " " + std::to_string(choice) + " has no picture; showing none");
        }
        return;
    }
    for (size_t i = 0; i < pictures.size(); ++i)
        if (Image* picture = pictures[i].get()) picture->gameObject()->SetActive(i == static_cast<size_t>(choice));
}
