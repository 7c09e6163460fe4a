/*
 * Checks a scale pulse, star rows, animation handlers and a spawner. The pulse tests count frames
 * of 1/60 s: a shrink takes 21 of them, the motion follows game time and the rest at full size
 * follows real time. The handler tests call operations by name and read back what is shown or
 * played. The spawner tests note the number of root objects before a spawn and take the roots
 * added after it as the copies.
 */
#include <gtest/gtest.h>

#include "effects/CardRank.h"
#include "effects/Game_Slicing_VS_Object_off.h"
#include "effects/MyEnemySpawner.h"
#include "effects/ScalePingPong.h"
#include "effects/VSPanelOff.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/services/Audio.h"
#include "platform/services/SoundBank.h"
#include "support/EngineFixture.h"

namespace {
class EffectsPulseTest : public EngineFixture {
protected:
    ScalePingPong* MakePulse(bool canWait = false, float waitTime = 0) {
        GameObject* obj = GameObject::Create("pulse");
        auto* pulse = obj->AddComponent<ScalePingPong>();
        pulse->canWait = canWait;
        pulse->waitTime = waitTime;
        return pulse;
    }
};

void ExpectScale(const ScalePingPong* p, float expected, float tolerance = 1e-4f) {
    const Vec3 s = p->gameObject()->transform.localScale;
    EXPECT_NEAR(s.x, expected, tolerance);
    EXPECT_NEAR(s.y, expected, tolerance);
    EXPECT_NEAR(s.z, expected, tolerance);
}
}  // namespace

TEST_F(EffectsPulseTest, ShrinksToNinetyPercentInAboutAThirdOfASecond) {
    ScalePingPong* pulse = MakePulse();
    // The distance is measured across all three axes: 0.1 x sqrt(3) = 0.173. The direction turns
    // with the step that covers it.
    Frames(20);  // 0.333 s: a sliver short of the 0.173 scale distance
    EXPECT_FALSE(pulse->isUp);
    EXPECT_EQ(pulse->TargetScale, Vec3(0.9f, 0.9f, 0.9f));
    ExpectScale(pulse, 0.9f, 0.005f);
    Frames(1);  // 0.35 s
    EXPECT_TRUE(pulse->isUp);
    // Grows back over the same time; without canWait it never rests.
    for (int i = 0; i < 300; ++i) {
        Frames(1);
        ASSERT_TRUE(pulse->canScale);
    }
}

TEST_F(EffectsPulseTest, PauseAtFullSizeCountsRealTime) {
    ScalePingPong* pulse = MakePulse(true, 0.5f);
    Frames(1);
    // Counts the frame already run. A shrink and a growth of 21 frames each make 42, or 0.7 s; the
    // limit of 120 ends the loop if the pulse does not come to rest, and the assertion below then
    // fails.
    int frames = 1;
    while (pulse->canScale && frames < 120) Frames(1), ++frames;
    ASSERT_FALSE(pulse->canScale);
    EXPECT_NEAR(frames / 60.0, 0.7, 0.05);
    ExpectScale(pulse, 1.0f);

    Time::SetTimeScale(0);
    Frames(20);
    EXPECT_FALSE(pulse->canScale);
    Frames(20);  // 0.67 s of real time, no game time at all
    EXPECT_TRUE(pulse->canScale);
    EXPECT_TRUE(pulse->canWait);
    ExpectScale(pulse, 1.0f);  // the pulse itself runs on game time

    Time::SetTimeScale(1);
    Frames(10);
    EXPECT_LT(pulse->gameObject()->transform.localScale.x, 1.0f);
}

TEST_F(EffectsPulseTest, SwitchedOffPulseHoldsAndResumesWhereItStopped) {
    ScalePingPong* pulse = MakePulse();
    Frames(10);
    const Vec3 held = pulse->gameObject()->transform.localScale;
    pulse->SetEnabled(false);
    // 30 frames would be enough to finish the 21-step shrink if the switched-off pulse still
    // counted them.
    Frames(30);
    EXPECT_EQ(pulse->gameObject()->transform.localScale, held);
    pulse->SetEnabled(true);
    Frames(10);
    EXPECT_FALSE(pulse->isUp);
    Frames(1);  // 21 steps in all, as without the break
    EXPECT_TRUE(pulse->isUp);
}

TEST_F(EffectsPulseTest, HidingDuringThePauseDoesNotStopThePulseForGood) {
    ScalePingPong* pulse = MakePulse(true, 0.2f);
    Frames(1);
    while (pulse->canScale) Frames(1);
    Frames(2);  // the pause routine is running
    // Hidden about two frames into a 12-frame rest, while canScale is false; a rest simply dropped
    // here would leave it false.
    pulse->gameObject()->SetActive(false);
    Frames(5);
    pulse->gameObject()->SetActive(true);
    // 30 frames cover a whole 12-frame rest and leave 18 for shrinking, too few to come back to
    // full size.
    Seconds(0.5);
    EXPECT_TRUE(pulse->canScale);
    EXPECT_LT(pulse->gameObject()->transform.localScale.x, 1.0f);
}

using EffectsHandlersTest = EngineFixture;

