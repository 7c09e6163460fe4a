/*
 * Checks that an object's id and the Refs taken to it find it while it lives and find nothing once
 * it is destroyed. Scripted and bulk runs drive one bookkeeping class that makes and destroys
 * things by key, then compares each recorded Ref and id look-up with its own map of living things.
 * Records are added and never removed, so a later check also covers Refs whose target went long
 * ago. The last tests use Object and Ref directly, for ids that were not given and for copies.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <ostream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/Object.h"

namespace {
struct Thing : Object {};

// Makes and destroys things by key, keeping a Ref to every thing ever made, and
// checks that each Ref (and a look-up of its id) finds its own thing while it
// lives and nothing afterwards, whoever has taken its place since.
class Ledger {
public:
    void Make(int key) {
        // This look-up has to come before alive_[key], which inserts an entry. A failed ASSERT
        // returns from this method only; the calling test goes on.
        ASSERT_EQ(alive_.count(key), 0u) << key;
        Thing* t = (alive_[key] = std::make_unique<Thing>()).get();
        const uint64_t id = t->GetInstanceID();
        EXPECT_TRUE(ids_.insert(id).second) << "id " << id << " given twice";
        EXPECT_GT(id, lastId_) << "ids follow the order things are made in";
        lastId_ = id;
        taken_.push_back({key, id, Ref<Thing>(t)});
    }
    void Destroy(int key) { ASSERT_EQ(alive_.erase(key), 1u) << key; }
    void DestroyAll() { alive_.clear(); }

    void Check(const std::string& when) const {
        for (const auto& [key, id, ref] : taken_) {
            auto it = alive_.find(key);
            // The key alone does not say which thing a Ref was taken to. After "+a -a +a" there
            // are two records for a: the first one's id differs from that of the thing now alive,
            // so null is expected for it, and the new thing for the second.
            Thing* expected = it != alive_.end() && it->second->GetInstanceID() == id ? it->second.get() : nullptr;
            EXPECT_EQ(ref.get(), expected) << when << ": ref to key " << key << " id " << id;
            EXPECT_EQ(static_cast<bool>(ref), expected != nullptr) << when;
            EXPECT_EQ(Object::FindById(id), expected) << when << ": id " << id;
        }
    }
    uint64_t lastId() const { return lastId_; }

private:
    struct Taken {
        int key;
        uint64_t id;
        Ref<Thing> ref;
    };
    std::map<int, std::unique_ptr<Thing>> alive_;
    std::vector<Taken> taken_;
    std::set<uint64_t> ids_;
    uint64_t lastId_ = 0;
};

struct Script {
    const char* name;
    const char* steps;  // "+a" makes a, "-a" destroys it
};
// gtest finds this by argument-dependent lookup, so it stays in Script's namespace; failures then
// show the name instead of raw bytes.
void PrintTo(const Script& s, std::ostream* os) { *os << s.name; }

class RefScriptTest : public testing::TestWithParam<Script> {};

TEST_P(RefScriptTest, EachRefFindsItsOwnThingOnlyWhileItLives) {
    Ledger ledger;
    std::istringstream steps(GetParam().steps);
    for (std::string step; steps >> step;) {
        if (step[0] == '+') ledger.Make(step[1]);
        else ledger.Destroy(step[1]);
        ledger.Check("after " + step);
    }
    ledger.DestroyAll();
    ledger.Check("after all destroyed");
}

INSTANTIATE_TEST_SUITE_P(Refs, RefScriptTest,
                         testing::Values(Script{"DestroyedTargetReadsNull", "+a -a"},
                                         Script{"ReusedSlotKeepsTheOldRefNull", "+a -a +b"},
                                         Script{"SameKeyMadeAgainIsANewThing", "+a -a +a"},
                                         Script{"OneSlotReusedOverAndOver", "+a -a +b -b +c -c +d"},
                                         Script{"Interleaved", "+a +b +c -b +d -a +e -d -c +f +b"}),
                         [](const testing::TestParamInfo<Script>& info) { return info.param.name; });

TEST(RefTest, ManyThingsMadeAndDestroyedInRounds) {
    Ledger ledger;
    constexpr int kRounds = 20, kPerRound = 500;
    for (int round = 0; round < kRounds; ++round) {
        // Keys do not repeat between rounds: round 3 uses 1500 to 1999. Each round ends with
        // nothing alive, while the records grow to 10000 for the last check.
        for (int i = 0; i < kPerRound; ++i) ledger.Make(round * kPerRound + i);
        // Every other one first, so the free slots come back in a jumbled order.
        for (int i = 0; i < kPerRound; i += 2) ledger.Destroy(round * kPerRound + i);
        ledger.Check("round " + std::to_string(round) + ", half destroyed");
        for (int i = 1; i < kPerRound; i += 2) ledger.Destroy(round * kPerRound + i);
    }
    ledger.Check("after every round");
}

TEST(RefTest, IdsNeverGivenFindNothing) {
    Thing live;
    const uint64_t id = live.GetInstanceID();
    // id + 1 is not given yet because live is the newest thing. Flipping bit 40 keeps the low bits
    // of a living id, so a look-up that compared only those would wrongly find live.
    for (uint64_t stranger : {uint64_t{0}, id + 1, id ^ (uint64_t{1} << 40), UINT64_MAX, uint64_t{0xFFFFFF}})
        EXPECT_EQ(Object::FindById(stranger), nullptr) << stranger;
    EXPECT_EQ(Object::FindById(id), &live);
    EXPECT_FALSE(Ref<Thing>());
}

TEST(RefTest, ACopyIsANewObjectWithItsOwnId) {
    auto original = std::make_unique<Thing>();
    Thing copy(*original);
    EXPECT_NE(copy.GetInstanceID(), original->GetInstanceID());
    Ref<Thing> toOriginal(original.get()), toCopy(&copy);
    original.reset();
    EXPECT_FALSE(toOriginal);
    EXPECT_EQ(toCopy.get(), &copy);
}
}  // namespace
