/*
 * Checks the order in which the engine calls a behaviour's steps, from Awake to OnDestroy, and how
 * objects are built, copied, reparented and destroyed around them. Probes append their tag and
 * step to one shared list, which the tests compare with the expected sequence. Some steps run
 * inside the call that causes them, such as SetActive or Instantiate, while others wait for a
 * frame, so where a test runs its frames matters as much as what it calls.
 */
#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/SceneManager.h"
#include "support/EngineFixture.h"

namespace {
// Shared by every probe and kept for the life of the process, so each test has to begin with it
// cleared.
std::vector<std::string> events;

// Records each step as "tag:Step"; the tag tells several probes apart in the one list.
struct Probe : Behaviour {
    std::string tag;
    explicit Probe(std::string t = "p") : tag(std::move(t)) {}
    void Awake() override { events.push_back(tag + ":Awake"); }
    void OnEnable() override { events.push_back(tag + ":OnEnable"); }
    void Start() override { events.push_back(tag + ":Start"); }
    void Update() override { events.push_back(tag + ":Update"); }
    void OnDisable() override { events.push_back(tag + ":OnDisable"); }
    void OnDestroy() override { events.push_back(tag + ":OnDestroy"); }
};

// Makes a new object with a probe during its own Update, once.
struct Spawner : Behaviour {
    bool done = false;
    void Update() override {
        if (done) return;
        done = true;
        GameObject::Create("late")->AddComponent<Probe>("late");
    }
};

class LifecycleTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Cleared after the base set-up, so that nothing logged up to this point counts for the
        // test.
        events.clear();
    }
};
}  // namespace

TEST_F(LifecycleTest, StepsComeInEngineOrder) {
    GameObject* o = GameObject::Create("o");
    o->AddComponent<Probe>();
    Frames(2);
    // Switching off logs OnDisable by itself. The object is already inactive when it is destroyed,
    // so no second OnDisable comes before OnDestroy.
    o->SetActive(false);
    GameObject::Destroy(o);
    Frames(1);
    std::vector<std::string> expected{"p:Awake",  "p:OnEnable",  "p:Start",    "p:Update",
                                      "p:Update", "p:OnDisable", "p:OnDestroy"};
    EXPECT_EQ(events, expected);
}

TEST_F(LifecycleTest, InactiveObjectGetsNoStepsUntilActivated) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent);
    // The parent is switched off before the probe is added, so even Awake is held back.
    parent->SetActive(false);
    child->AddComponent<Probe>();
    Frames(2);
    EXPECT_TRUE(events.empty());
    parent->SetActive(true);
    // Awake and OnEnable run within SetActive, before any frame; Start waits for the next frame
    // and comes ahead of the first Update.
    EXPECT_EQ(events, (std::vector<std::string>{"p:Awake", "p:OnEnable"}));
    Frames(1);
    EXPECT_EQ(events.back(), "p:Update");
    EXPECT_EQ(events[2], "p:Start");
}

TEST_F(LifecycleTest, ObjectMadeDuringUpdateStartsNextFrame) {
    GameObject::Create("spawner")->AddComponent<Spawner>();
    Frames(1);
    // The new object wakes at once, inside the spawner's Update, but gets neither Start nor Update
    // in that same frame.
    EXPECT_EQ(events, (std::vector<std::string>{"late:Awake", "late:OnEnable"}));
    Frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"late:Awake", "late:OnEnable", "late:Start", "late:Update"}));
}