TEST_F(EffectsHandlersTest, SetRankShowsTheFirstStars) {
    // Counts below 0 or above the row are kept as given in cardRank; they show no star or all of
    // them.
    for (int count : {-1, 0, 2, 5, 7}) {
        GameObject* row = GameObject::Create("rank");
        auto* rank = row->AddComponent<CardRank>();
        for (int i = 0; i < 5; ++i) rank->cardStars.emplace_back(GameObject::Create("star", row));
        // The empty slot still takes up an index: with count 5, slots 0 to 4 are lit, which is
        // four stars, and the star in slot 5 stays hidden.
        rank->cardStars.insert(rank->cardStars.begin() + 3, Ref<GameObject>());  // an unset slot is skipped
        ASSERT_TRUE(rank->CallOperation("SetRank", count));
        EXPECT_EQ(rank->cardRank, count);
        for (size_t i = 0; i < rank->cardStars.size(); ++i) {
            if (GameObject* star = rank->cardStars[i].get()) {
                EXPECT_EQ(star->activeSelf(), static_cast<int>(i) < count) << "count " << count << " star " << i;
            }
        }
        GameObject::Destroy(row);
        Frames(1);
    }
}

TEST_F(EffectsHandlersTest, AnimationEventsHideTheirObjectAndPlayTheHit) {
    GameObject* panel = GameObject::Create("panel");
    auto* off = panel->AddComponent<VSPanelOff>();
    GameObject* versus = GameObject::Create("versus");
    auto* hit = versus->AddComponent<Game_Slicing_VS_Object_off>();

    ASSERT_TRUE(hit->CallOperation("PlayCollide"));  // no sound set: nothing, no crash
    auto* sound = versus->AddComponent<AudioSource>();
    sound->clip = SoundBank::Get("whoosh");
    hit->CollideSound = sound;
    ASSERT_TRUE(hit->CallOperation("PlayCollide"));
    EXPECT_EQ(sound->playCount(), 1);

    ASSERT_TRUE(off->CallOperation("ObjectOFF"));
    ASSERT_TRUE(hit->CallOperation("ObjectOff"));
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(versus->activeSelf());
}

namespace {
GameObject* Template(const std::string& name, Vec3 at) {
    GameObject* t = GameObject::Create(name);
    t->transform.localPosition = at;
    return t;
}
// Relies on new roots going to the end of the list in the order they were made, and on no earlier
// root leaving it since the count was taken.
std::vector<GameObject*> CopiesAfter(size_t firstRoot) {
    std::vector<GameObject*> out;
    auto& roots = Engine::Instance().roots();
    for (size_t i = firstRoot; i < roots.size(); ++i) out.push_back(roots[i].get());
    return out;
}
}  // namespace

TEST_F(EffectsHandlersTest, SpawnUsesTemplatesInTurnAndCarriesOnWithTheSpawnPoints) {
    auto* spawner = GameObject::Create("spawner")->AddComponent<MyEnemySpawner>();
    spawner->Robots = {Template("robot0", {-1, 0}), Template("robot1", {-2, 0})};
    spawner->Animals = {Template("animal0", {-3, 0}), Template("animal1", {-4, 0})};
    for (int i = 0; i < 3; ++i) {
        GameObject* point = Template("point" + std::to_string(i), {100.0f * (i + 1), 50});
        point->transform.localEulerAngles.z = 10.0f * (i + 1);
        spawner->spawnPoint.emplace_back(point);
    }
    // Taken after the templates and points are made, as they are roots themselves.
    const size_t before = Engine::Instance().roots().size();
    // Three robots, no vehicles, two animals. The robots use up points 0 to 2, so the animals
    // start again at point 0. The template index goes back to 0 for each list; carried over, it
    // would make animal1 the first animal.
    spawner->Spawn(3, 0, 2);

    struct Expected {
        const char* name;
        float x, angle;
    };
    const Expected expected[] = {{"robot0", 100, 10},
                                 {"robot1", 200, 20},
                                 {"robot0", 300, 30},
                                 {"animal0", 100, 10},
                                 {"animal1", 200, 20}};
    auto copies = CopiesAfter(before);
    ASSERT_EQ(copies.size(), std::size(expected));
    for (size_t i = 0; i < copies.size(); ++i) {
        EXPECT_EQ(copies[i]->name, expected[i].name) << i;
        EXPECT_EQ(copies[i]->transform.position(), Vec3(expected[i].x, 50, 0)) << i;
        EXPECT_FLOAT_EQ(copies[i]->transform.localEulerAngles.z, expected[i].angle) << i;
    }
    EXPECT_EQ(spawner->spawnIndex, 0);
    // The point index is not reset between lists: five copies over three points leave 5 % 3 = 2.
    EXPECT_EQ(spawner->spawnPointIndex, 2);
}

TEST_F(EffectsHandlersTest, MissingTemplateEndsItsListAndVehiclesStayPut) {
    auto* spawner = GameObject::Create("spawner")->AddComponent<MyEnemySpawner>();
    spawner->Robots = {Template("robot0", {-1, 0}), Ref<GameObject>(), Template("robot2", {-2, 0})};
    spawner->Vehicles = {Template("car", {7, 8})};
    spawner->spawnPoint = {Template("point", {100, 50})};
    const size_t before = Engine::Instance().roots().size();

    // Four robots are asked for but one is made: the index stays on the empty second template, so
    // robot2 is not reached. Both vehicles come from the one template, keep its place and take no
    // spawn point.
    spawner->Spawn(4, 2, 0);
    auto copies = CopiesAfter(before);
    ASSERT_EQ(copies.size(), 3u);
    EXPECT_EQ(copies[0]->name, "robot0");  // then the gap holds the index for the rest of the run
    EXPECT_EQ(copies[1]->name, "car");
    EXPECT_EQ(copies[2]->name, "car");
    EXPECT_EQ(copies[1]->transform.position(), Vec3(7, 8, 0));
    EXPECT_EQ(spawner->spawnIndex, 0);
    EXPECT_EQ(spawner->spawnPointIndex, 0);  // one point, used once, wrapped
}
