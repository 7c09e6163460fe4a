#include "effects/TextSizeSwitch.h"

#include "platform/io/Prefs.h"
#include "platform/ui/Text.h"
#include "state/PrefKeys.h"
#include "support/EngineFixture.h"

using TextSizeSwitchTest = EngineFixture;

TEST_F(TextSizeSwitchTest, StepsThroughTheSizesKeepsTheChoiceInThePreferencesAndAppliesItToEveryText) {
    GameObject* pill = GameObject::Create("TextSizeButton", nullptr);
    pill->SetActive(false);
    GameObject* face = GameObject::Create("Label", pill);
    face->transform.size = {400, 100};
    Text* label = face->AddComponent<Text>();
    label->fontSize = 40;
    auto* setting = pill->AddComponent<TextSizeSwitch>();
    setting->label = label;
    pill->SetActive(true);  // as the settings panel opens
    EXPECT_EQ(label->text, "Normal");

    struct Step {
        const char* name;
        int kept;
        float letters;
    };
    for (Step step : {Step{"Large", 1, 46}, Step{"Larger", 2, 52}, Step{"Normal", 0, 40}}) {
        setting->NextTextSize();
        EXPECT_EQ(label->text, step.name);
        EXPECT_FLOAT_EQ(label->DrawnPixels(), step.letters) << step.name;
        // Kept in the preferences file, so the next start reads it back.
        PlayerPrefs::Reload();
        EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::kTextSize), step.kept);
    }

    // A start with Larger kept applies it before any scene is built.
    PlayerPrefs::SetInt(PrefKeys::kTextSize, 2);
    Restart();
    EXPECT_FLOAT_EQ(Text::SizeFactor(), 1) << "a fresh engine has the normal size until the saved one is applied";
    TextSizeSwitch::ApplySaved();
    EXPECT_FLOAT_EQ(Text::SizeFactor(), 1.3f);
    // A value the game never wrote reads as the nearest size.
    PlayerPrefs::SetInt(PrefKeys::kTextSize, 9);
    EXPECT_EQ(TextSizeSwitch::Saved(), 2);
}