TEST_F(LifecycleTest, SceneBuildWakesEverythingAfterTheBuilderInHierarchyOrder) {
    SceneManager::Register("LifecycleScene", [] {
        GameObject* root = GameObject::Create("root");
        root->AddComponent<Probe>("root");
        EXPECT_TRUE(events.empty());  // nothing wakes while the scene is half built
        GameObject::Create("child", root)->AddComponent<Probe>("child");
    });
    ASSERT_TRUE(SceneManager::LoadNow("LifecycleScene"));
    EXPECT_EQ(events, (std::vector<std::string>{"root:Awake", "root:OnEnable", "child:Awake", "child:OnEnable"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrame) {
    // Destroys its victim during Update and looks at once whether the reference still resolves. On
    // later frames the reference is null and nothing is done.
    struct Killer : Behaviour {
        Ref<GameObject> victim;
        bool sawAliveAfterDestroy = false;
        void Update() override {
            if (GameObject* v = victim.get()) {
                GameObject::Destroy(v);
                sawAliveAfterDestroy = victim.get() != nullptr;
            }
        }
    };
    GameObject* victim = GameObject::Create("victim");
    // The probe sits on a child, so its OnDestroy shows that destroying the parent takes the whole
    // tree along.
    GameObject::Create("child", victim)->AddComponent<Probe>("child");
    auto* killer = GameObject::Create("killer")->AddComponent<Killer>();
    killer->victim = victim;
    Ref<GameObject> ref(victim);
    Frames(1);
    EXPECT_TRUE(killer->sawAliveAfterDestroy);
    EXPECT_FALSE(ref);
    EXPECT_EQ(events.back(), "child:OnDestroy");
    EXPECT_EQ(Engine::Instance().Find("victim"), nullptr);
}

TEST_F(LifecycleTest, InstantiateCopiesTreeAndComponentsAsNewObjects) {
    GameObject* original = GameObject::Create("template");
    original->transform.localPosition = {10, 20, 0};
    GameObject::Create("part", original)->AddComponent<Probe>("copy");
    // Drops the template's own Awake and OnEnable, so that what is logged from here on comes from
    // the copy.
    events.clear();
    GameObject* copy = GameObject::Instantiate(original);
    ASSERT_NE(copy, original);
    EXPECT_EQ(copy->transform.localPosition, (Vec3{10, 20, 0}));
    ASSERT_EQ(copy->transform.childCount(), 1);
    EXPECT_NE(copy->transform.GetChild(0)->GetComponent<Probe>(),
              original->transform.GetChild(0)->GetComponent<Probe>());
    EXPECT_EQ(events, (std::vector<std::string>{"copy:Awake", "copy:OnEnable"}));
}

TEST_F(LifecycleTest, SetParentKeepsWorldPlace) {
    GameObject* a = GameObject::Create("a");
    a->transform.localPosition = {100, 50, 0};
    a->transform.localScale = {2, 2, 1};
    GameObject* b = GameObject::Create("b");
    b->transform.localPosition = {300, -50, 0};
    b->transform.SetParent(a, true);
    // The world place stays at (300, -50), so the local one becomes the offset from the parent
    // divided by its scale: (300 - 100) / 2 = 100 across. The local scale has to halve to keep the
    // world scale at 1.
    EXPECT_NEAR(b->transform.position().x, 300, 1e-3);
    EXPECT_NEAR(b->transform.position().y, -50, 1e-3);
    EXPECT_NEAR(b->transform.localPosition.x, 100, 1e-3);
    EXPECT_NEAR(b->transform.lossyScale().x, 1, 1e-5);
}

namespace {
// Throws in the one step it is told to, and records every step it gets.
struct Thrower : Probe {
    std::string step;
    explicit Thrower(std::string s) : Probe("t"), step(std::move(s)) {}
    // Throws only when the step now running is the chosen one; the message carries the step's
    // name, which the test later looks for in the log.
    void Fail(const char* now) {
        if (step == now) throw std::runtime_error("broken " + step);
    }
    // Each step is recorded before it may throw, so the list shows that it was called even when it
    // failed.
    void Awake() override { Probe::Awake(), Fail("Awake"); }
    void OnEnable() override { Probe::OnEnable(), Fail("OnEnable"); }
    void Start() override { Probe::Start(), Fail("Start"); }
    void Update() override { Probe::Update(), Fail("Update"); }
    void OnDisable() override { Probe::OnDisable(), Fail("OnDisable"); }
    void OnDestroy() override { Probe::OnDestroy(), Fail("OnDestroy"); }
};
}  // namespace

// A step that throws is logged and skipped; the scene build, SetActive, Destroy
// and the frame go on, and the neighbour gets every one of its steps.
TEST_F(LifecycleTest, AThrowingStepIsLoggedAndTheGameGoesOn) {
    for (const char* step : {"Awake", "OnEnable", "Start", "Update", "OnDisable", "OnDestroy"}) {
        SCOPED_TRACE(step);
        events.clear();
        Log::ClearRecent();
        // The same scene name is registered anew on each round, with a builder that holds that
        // round's step.
        SceneManager::Register("ThrowingScene", [step] {
            GameObject* o = GameObject::Create("thrower");
            o->AddComponent<Thrower>(step);
            o->AddComponent<Probe>("n");
        });
        bool built = false;
        EXPECT_NO_THROW(built = SceneManager::LoadNow("ThrowingScene"));
        EXPECT_TRUE(built);
        GameObject* o = Engine::Instance().Find("thrower");
        ASSERT_NE(o, nullptr);
        EXPECT_NO_THROW(Frames(2));
        EXPECT_NO_THROW(o->SetActive(false));
        EXPECT_NO_THROW(o->SetActive(true));
        // Destruction waits for the end of the frame, so the neighbour still gets one more Update
        // in the frame below.
        GameObject::Destroy(o);
        EXPECT_NO_THROW(Frames(1));
        EXPECT_TRUE(Log::Contains(std::string(step) + " of thrower failed: broken " + step));
        std::vector<std::string> neighbour;
        // Keeps the entries that begin with "n:", the neighbour's own.
        for (auto& e : events)
            if (e.rfind("n:", 0) == 0) neighbour.push_back(e);
        // Two steps come from the build, three from the two frames, then one each from switching
        // off and on. The last frame adds Update, OnDisable and OnDestroy, with no second Start
        // after the object is switched on again.
        EXPECT_EQ(neighbour,
                  (std::vector<std::string>{"n:Awake", "n:OnEnable", "n:Start", "n:Update", "n:Update", "n:OnDisable",
                                            "n:OnEnable", "n:Update", "n:OnDisable", "n:OnDestroy"}));
        // The thrower is torn down exactly once, whichever of its steps failed, OnDestroy itself
        // included.
        EXPECT_EQ(std::count(events.begin(), events.end(), "t:OnDestroy"), 1);
    }
}
