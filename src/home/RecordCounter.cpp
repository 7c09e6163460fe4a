/*
 * Rewrites the Text on its own object from the save record on every update, and does nothing
 * without a Text.
 */
#include "home/RecordCounter.h"

#include <string>

#include "platform/ui/Text.h"
#include "state/SaveData.h"

void RecordCounter::Update() {
    auto* text = GetComponent<Text>();
    if (!text) return;
    const SaveData& save = SaveData::Instance();
    text->text = std::to_string(count == Count::Coins ? save.Coins : save.Star);
}
