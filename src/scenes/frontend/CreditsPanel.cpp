/*
 * Builds the hidden Credits panel and the switches that open and close it. Build lays out the card
 * and hands the scrolling list to Fill, which reads the credits file and turns each entry into a
 * Row. Row measures its text first, so that a row is as tall as its wrapped lines need. A missing
 * or damaged file still gives a working panel with the built-in lines. Build has to run before
 * Opener, which takes the finished panel.
 */
#include "scenes/frontend/CreditsPanel.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "effects/PanelAppear.h"
#include "frontend/PanelSwitch.h"
#include "platform/core/Log.h"
#include "platform/draw/Raster.h"
#include "platform/io/Application.h"
#include "platform/io/Assets.h"
#include "platform/io/Texts.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "scenes/SceneKit.h"

using namespace SceneKit;

namespace {
constexpr Color kDim = Color::Rgb(0x2a0f26, 0.6f);
constexpr Vec2 kCard{960, 1640};
constexpr float kRowWidth = 820;

struct Line {
    std::string text;
    int size;
    bool bold = false;
    Color color = kInk;
};

// One row of lines, each given as many lines as it needs at the player's text size.
void Row(GameObject* content, const std::string& name, const std::vector<Line>& lines, float gapBelow = 0) {
    // All heights are measured before the row is created, because the node needs its total height
    // at once.
    std::vector<float> heights;
    float total = gapBelow;
    for (const Line& line : lines) {
        // Measuring uses the size after the player's text factor, while Label further down
        // receives the unscaled size.
        int size = static_cast<int>(std::lround(static_cast<float>(line.size) * Text::SizeFactor()));
        // Broken at words, a line fills about nine tenths of the row.
        float lines = std::ceil(Raster::MeasureText(line.text, size, line.bold).x / (kRowWidth * 0.9f));
        // A text 1000 wide at size 46 needs ceil(1000 / 738) = 2 lines, so 46 * 1.4 * 2 = 128.8
        // high. The minimum of one keeps an empty text from collapsing to no height.
        heights.push_back(static_cast<float>(size) * 1.4f * std::max(1.0f, lines));
        total += heights.back();
    }
    GameObject* row = Node(name, content, {kRowWidth, total});
    // Lines are placed from the top edge down, so gapBelow is left over at the bottom. Two lines
    // of 64.4 with a gap of 12 make 140.8: the centres fall at 38.2 and -26.2, and 12 stays free
    // underneath.
    float top = total / 2;
    for (size_t i = 0; i < lines.size(); ++i) {
        const Line& line = lines[i];
        Text* text = Label("Line" + std::to_string(i), row, line.text, {kRowWidth, heights[i]},
                           {0, top - heights[i] / 2, 0}, line.size, line.color, line.bold);
        text->wrap = true;
        top -= heights[i];
    }
}

void Fill(GameObject* content) {
    std::optional<std::string> text = Assets::ReadText("credits/credits.json");
    // With exceptions turned off, a syntax error yields a discarded value instead of a throw. That
    // value and the null used for a missing file both fail the object check below.
    nlohmann::json credits = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (!credits.is_object()) {
        Log::Warning("the credits list is missing or damaged; the Credits panel shows the game's own lines only");
        credits = nlohmann::json::object();
    }
    // A missing key and a value that is not a string both give an empty string, so one incomplete
    // entry can't stop the list.
    auto str = [](const nlohmann::json& o, const char* key) {
        auto it = o.find(key);
        return it != o.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    std::vector<Line> game;
    if (auto lines = credits.find("game"); lines != credits.end() && lines->is_array())
        for (const auto& line : *lines)
            if (line.is_string()) game.push_back({line.get<std::string>(), 46});
    Row(content, "Game", game);
    Row(content, "MadeWith", {{Texts::Get("credits.madeWith"), 48, true, kPink}});
    int n = 0;
    if (auto parts = credits.find("thirdParty"); parts != credits.end() && parts->is_array())
        for (const auto& part : *parts) {
            // Only what this build carries.
            auto builds = part.find("builds");
            // The object test comes first, so the iterator is only compared and followed for a
            // real object. An entry with no "builds" array is left out, just like one whose array
            // does not list this build.
            if (!part.is_object() || builds == part.end() || !builds->is_array() ||
                std::find(builds->begin(), builds->end(), Application::kBuild) == builds->end())
                continue;
            // The counter moves only for entries that are shown, so row names run Component0,
            // Component1 and so on without holes.
            Row(content, "Component" + std::to_string(n++),
                {{str(part, "name") + " (" + str(part, "use") + ")", 46, true},
                 {str(part, "licence"), 46, false, kGrey},
                 {str(part, "copyright"), 46, false, kGrey}},
                12);
        }
    Row(content, "Notices", {{Texts::Get("credits.notices"), 46}});
}
}  // namespace

namespace CreditsPanel {
Built Build(GameObject* root) {
    Built built;
    built.panel = Backdrop("CreditsPanel", root, kDim)->gameObject();
    built.panel->AddComponent<PanelAppear>();
    GameObject* card = Picture("Card", built.panel, "art/ui/panel.svg", kCard)->gameObject();
    Label("Title", card, Texts::Get("common.credits"), {600, 90}, {0, kCard.y / 2 - 100, 0}, 64, kInk, true);
    ScrollView* list = Scroller("CreditsList", card, {kRowWidth + 40, kCard.y - 400}, {0, 0, 0}, false, 16);
    Fill(list->content.get());
    // The switch sits on the panel it closes and has to exist before the close button is bound to
    // it.
    auto* closer = built.panel->AddComponent<PanelSwitch>();
    closer->panel = built.panel;
    built.close = TextButton("CreditsCloseBtn", card, Texts::Get("common.close"), {360, 120},
                             {0, -kCard.y / 2 + 110, 0}, kPink, closer, "Close");
    built.panel->SetActive(false);
    return built;
}

void Opener(Button* button, GameObject* panel) {
    // This switch lives on the button's own object, separate from the closing one on the panel.
    auto* opener = button->gameObject()->AddComponent<PanelSwitch>();
    opener->panel = panel;
    button->Bind(opener, "Open");
}
}  // namespace CreditsPanel
