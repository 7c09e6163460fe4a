#pragma once
#include "frontend/RewardType.h"
#include "platform/core/Behaviour.h"

class AudioSource;
class Image;
class ItemList;
class Text;

struct ModeSelection_Sounds {
    Ref<AudioSource> defaultBtnSFX;
    Ref<AudioSource> selectionBtnSFX;
    Ref<AudioSource> purchaseSFX;
};

struct ModeSelectionUI {
    Ref<Text> totalCoins;
    Ref<Image> fillBar;
    Ref<GameObject> modePanel;
    Ref<GameObject> noVideoPanel;
    Ref<GameObject> notEnoughPanel;
    Ref<GameObject> loadingPanel;
};

// The style selection: three styles, each open, opened with coins or opened by
// a rewarded video. Lock states live in SaveData::Players (entry i is style i).
class ModeSelection : public Behaviour {
public:
    static constexpr int kVideoCoins = 3000;

    ModeSelection();

    ModeSelection_Sounds soundProps;
    ModeSelectionUI uIElements;
    float loadTime = 4;

    void Start() override;
    void Update() override;

    void SelectItem(int selectedIndex);
    void GetPlayerInfo();
    void GetRewardedCoins();
    // Starts a rewarded video for the pending reward, or shows the no-video notice.
    void CheckVideoStatus();
    void OnRewardedVideoComplete();
    void BackBtn();

    bool loading() const { return loadNow; }
    int selected() const { return selectedMode; }
    RewardType pendingReward() const { return rewardType; }

private:
    void SetUp();
    void ShowCoins();
    void OnVideoClosed(bool watched);
    void OpenSelectedStyle();

    bool loadNow = false;
    int selectedMode = 0;
    Ref<ItemList> modeList;
    RewardType rewardType = RewardType::none;
    float progress_ = 0;
    bool videoShowing_ = false;
};
