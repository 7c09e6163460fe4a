#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "effects/PanelAppear.h"
#include "effects/TextSizeSwitch.h"
#include "home/HomeTestSupport.h"
#include "lookbook/Lookbook.h"
#include "lookbook/LookbookView.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "scenes/SceneOrder.h"

#include <nlohmann/json.hpp>

// Every scene and every panel in it (the lookbook with kept looks), at every text size: no letters below the floor, and
// no text that runs into another text or into a button it does not stand on.
//
// A "view" is what can show at once: the scene as loaded, and each object hidden at load (a panel,
// a badge, a state of a button) with what it holds, as if it were opened. A text may lie over the
// pictures and buttons of its own parents (a label on its button or panel); it may not touch
// another text, nor a button that is not one of its parents.
namespace {
struct Element {
    const GameObject* object = nullptr;
    const Text* text = nullptr;    // or
    const Image* cover = nullptr;  // an opaque picture, which hides what lies wholly under it; or else a button
    Rect rect;
};

bool IsAncestor(const GameObject* maybe, const GameObject* of) {
    for (const GameObject* o = of; o; o = o->parent())
        if (o == maybe) return true;
    return false;
}

std::string PathOf(const GameObject* o) {
    std::string path;
    for (; o; o = o->parent()) path = "/" + o->name + path;
    return path;
}

// The part of `r` a player can see: on the canvas and inside every scroller or mask around it.
Rect Visible(const GameObject* o, Rect r) {
    r = r.Intersect({0, 0, 1080, 1920});
    for (const GameObject* p = o->parent(); p; p = p->parent())
        if (p->GetComponent<ScrollView>() || p->GetComponent<RectMask>()) r = r.Intersect(Layout::BoxOf(p).rect());
    return r;
}

bool Shows(const Rect& r) { return r.w > 1 && r.h > 1; }

constexpr float kRoom = 4;

// A sentence of several words is body text, unless it is a button's label.
bool IsBody(const Text& t) {
    const GameObject* parent = t.gameObject()->parent();
    return Text::IsSentence(t.text) && !(parent && parent->GetComponent<Button>()) &&
           !t.gameObject()->GetComponent<Button>();
}

class ReadableTextTest : public HomeFixture {
protected:
    std::vector<std::string> findings;
    int texts = 0;

    void Collect(const GameObject* o, std::vector<Element>& view, std::vector<GameObject*>& hidden) {
        for (const Text* t : o->GetComponents<Text>()) {
            if (!t->enabled() || t->text.empty()) continue;
            ++texts;
            float pixels = t->DrawnPixels();
            float floor = IsBody(*t) ? Text::kBodyPixels : Text::kFloorPixels;
            if (pixels + 0.5f < floor) {
                std::ostringstream line;
                line << PathOf(o) << " \"" << t->text.substr(0, 30) << "\" at " << pixels << " px";
                findings.push_back(line.str());
            }
            Rect r = Visible(o, t->DrawnRect());
            if (Shows(r)) view.push_back({o, t, nullptr, r});
        }
        // A button that draws nothing (a tap anywhere) is no element a text could run into.
        if (const Button* b = o->GetComponent<Button>();
            b && b->enabled() && b->targetGraphic && b->targetGraphic->enabled() && b->targetGraphic->color.a > 0) {
            Rect r = Visible(o, Layout::BoxOf(o).rect());
            if (Shows(r)) view.push_back({o, nullptr, nullptr, r});
        }
        if (const Image* image = o->GetComponent<Image>();
            image && image->enabled() && image->sprite && image->color.a >= 0.99f)
            view.push_back({o, nullptr, image, Visible(o, Layout::BoxOf(o).rect())});
        for (const auto& child : o->children()) {
            if (child->activeSelf()) Collect(child.get(), view, hidden);
            else hidden.push_back(child.get());
        }
    }

    // Drawn later (in hierarchy order), not its own parent or child, and over all of it.
    static bool Covered(const std::vector<Element>& view, size_t i) {
        for (size_t j = i + 1; j < view.size(); ++j) {
            const Element& c = view[j];
            if (!c.cover || IsAncestor(c.object, view[i].object) || IsAncestor(view[i].object, c.object)) continue;
            Rect both = view[i].rect.Intersect(c.rect);
            if (both.w >= view[i].rect.w - 0.5f && both.h >= view[i].rect.h - 0.5f) return true;
        }
        return false;
    }

    void CheckView(const std::vector<Element>& view) {
        for (size_t i = 0; i < view.size(); ++i) {
            if (!view[i].text || Covered(view, i)) continue;
            for (size_t j = 0; j < view.size(); ++j) {
                const Element& other = view[j];
                if (j == i || other.cover || (other.text && (j < i || Covered(view, j)))) continue;
                if (IsAncestor(other.object, view[i].object) || IsAncestor(view[i].object, other.object)) continue;
                // Two texts keep a little room between their letters; touching reads as one.
                Rect mine = view[i].rect;
                if (other.text) mine = {mine.x - kRoom, mine.y - kRoom, mine.w + 2 * kRoom, mine.h + 2 * kRoom};
                if (!Shows(mine.Intersect(other.rect))) continue;
                findings.push_back(PathOf(view[i].object) + " \"" + view[i].text->text.substr(0, 30) + "\" runs into " +
                                   (other.text ? "text " : "button ") + PathOf(other.object));
            }
        }
    }

