#include "platform/ui/Text.h"

#include <cctype>
#include <ostream>
#include <string>

#include "platform/draw/DrawList.h"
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

// A text in its rectangle, as builders make them; its letters on the canvas after fitting.
struct FitCase {
    const char* what;
    const char* text;
    int fontSize;
    Vec2 box;
    bool wrap;
    float factor;
    float minPixels, maxPixels;  // what DrawnPixels may read
    bool brokenIntoLines;
};

void PrintTo(const FitCase& c, std::ostream* os) { *os << c.what; }

class TextFitTest : public EngineFixture, public ::testing::WithParamInterface<FitCase> {};

TEST_P(TextFitTest, FitsItsRectangleAndNeverGoesBelowTheFloor) {
    const FitCase& c = GetParam();
    Text::SetSizeFactor(c.factor);
    GameObject* label = GameObject::Create("Label", nullptr);
    label->transform.size = c.box;
    Text* text = label->AddComponent<Text>();
    text->text = c.text;
    text->fontSize = c.fontSize;
    text->wrap = c.wrap;
    float pixels = text->DrawnPixels();
    EXPECT_GE(pixels, c.minPixels);
    EXPECT_LE(pixels, c.maxPixels);
    Rect letters = text->DrawnRect();
    if (c.box.x > 0) {
        EXPECT_LE(letters.w, c.box.x);
    }
    // One line of letters is at most about a letter's height tall; two are well over one and a half.
    EXPECT_EQ(letters.h > pixels * 1.5f, c.brokenIntoLines) << letters.h << " high at " << pixels;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextFitTest,
    ::testing::Values(
        FitCase{"fits as it is", "Play", 60, {400, 100}, false, 1, 60, 60, false},
        FitCase{"too wide: smaller, on one line", "Free 3000 coins", 60, {360, 90}, false, 1, 36, 59, false},
        FitCase{
            "too wide at the floor: broken into lines", "Tidy up the room", 60, {200, 300}, false, 1, 36, 36.5f, true},
        FitCase{"a sentence keeps the larger floor",
                "Win contests and challenges to earn stars",
                60,
                {300, 120},
                true,
                1,
                42,
                42.5f,
                true},
        FitCase{"wraps before it shrinks, while the lines fit",
                "Style your model and win",
                50,
                {400, 300},
                true,
                1,
                50,
                50,
                true},
        FitCase{"the player's text size", "Play", 40, {400, 100}, false, 1.3f, 52, 52, false},
        FitCase{"larger letters are fitted again", "More games", 38, {230, 54}, false, 1.3f, 36, 48, false},
        FitCase{"no rectangle: not fitted", "A long line that nothing limits", 56, {0, 0}, false, 1, 56, 56, false}),
    [](const auto& info) {
        std::string name;
        for (const char* p = info.param.what; *p; ++p)
            if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
        return name;
    });

// A panel popping in (or the camera zooming) moves its texts' scale every frame: a text that fits
// keeps the picture it was rendered to, and only one held at its floor is fitted again.
TEST_F(TextTest, KeepsItsRenderedLettersWhileItsParentsScaleMoves) {
    GameObject* panel = GameObject::Create("Panel", nullptr);
    auto label = [&](const char* name, const char* text) {
        GameObject* o = GameObject::Create(name, panel);
        o->transform.size = {300, 80};
        Text* t = o->AddComponent<Text>();
        t->text = text;
        t->fontSize = 48;
        return t;
    };
    Text* fits = label("Fits", "Play");
    Text* atFloor = label("AtFloor", "Tidy the whole room");
    auto drawn = [](Text* t) {
        DrawList list;
        t->Draw(list, Layout::BoxOf(t->gameObject()), nullptr);
        return list.commands().empty() ? nullptr : list.commands().front().sprite;
    };
    const Sprite* fitting = drawn(fits);
    drawn(atFloor);
    EXPECT_FLOAT_EQ(atFloor->DrawnPixels(), Text::kFloorPixels);
    for (float scale : {0.6f, 0.75f, 0.9f, 1.0f}) {
        panel->transform.localScale = {scale, scale, 1};
        EXPECT_EQ(drawn(fits), fitting) << "at scale " << scale;
    }
    // Held at its floor, the long one is fitted again when the floor moves: nearer, smaller letters suffice.
    panel->transform.localScale = {1.2f, 1.2f, 1};
    drawn(atFloor);
    EXPECT_NEAR(atFloor->DrawnPixels(), Text::kFloorPixels, 1.5f);
}

// A list with its own line breaks (the lookbook's item names) keeps each line whole when the
// box is wide enough: the widest line is not broken again.
TEST_F(TextTest, ItsOwnLinesStayWholeInABoxWideEnough) {
    auto height = [](const char* name, const char* words, Text::Align align) {
        GameObject* o = GameObject::Create(name, nullptr);
        o->transform.size = {420, 640};
        Text* t = o->AddComponent<Text>();
        t->text = words;
        t->fontSize = 42;
        t->wrap = true;
        t->align = align;
        return t->DrawnRect().h;
    };
    for (Text::Align align : {Text::Align::Left, Text::Align::Center}) {
        float one = height("One", "Maroon lehenga", align);
        float two = height("Two", "Maroon lehenga\nGold jhumkas", align);
        // A line of one text is its letters' height; each further line adds a line's spacing (~1.36 of it).
        EXPECT_GT(two, one * 2);
        EXPECT_LT(two, one * 3.4f) << "a line was broken again";
    }
}
