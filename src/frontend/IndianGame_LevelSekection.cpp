/*
 * Plays the lead-up to a contest as a chain of coroutines: the opponent search starts the mode
 * search, which starts SelectItem, which starts Loading. Results pass through members and
 * preferences: the opponent's picture index is stored as the pictures change, and the mode comes
 * from a stored counter, not from the flicker. Each stage's id is kept, so Menu and BackFun can
 * stop the chain before they leave.
 */
#include "frontend/IndianGame_LevelSekection.h"

#include "effects/Mover.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/Tweens.h"
#include "platform/io/Prefs.h"
#include "platform/services/Adverts.h"
#include "platform/services/Audio.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/Particles.h"
#include "platform/ui/SceneHelpers.h"
#include "state/LoadOnce.h"
#include "state/ModeNames.h"
#include "state/PrefKeys.h"
#include "state/Scenes.h"

std::string_view IndianGame_LevelSekection::LoadLevelName(LoadLevel level) {
    // The modes are listed in LoadLevel order, so a new mode's value is its place in the list.
    const auto value = static_cast<size_t>(level);
    // A value past the list gives an empty name, which SelectItem takes as no scene to load.
    return value < std::size(kModeNames) ? kModeNames[value] : std::string_view();
}

IndianGame_LevelSekection::IndianGame_LevelSekection() {
    Op("IndianGame_FindingOpponent", &IndianGame_LevelSekection::IndianGame_FindingOpponent);
    Op("IndianGame_FindingMode", &IndianGame_LevelSekection::IndianGame_FindingMode);
    Op("SelectItem", &IndianGame_LevelSekection::SelectItem);
    Op("BackFun", &IndianGame_LevelSekection::BackFun);
    Op("Menu", &IndianGame_LevelSekection::Menu);
}

void IndianGame_LevelSekection::Start() {
    // The searches count game time, so a scale left at 0 would hold them still.
    Time::SetTimeScale(1);
    AudioListener::SetPause(false);
    AudioListener::SetVolume(1);
    LoadOnce::Apply();
    for (const auto& mover : modesInfo)
        if (mover) mRS_Managers.push_back(mover);
    if (GameObject* vs = vsPanelAnim.get())
        if (auto* animator = vs->GetComponent<Animator>()) animator->SetEnabled(true);
    opponentSearch_ = StartCoroutine(IndianGame_FindingOpponent());
    // IndianGame_FindingMode later uses this number as both a card index and a mode value, so it
    // is checked before that stage can run: below 0 becomes 0, and 4 or more is dropped.
    if (PlayerPrefs::GetInt(PrefKeys::kLoadMode) <= 0) PlayerPrefs::SetInt(PrefKeys::kLoadMode, 0);
    if (PlayerPrefs::GetInt(PrefKeys::kLoadMode) >= 4) PlayerPrefs::DeleteKey(PrefKeys::kLoadMode);
}

void IndianGame_LevelSekection::Update() {
    if (!Input::GetMouseButtonDown(0)) return;
    if (ParticleSystem* touch = TouchParticle.get()) {
        Vec2 p = Input::mousePosition();
        touch->gameObject()->transform.SetPosition(Camera::ScreenToWorldPoint({p.x, p.y, 0}));
        touch->Play();
    }
}

Routine IndianGame_LevelSekection::IndianGame_FindingOpponent() {
    co_await WaitForSeconds(1.0f);
    for (const auto& sprite : opponentAvatars)
        if (sprite) avatarList.push_back(sprite);
    int total = static_cast<int>(avatarList.size());
    if (total < 2) Log::Warning("the opponent search needs two avatars or more, it has " + std::to_string(total));
    int index = Random::Range(1, total);  // picture 0 never starts the search
    Play(opponentSfx);
    while (ModefindDelay < kSearchLength) {
        if (OpponentAvtar && ModefindDelay > ModenextDealy) {
            if (index < total) {
                OpponentAvtar->sprite = avatarList[index];
                // Written at each change, so the picture on screen when the search ends is the
                // stored opponent.
                PlayerPrefs::SetInt(PrefKeys::kOpponent, 1);
                PlayerPrefs::SetInt(PrefKeys::kOpponentAvatar, index);
            }
            // Wraps to 1, not 0: three pictures run 1, 2, 1, 2. With one picture nothing passes
            // the check above, so no opponent is stored.
            if (++index >= total) index = 1;
            ModenextDealy += kFlickerStep;
        }
        co_await NextFrame();
        ModefindDelay += Time::deltaTime();
    }
    Stop(opponentSfx);
    if (GameObject* panel = modePanel.get()) panel->SetActive(true);
    modeSearch_ = StartCoroutine(IndianGame_FindingMode());
    co_await NextFrame();
}

