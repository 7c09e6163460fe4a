// Endurance: hundreds of contests in a row through the automation driver, headless
// at full speed, from the picker through its four modes and the runway mode, with random categories,
// items, unlocks (coins, rewards, videos watched or closed, adverts not ready) and
// the video gift and double reward. After each contest: the save file parses and
// holds the balance, the balance is what the rules say (rewards are playerScore ×
// 20, unlocks cost their price) and never negative, and the resident size is read.
// At the end: memory growth over the run (budget: none), peak resident size.
//
//   taskset -c 2 build-perf/soak_contests [--contests N] [--seed S] [--draw]
// --draw puts the offscreen canvas under it, drawing every frame (slower).
#include <cstring>
#include <map>
#include <random>

#include "PlayHarness.h"
#include "contest/ItemInfo.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "state/SaveData.h"

namespace {
struct Options {
    int contests = 300;
    uint64_t seed = 1;
    bool draw = false;
};

// Active, interactable buttons with a binding to the operation; a null operation accepts a button
// with any binding. The return after the first match lists a button once even when several of its
// bindings match.
std::vector<GameObject*> ActiveButtons(const char* operation) {
    std::vector<GameObject*> found;
    Engine::Instance().ForEachObject(
        [&](GameObject* o) {
            auto* b = o->GetComponent<Button>();
            if (!b || !b->interactable || !o->activeInHierarchy()) return;
            for (auto& binding : b->bindings())
                if (!operation || binding.operation == operation) {
                    found.push_back(o);
                    return;
                }
        },
        false);
    return found;
}

std::vector<GameObject*> VisibleItems() {
    std::vector<GameObject*> found;
    Engine::Instance().ForEachObject(
        [&](GameObject* o) {
            if (o->GetComponent<ItemInfo>() && o->GetComponent<Button>() && o->activeInHierarchy()) found.push_back(o);
        },
        false);
    return found;
}

// The first run of digits in the text of the first object with this name, so "Score 26" gives 26.
// Signs are skipped, which leaves -1 free to mean no such object, no Text on it or no digit.
int TextNumber(const std::string& name) {
    auto all = Engine::Instance().FindAll(name);
    GameObject* o = all.empty() ? nullptr : all.front();
    Text* t = o ? o->GetComponent<Text>() : nullptr;
    if (!t) return -1;
    size_t digit = t->text.find_first_of("0123456789");
    return digit == std::string::npos ? -1 : std::atoi(t->text.c_str() + digit);
}

class Soak {
public:
    // The one seed drives both the soak's own choices and the session, so a run can be repeated by
    // passing its seed again.
    explicit Soak(const Options& o) : o_(o), rng_(o.seed), s_(o.draw, o.seed) {}

    int Run() {
        if (!s_.Load("MyLevelSelection")) return Fail("cannot load the picker");
        // The expected balance starts from the game's own and is then kept apart from it, changed
        // by the rules as each action is taken; CheckSave compares the two.
        expected_ = SaveData::Instance().Coins;
        auto start = bench::Clock::now();
        for (int i = 0; i < o_.contests; ++i) {
            if (!OneContest(i)) return Fail("contest " + std::to_string(i + 1) + ": " + why_);
            long rss = bench::StatusKb("VmRSS");
            rss_.push_back(rss);
            if ((i + 1) % 25 == 0 || i + 1 == o_.contests)
                std::printf("after %4d contests: RSS %6.1f MB, coins %d, %.0f s\n", i + 1, rss / 1024.0,
                            SaveData::Instance().Coins, bench::MsSince(start) / 1000);
            std::fflush(stdout);
        }
        std::printf("modes played:");
        for (auto& [mode, n] : modes_) std::printf(" %s %d,", mode.c_str(), n);
        std::printf(
            "\nunlocks: coins %d, rewards %d, videos watched %d, closed %d, not ready %d; gifts %d, doubles %d\n",
            coinUnlocks_, rewardUnlocks_, videosWatched_, videosClosed_, notReady_, gifts_, doubles_);
        // Compares the average of an early window with that of the last k readings. The first k
        // are left out as warm-up: 300 contests give k = 10, early readings 10 to 19 and late ones
        // 290 to 299. The min keeps short runs in range: with one contest both averages are that
        // same reading.
        size_t n = rss_.size(), k = std::min<size_t>(10, n / 4 + 1);
        double early = 0, late = 0;
        for (size_t i = 0; i < k; ++i) early += rss_[std::min(n - 1, i + k)], late += rss_[n - 1 - i];
        early /= k, late /= k;
        long peak = bench::StatusKb("VmHWM");
        std::printf("save file checked after every contest: %d checks, %d failures\n", checks_, failures_);
        // The sizes are in kB, so growth under 2 MB still counts as none, which leaves room for
        // noise in the readings.
        std::printf(
            "resident size: early %.1f MB, late %.1f MB, growth %.1f MB over %zu contests (budget: no growth: %s)\n",
            early / 1024, late / 1024, (late - early) / 1024, n, bench::Verdict(late - early < 2048));
        std::printf("peak resident size %.1f MB (budget: under 150 MB: %s)\n", peak / 1024.0,
                    bench::Verdict(peak < 150 * 1024));
        // Only failed save checks change the exit code here; the memory verdicts are printed but
        // do not fail the run.
        return failures_ == 0 ? 0 : 1;
    }

private:
    int Fail(const std::string& why) {
        std::printf("soak stopped: %s\n", why.c_str());
        return 1;
    }
    // Keeps the reason, with the session's last error if there is one, for Run to print with the
    // contest's number. Returns false so that OneContest can return it directly.
    bool Stop(const std::string& why) {
        why_ = why + (s_.lastError().empty() ? "" : " (" + s_.lastError() + ")");
        return false;
    }
    // Draws 0 to 99, so Chance(30) is true for 0 to 29; 0 is never true and 100 always is.
    bool Chance(int percent) { return std::uniform_int_distribution<int>(0, 99)(rng_) < percent; }
    template <class T>
    T& Pick(std::vector<T>& v) {
        // The list must not be empty: size() - 1 would wrap round. Callers check first.
        return v[std::uniform_int_distribution<size_t>(0, v.size() - 1)(rng_)];
    }

