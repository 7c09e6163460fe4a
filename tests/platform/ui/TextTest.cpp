#include "platform/ui/Text.h"
#include "support/EngineFixture.h"

using TextTest = EngineFixture;

TEST_F(TextTest, LettersAreAsTallAsEveryParentsScaleAndTheirDepthMakeThem) {
    GameObject* panel = GameObject::Create("Panel", nullptr);
    GameObject* row = GameObject::Create("Row", panel);
    GameObject* label = GameObject::Create("Label", row);
    Text* text = label->AddComponent<Text>();
    text->fontSize = 40;
    EXPECT_FLOAT_EQ(text->DrawnPixels(), 40);
    panel->transform.localScale = {0.5f, 0.5f, 1};
    row->transform.localScale = {1.5f, 1.5f, 1};
    EXPECT_FLOAT_EQ(text->DrawnPixels(), 30);
    // Farther from the camera, smaller on the canvas.
    panel->transform.localPosition = {0, 0, 300};
    EXPECT_LT(text->DrawnPixels(), 30);
}