// Hides the whole list first, so cards from earlier steps don't stay up; an index outside the list
// leaves none showing.
void IndianGame_LevelSekection::ShowCard(int index) {
    for (const auto& card : ModeChild)
        if (GameObject* o = card.get()) o->SetActive(false);
    if (index >= 0 && index < static_cast<int>(ModeChild.size()))
        if (GameObject* o = ModeChild[index].get()) o->SetActive(true);
}

Routine IndianGame_LevelSekection::IndianGame_FindingMode() {
    co_await WaitForSeconds(1.5f);
    Play(opponentSfx);
    int cards = static_cast<int>(ModeChild.size());
    startIndex = Random::Range(0, cards - 1);  // the last card never starts
    while (findDelay < kSearchLength) {
        if (startIndex >= 0 && startIndex < cards && findDelay > nextDealy) {
            ShowCard(startIndex);
            if (++startIndex >= cards) startIndex = 0;
            nextDealy += kFlickerStep;
        }
        co_await NextFrame();
        findDelay += Time::deltaTime();
    }
    Stop(opponentSfx);
    // The flicker is only for show: the counter picks the mode and is then moved on for the next
    // visit. A stored 3 picks mode 3 and stores 4, which the next Start drops.
    int chosen = PlayerPrefs::GetInt(PrefKeys::kLoadMode);
    ShowCard(chosen);
    LoadModeindx = chosen;
    PlayerPrefs::SetInt(PrefKeys::kLoadMode, chosen + 1);
    Log::Info(std::to_string(chosen));
    selectItem_ = StartCoroutine(SelectItem());
    co_await NextFrame();
}

Routine IndianGame_LevelSekection::SelectItem() {
    co_await WaitForSeconds(1.5f);
    if (GameObject* panel = loadingPanel.get()) panel->SetActive(true);
    loadLevel = static_cast<LoadLevel>(LoadModeindx);
    std::string_view name = LoadLevelName(loadLevel);
    if (name.empty()) {
        Log::Error("mode " + std::to_string(LoadModeindx) + " has no contest scene; staying in the picker");
        co_return;
    }
    loading_ = StartCoroutine(Loading(std::string(name), 4.0f));
}

// sceneName is taken by value because the coroutine outlives the call: SelectItem and Menu pass
// temporaries, and a reference would dangle after the first wait.
Routine IndianGame_LevelSekection::Loading(std::string sceneName, float delay) {
    if (GameObject* panel = uiPanel.get()) panel->SetActive(false);
    if (GameObject* panel = loadingPanel.get()) panel->SetActive(true);
    float fill = 0;
    if (Image* bar = fillBar.get()) bar->fillAmount = 0;
    while (fill < 1) {
        fill += delay > 0 ? Time::deltaTime() / delay : 1;
        if (Image* bar = fillBar.get()) bar->fillAmount = std::min(fill, 1.0f);
        co_await NextFrame();
    }
    co_await WaitForSeconds(0.2f);
    Adverts::Instance().ShowInterstitial();
    SceneManager::LoadScene(sceneName);
    co_await NextFrame();
}

// A stage left running would go on to start the next one or load its own scene while the player is
// leaving.
void IndianGame_LevelSekection::StopSearches() {
    for (RoutineId* id : {&opponentSearch_, &modeSearch_, &selectItem_, &loading_}) {
        if (*id) StopCoroutine(*id);
        *id = 0;
    }
    // A search stopped midway never reaches its own Stop.
    Stop(opponentSfx);
}

void IndianGame_LevelSekection::Menu() {
    // Stopping first also ends an earlier Loading, so a second press starts the bar again instead
    // of running two at once.
    StopSearches();
    loading_ = StartCoroutine(Loading(std::string(SceneName(Scenes::MyMainMenu)), 3.0f));
}

void IndianGame_LevelSekection::BackFun() {
    StopSearches();
    if (GameObject* panel = loadingPanel.get()) panel->SetActive(true);
    auto leave = [] { SceneManager::LoadScene(1); };
    Image* bar = fillBar.get();
    if (!bar) {
        // With no bar to fill, a tween that changes nothing keeps the same three-second wait
        // before leaving.
        Tweens::Value(
            this, 0, 1, 3.0f, [](float) {}, Ease::Linear, leave);
        return;
    }
    bar->fillAmount = 0;
    Tweens::FillAmount(bar, 1, 3.0f, Ease::Linear, leave);
}