    // The next video: ready or not, watched to the end or closed. Returns whether it pays.
    bool ScriptVideo() {
        // Both are drawn every time, whatever the first says. A video pays in about 64 % of cases
        // (0.85 × 0.75); one that is not ready counts as that alone, even if it was also drawn as
        // watched.
        bool ready = !Chance(15), watched = !Chance(25);
        s_.Do(std::string("ads ready ") + (ready ? "yes" : "no"));
        s_.Do(std::string("ads next ") + (watched ? "complete" : "close"));
        if (!ready) ++notReady_;
        else if (watched) ++videosWatched_;
        else ++videosClosed_;
        return ready && watched;
    }

    // Foretells what the tap will do to the balance, then taps. The item's lock and the coins have
    // to be read before the tap, since an unlock changes them.
    void TapItem() {
        auto items = VisibleItems();
        if (items.empty()) return;
        GameObject* o = Pick(items);
        auto* info = o->GetComponent<ItemInfo>();
        int coins = SaveData::Instance().Coins;
        if (info->isLocked) {
            if (info->videoUnlock) {
                // Unlocking by video moves no coins, so the result is ignored and expected_ stays
                // as it is.
                ScriptVideo();
            } else if (info->coinsUnlock) {
                // With 500 coins and a price of 200, 200 is expected to go. With too few coins the
                // tap is still made, and the balance is expected not to move.
                if (coins >= info->requiredCoins) expected_ -= info->requiredCoins, ++coinUnlocks_;
            } else {
                expected_ += info->rewardedCoins;
                ++rewardUnlocks_;
            }
        }
        s_.Do("tap " + o->Path());
        s_.Do("frames 1");  // a video's answer arrives
    }