    // The lookbook's large view of its first look, filled as a player opens it.
    void OpenFirstLook() {
        LookbookView* view = nullptr;
        Engine::Instance().ForEachObject([&](GameObject* o) {
            if (auto* v = o->GetComponent<LookbookView>()) view = v;
        });
        ASSERT_NE(view, nullptr);
        ASSERT_FALSE(view->cards.empty());
        ASSERT_TRUE(view->cards[0].card && view->cards[0].card->activeSelf()) << "the kept looks are not shown";
        view->OpenLook(0);
        Frames(40);
        std::vector<GameObject*> inner;
        size_t before = findings.size();
        CheckPart(view->detailPanel.get(), inner);
        for (size_t i = before; i < findings.size(); ++i) findings[i] = "the large view: " + findings[i];
    }

    // One part on its own: what it holds, and not what lies under it.
    void CheckPart(GameObject* part, std::vector<GameObject*>& hidden) {
        std::vector<Element> view;
        Collect(part, view, hidden);
        CheckView(view);
    }

    // The scene as loaded, then every hidden part of it shown on its own (with its hidden parents),
    // so that its rows and columns lay themselves out as they do when opened.
    void CheckLoaded(const std::string& scene) {
        size_t before = findings.size();
        std::vector<GameObject*> hidden;
        std::vector<Element> shown;
        for (const auto& root : Engine::Instance().roots()) {
            if (root->activeSelf()) Collect(root.get(), shown, hidden);
            else hidden.push_back(root.get());
        }
        CheckView(shown);
        std::vector<Ref<GameObject>> parts(hidden.begin(), hidden.end());
        for (size_t k = 0; k < parts.size(); ++k) {
            GameObject* part = parts[k].get();
            if (!part) continue;
            std::vector<Ref<GameObject>> opened;
            for (GameObject* o = part; o; o = o->parent())
                if (!o->activeSelf()) opened.emplace_back(o);
            for (auto it = opened.rbegin(); it != opened.rend(); ++it) (*it)->SetActive(true);
            // Its behaviours start and set it up, and what pops in comes to rest, as when a player opens it.
            bool pops = false;
            for (const Ref<GameObject>& o : opened)
                pops = pops || !o->GetComponentsInChildren<Animator>().empty() ||
                       !o->GetComponentsInChildren<PanelAppear>().empty();
            Frames(pops ? 40 : 1);
            if (SceneManager::ActiveSceneName() != scene) break;  // opening it left the scene
            std::vector<GameObject*> inner;
            if (parts[k]) CheckPart(parts[k].get(), inner);
            for (const Ref<GameObject>& o : opened)
                if (o) o->SetActive(false);
            parts.insert(parts.end(), inner.begin(), inner.end());
        }
        for (size_t i = before; i < findings.size(); ++i)
            findings[i] =
                scene + " at text size " + std::to_string(Text::SizeFactor()).substr(0, 4) + ": " + findings[i];
    }
};

// Kept looks of every mode, so that the lookbook shows its longest titles.
void KeepLooks(const std::string& folder) {
    nlohmann::json looks = nlohmann::json::array();
    long long id = 1;
    for (const char* mode : {"IndianMuslimGirlsModeFour", "IndianWeddingModeOne", "IndianStylishSareeModeTwo",
                             "IndianStreetModeThree", "IndianRunwayModeFive", "RedCarpetStyle"}) {
        bool won = id % 2 == 1;
        looks.push_back({{"id", id},
                         {"mode", mode},
                         {"date", "2025-03-0" + std::to_string(id) + " 10:00:00"},
                         {"items",
                          {{{"category", "LongDress"}, {"item", "art/wardrobe/longdress/modest_01.svg"}},
                           {{"category", "Earrings"}, {"item", "art/wardrobe/earrings/modest_01.svg"}}}},
                         {"playerScore", 26},
                         {"opponentScore", won ? 25 : 27},
                         {"winner", won ? "player" : "opponent"},
                         {"picture", ""}});
        ++id;
    }
    std::ofstream(folder + "/" + Lookbook::kFileName, std::ios::binary) << nlohmann::json{{"looks", looks}}.dump();
    Lookbook::Forget();
}

TEST_F(ReadableTextTest, EveryTextOfEverySceneAndPanelIsLargeEnoughAndClearOfOthersAtEveryTextSize) {
    std::vector<std::string> scenes = SceneManager::BuildList();
    ASSERT_GT(scenes.size(), 10u);
    KeepLooks(DataDir());
    for (int size = 0; size < TextSizeSwitch::kSizes; ++size) {
        Text::SetSizeFactor(TextSizeSwitch::FactorOf(size));
        for (const std::string& scene : scenes) {
            if (!SceneManager::LoadNow(scene)) {
                ADD_FAILURE() << "cannot load " << scene;
                continue;
            }
            Seconds(3);  // what walks or pops in at the start comes to rest
            CheckLoaded(SceneManager::ActiveSceneName());
            if (scene == LookbookView::kSceneName) OpenFirstLook();
        }
    }
    std::ostringstream all;
    for (const std::string& f : findings) all << f << "\n";
    EXPECT_TRUE(findings.empty()) << findings.size() << " of " << texts << " texts:\n" << all.str();
}
}  // namespace
