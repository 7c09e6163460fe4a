/*
 * Builds two root objects in code, a full-screen advert panel and a short notice bar, and keeps
 * them across scene loads. Each call looks its root up by name among the engine's roots; showing
 * builds it only if it is missing, then updates its text and switches it on. Hiding just
 * deactivates the root, so the next call reuses it.
 */
#include "platform/ui/Overlay.h"

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/io/Texts.h"
#include "platform/services/DesktopAdverts.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {
// Shared by backdrops and labels: the sort by order is stable, so within the overlay hierarchy
// order stands and text lands on its backdrop.
constexpr int kOverlayOrder = 1000;
constexpr const char* kPanelName = "AdvertOverlay";
constexpr const char* kNoticeName = "NoticeOverlay";

GameObject* Node(const std::string& name, GameObject* parent, Vec2 size, Vec3 at) {
    GameObject* o = GameObject::Create(name, parent);
    o->transform.size = size;
    o->transform.localPosition = at;
    return o;
}

Image* Fill(GameObject* o, Color c, float radius = 0) {
    auto* image = o->AddComponent<Image>();
    // The sprite is made at the transform's present size, so that size must be set first, as Node
    // does.
    image->sprite = Sprite::Solid(o->name, o->transform.size.x, o->transform.size.y, c, radius);
    image->sortingOrder = kOverlayOrder;
    return image;
}

Text* Label(GameObject* o, const std::string& text, int size) {
    auto* t = o->AddComponent<Text>();
    t->text = text;
    t->fontSize = size;
    t->sortingOrder = kOverlayOrder;
    t->wrap = true;
    return t;
}

// Hides the notice again after its time; real time, so a paused game still clears it.
struct NoticeTimer : Behaviour {
    float left = 0;
    void Update() override {
        left -= Time::unscaledDeltaTime();
        if (left <= 0) gameObject()->SetActive(false);
    }
};

// Finds roots that are switched off too, which is how a hidden panel is reused; null when there is
// none.
GameObject* Survivor(const char* name) {
    for (auto& r : Engine::Instance().roots())
        if (r->name == name) return r.get();
    return nullptr;
}
}  // namespace

void Overlay::Show(int secondsLeft, bool rewarded) {
    GameObject* panel = Survivor(kPanelName);
    if (!panel) {
        panel = Node(kPanelName, nullptr, {1080, 1920}, {0, 0, 0});
        GameObject::DontDestroyOnLoad(panel);
        Fill(panel, Color(0.05f, 0.02f, 0.08f, 0.92f));  // covers the game and takes every tap
        Label(Node("Title", panel, {900, 120}, {0, 200, 0}), Texts::Get("advert.title"), 80)->bold = true;
        Label(Node("Countdown", panel, {900, 100}, {0, 40, 0}), "", 52);
        GameObject* close = Node("CloseAdvert", panel, {420, 140}, {0, -250, 0});
        Fill(close, Color::Rgb(0xc2185b), 60);
        Label(Node("Label", close, {400, 120}, {0, 0, 0}), Texts::Get("common.close"), 56);
        DesktopAdverts* adverts = adverts_;
        // The button may outlast the Overlay that built it, so it captures the adverts pointer,
        // not this; that object must live as long as the panel.
        close->AddComponent<Button>()->AddListener([adverts] { adverts->Close(); });
    }
    panel->SetActive(true);
    if (GameObject* c = panel->FindChild("Countdown"))
        c->GetComponent<Text>()->text =
            Texts::Format(rewarded ? Texts::Key("advert.rewardIn") : Texts::Key("advert.closesIn"),
                          {{"seconds", std::to_string(secondsLeft)}});
}

void Overlay::Hide() {
    if (GameObject* panel = Survivor(kPanelName)) panel->SetActive(false);
}

void Overlay::Notice(const std::string& text) {
    GameObject* notice = Survivor(kNoticeName);
    if (!notice) {
        notice = Node(kNoticeName, nullptr, {900, 140}, {0, -700, 0});
        GameObject::DontDestroyOnLoad(notice);
        Fill(notice, Color(0.1f, 0.05f, 0.15f, 0.85f), 50);
        Label(Node("Text", notice, {860, 120}, {0, 0, 0}), "", 44);
        notice->AddComponent<NoticeTimer>();
        notice->GetComponent<Image>()->raycastTarget = false;
    }
    notice->GetComponentInChildren<Text>(true)->text = text;
    // Set on every call, so a new notice restarts the count: one shown 2 seconds after another
    // stays until second 5.
    notice->GetComponent<NoticeTimer>()->left = 3;
    notice->SetActive(true);
}