    bool OneContest(int index) {
        std::string mode;
        // The picker's rotation holds four modes; every fifth contest is the runway, opened directly.
        if (index % 5 == 4) SceneManager::LoadScene("IndianRunwayModeFive");
        // Steps a frame at a time, at most 1800, until the active scene is no longer the picker.
        // The same loop serves the runway loaded directly and the picker's own choice.
        for (int f = 0; f < 30 * 60 && mode.empty(); ++f) {
            s_.Do("frames 1");
            std::string scene = SceneManager::ActiveSceneName();
            if (scene != "MyLevelSelection") mode = scene;
        }
        if (mode.empty()) return Stop("the picker never chose a mode");
        ++modes_[mode];
        if (!s_.Script("frames 2\ntap-op Indian_Game_StartPlaying\nwait 3.2")) return Stop("cannot start");

        // Gathered once and shuffled; the loop below goes on using these objects while panels open
        // and close over them.
        auto categories = ActiveButtons("Indian_Game_SelectCategory");
        std::shuffle(categories.begin(), categories.end(), rng_);
        // Ten actions make a look ready: open categories and wear something in most.
        for (size_t c = 0; c < categories.size(); ++c) {
            // The first six are always opened; before each later one there is a 30 % chance to
            // stop. With 15 categories, about 4 % of contests open them all (0.7 to the ninth
            // power).
            if (c >= 6 && Chance(30)) break;
            if (!s_.Do("tap " + categories[c]->Path())) return Stop("cannot open a category");
            int taps = std::uniform_int_distribution<int>(0, 3)(rng_);
            for (int t = 0; t < taps; ++t) TapItem();
            if (Chance(5)) {
                // The video's outcome is scripted before the tap that asks for it. The 2000 coins
                // are expected only if it pays, while gifts_ counts every try.
                if (ScriptVideo()) expected_ += 2000;
                ++gifts_;
                s_.Do("tap-op Indian_Game_GetRewardedCoins");
                s_.Do("frames 1");
            }
            // Close whatever panel an unlock opened, as a player would.
            for (GameObject* closer : ActiveButtons("Close")) s_.Do("tap " + closer->Path());
        }
        // The preview counts as open only once its panel is active. Until then each pass goes back
        // to styling, opens a random category and taps one more item.
        while (!s_.Do("tap-op Indian_Game_Preview") || !s_.Do("until-active previewPanel 2")) {
            // Not ready yet: back to styling for more.
            for (GameObject* b : ActiveButtons("Indian_Game_Restyle")) s_.Do("tap " + b->Path());
            for (GameObject* closer : ActiveButtons("Close")) s_.Do("tap " + closer->Path());
            auto more = ActiveButtons("Indian_Game_SelectCategory");
            // Also guards the Pick below, which needs a list with something in it.
            if (more.empty()) return Stop("no way back to styling");
            s_.Do("tap " + Pick(more)->Path());
            TapItem();
        }
        if (!s_.Script("tap SubmitButton\nuntil-active levelComplete 30")) return Stop("no result");
        // Both are read from the result screen, so what the player is shown is checked against the
        // rule: a score of 26 must show 520. A missing score reads as -1 and stops the run.
        int score = TextNumber("playerScore"), reward = TextNumber("rewardCoins");
        if (score < 0 || reward != score * 20)
            return Stop("reward " + std::to_string(reward) + " for score " + std::to_string(score));
        expected_ += reward;
        if (Chance(30)) {
            ++doubles_;
            // Doubling pays the reward a second time: for a score of 26 another 520, 1040 in all.
            // An unpaid video leaves the first reward alone.
            if (ScriptVideo()) expected_ += score * 20;
            s_.Do("tap-op Indian_Game_GetDoubleRewarded");
            s_.Do("frames 1");
            for (GameObject* closer : ActiveButtons("Close")) s_.Do("tap " + closer->Path());
        }
        // Done while still on the result screen, after the contest's last change to the balance
        // has been counted.
        CheckSave(index);
        std::string leave = Chance(50) ? "Indian_Game_Back" : "Indian_Game_Next";
        if (!s_.Script("tap-op " + leave + "\nuntil-scene MyLevelSelection 8")) return Stop("cannot leave");
        return true;
    }

    // Reports the first problem that applies, in order: an unreadable file, a file that differs
    // from the game, a negative balance, then a balance other than the expected one. A problem is
    // counted and the soak goes on.
    void CheckSave(int index) {
        ++checks_;
        int coins = SaveData::Instance().Coins;
        std::ifstream in(s_.dataDir() + "/SavedGame.json");
        std::stringstream text;
        text << in.rdbuf();
        // Parses without exceptions: bad text, or the empty text of a file that could not be
        // opened, gives a value that is not an object and is caught below.
        auto save = nlohmann::json::parse(text.str(), nullptr, false);
        std::string problem;
        if (!save.is_object()) problem = "SavedGame.json does not parse";
        else if (!save.contains("Coins") || save["Coins"] != coins) problem = "the file's coins differ from the game's";
        else if (coins < 0) problem = "negative balance";
        else if (coins != expected_)
            problem = "balance " + std::to_string(coins) + ", expected " + std::to_string(expected_);
        if (problem.empty()) return;
        ++failures_;
        std::printf("contest %d: %s\n", index + 1, problem.c_str());
        expected_ = coins;  // report each fault once
    }

    Options o_;
    std::mt19937_64 rng_;
    bench::PlaySession s_;
    std::string why_;
    // The balance the rules give, in coins; CheckSave sets it to the game's balance after a fault.
    long expected_ = 0;
    // Resident size in kB, one reading after each finished contest.
    std::vector<long> rss_;
    std::map<std::string, int> modes_;
    int coinUnlocks_ = 0, rewardUnlocks_ = 0, videosWatched_ = 0, videosClosed_ = 0, notReady_ = 0, gifts_ = 0,
        doubles_ = 0, checks_ = 0, failures_ = 0;
};
}  // namespace

int main(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        // An option that takes a value uses up the next argument too. If it comes last, without a
        // value, it is passed over like an unknown one and the default stays.
        if (!std::strcmp(argv[i], "--contests") && i + 1 < argc) o.contests = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--seed") && i + 1 < argc) o.seed = std::strtoull(argv[++i], nullptr, 10);
        else if (!std::strcmp(argv[i], "--draw")) o.draw = true;
    }
    return Soak(o).Run();
}
