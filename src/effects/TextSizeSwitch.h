#pragma once
#include <string>

#include "platform/core/Behaviour.h"

class Text;

// The Text size setting: Normal, Large or Larger, kept in the preferences (not the save file)
// and applied to every text at once. NextTextSize steps to the next size and writes its name
// into `label`.
class TextSizeSwitch : public Behaviour {
public:
    static constexpr int kSizes = 3;

    TextSizeSwitch();

    Ref<Text> label;

    void OnEnable() override;
    void NextTextSize();

    // The size kept in the preferences, applied to every text (at start-up).
    static void ApplySaved();
    static int Saved();
    static std::string NameOf(int size);
    static float FactorOf(int size);
};
