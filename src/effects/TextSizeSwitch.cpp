/*
 * Steps a stored size index round its range, turns it into a factor for Text and shows the name
 * looked up for it. The object keeps no copy of the size; the preference holds it.
 */
#include "effects/TextSizeSwitch.h"

#include <algorithm>

#include "platform/io/Prefs.h"
#include "platform/io/Texts.h"
#include "platform/ui/Text.h"
#include "state/PrefKeys.h"

TextSizeSwitch::TextSizeSwitch() { Op("NextTextSize", &TextSizeSwitch::NextTextSize); }

// Clamped, so a stored 7 reads as 2 and a stored -1 as 0.
int TextSizeSwitch::Saved() { return std::clamp(PlayerPrefs::GetInt(PrefKeys::kTextSize), 0, kSizes - 1); }

std::string TextSizeSwitch::NameOf(int size) {
    static constexpr std::string_view kNames[kSizes] = {Texts::Key("settings.textSize.normal"),
                                                        Texts::Key("settings.textSize.large"),
                                                        Texts::Key("settings.textSize.larger")};
    return Texts::Get(kNames[std::clamp(size, 0, kSizes - 1)]);
}

float TextSizeSwitch::FactorOf(int size) {
    static constexpr float kFactors[kSizes] = {1.0f, 1.15f, 1.3f};
    return kFactors[std::clamp(size, 0, kSizes - 1)];
}

void TextSizeSwitch::ApplySaved() { Text::SetSizeFactor(FactorOf(Saved())); }

void TextSizeSwitch::OnEnable() {
    if (Text* t = label.get()) t->text = NameOf(Saved());
}

void TextSizeSwitch::NextTextSize() {
    // Wraps after the last size: from 2, (2 + 1) % 3 gives 0.
    int next = (Saved() + 1) % kSizes;
    PlayerPrefs::SetInt(PrefKeys::kTextSize, next);
    // Reads the preference back, so it must follow SetInt.
    ApplySaved();
    if (Text* t = label.get()) t->text = NameOf(next);
}
