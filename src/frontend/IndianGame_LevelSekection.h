#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/draw/Sprite.h"

class AudioSource;
class Image;
class Mover;
class ParticleSystem;

// The mode picker: a staged search for an opponent, then for a mode, then the
// contest scene behind a loading bar. The mode is the next of a fixed rotation
// kept in "LoadMode"; the avatar on show at the end is left in "OpponentAvatar".
class IndianGame_LevelSekection : public Behaviour {
public:
    // Each value's name is the contest scene loaded for it: the mode listed at that place in
    // kModeNames (a mode added there has its value without a name here).
    enum class LoadLevel : int32_t {
        IndianWeddingModeOne = 0,
        IndianStylishSareeModeTwo = 1,
        IndianStreetModeThree = 2,
        IndianMuslimGirlsModeFour = 3,
        IndianRunwayModeFive = 4,
    };
    // The scene name of a value; empty for a value no mode has.
    static std::string_view LoadLevelName(LoadLevel level);

    static constexpr float kSearchLength = 4.0f;
    static constexpr float kFlickerStep = 0.2f;

    IndianGame_LevelSekection();

    // ---- Set in the scene ----
    Ref<GameObject> uiPanel;
    Ref<GameObject> loadingPanel;
    Ref<GameObject> modePanel;
    Ref<GameObject> vsPanelAnim;
    Ref<ParticleSystem> TouchParticle;
    Ref<Image> fillBar;
    std::vector<Ref<Mover>> modesInfo;
    Ref<AudioSource> selectionSFX;
    std::vector<Ref<GameObject>> ModeChild;
    std::vector<SpritePtr> opponentAvatars;
    Ref<Image> OpponentAvtar;
    Ref<Image> PlayerAvatar;
    Ref<AudioSource> opponentSfx;

    void Start() override;
    void Update() override;

    Routine IndianGame_FindingOpponent();
    Routine IndianGame_FindingMode();
    Routine SelectItem();
    Routine Loading(std::string sceneName, float delay);
    void BackFun();
    void Menu();

    int chosenMode() const { return LoadModeindx; }

private:
    // Menu and Back win over the searches: nothing they started may load a contest.
    void StopSearches();
    void ShowCard(int index);

    int startIndex = 0;
    float findDelay = 0, nextDealy = 0;
    float ModefindDelay = 0, ModenextDealy = 0;
    std::vector<Ref<Mover>> mRS_Managers;
    std::vector<SpritePtr> avatarList;
    int LoadModeindx = 0;
    LoadLevel loadLevel = LoadLevel::IndianWeddingModeOne;

    RoutineId opponentSearch_ = 0, modeSearch_ = 0, selectItem_ = 0, loading_ = 0;
};
