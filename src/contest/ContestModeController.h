#pragma once
#include <array>
#include <cstdint>
#include <ctime>
#include <deque>
#include <string>
#include <map>
#include <vector>

#include "contest/ContestModeUI.h"
#include "contest/ModeConfig.h"
#include "platform/core/Behaviour.h"
#include "platform/draw/Sprite.h"
#include "platform/io/Texts.h"

class AudioSource;
struct Bitmap;
class Image;
class ItemInfo;

// The contest: wardrobe set-up, styling and unlocking, the opponent and the
// judgement, the countdown, the photo and the way out. One implementation; each
// mode is this controller with its own ModeConfig (see contest/modes/).
//
// The implementation is split by phase: ContestModeController.cpp (set-up),
// ContestSelection.cpp, ContestJudgement.cpp, ContestFlow.cpp, ContestPhoto.cpp.
class ContestModeController : public Behaviour {
public:
    using ItemList = std::vector<Ref<ItemInfo>>;
    using SpriteArray = std::vector<SpritePtr>;

    static constexpr int kReadyThreshold = 10;
    static constexpr int kCoinGift = 2000;
    static constexpr int kRewardPerPoint = 20;
    static constexpr float kSetupStepWait = 0.2f;
    static constexpr Vec3 kPreviewPosition{0, 0, 400};
    static constexpr Vec3 kStepAside{-400, -50, 500};
    static constexpr Vec3 kOpponentPlace{400, -50, 500};
    static constexpr Vec3 kJudgesPlace{0, 0, 0};
    static constexpr Vec3 kSpotlight{0, -250, 100};
    // Where the model starts her entrance: beside her place, already half on stage.
    static constexpr float kEntranceShift = 450;
    static constexpr int kUndoSteps = 64;  // older steps are forgotten
    static constexpr const char* kAlbum = "My Pictures";
    // The contest in progress, kept outside the save (ContestKeep.cpp).
    static constexpr const char* kKeptContestKey = "contest";
    // Keys of the string table.
    static constexpr std::string_view kShareSubject = Texts::Key("contest.shareSubject");
    static constexpr std::string_view kSavedNotice = Texts::Key("contest.savedNotice");
    static constexpr std::string_view kNotSavedNotice = Texts::Key("contest.notSavedNotice");
    static constexpr std::string_view kShareText = Texts::Key("contest.shareText");
    static constexpr std::string_view kWinText = Texts::Key("contest.youWin");
    static constexpr std::string_view kLossText = Texts::Key("contest.rivalWins");
    static constexpr std::string_view kTieText = Texts::Key("contest.tie");
    // The rounds in the order they are judged.
    static constexpr std::array<std::string_view, 3> kRoundTitles{Texts::Key("contest.round.dressing"),
                                                                  Texts::Key("contest.round.makeup"),
                                                                  Texts::Key("contest.round.jewellery")};

    explicit ContestModeController(const ModeConfig& config);

    const ModeConfig& config() const { return *config_; }

    // ---- Set in the scene ----
    ContestModeUI uIElements;
    std::map<Category, SpriteArray> sprites;  // "HairSprites": element i is the look of item i
    SpriteArray opponentAvatars;
    SpriteArray BackGround;
    SpriteArray avatarList;
    Ref<GameObject> finalParticles;
    Ref<AudioSource> categorySelectSfx, itemSelectSfx, purchaseSfx, RewardedSFX, VideoSFX;
    Ref<AudioSource> winSfx, loseSfx;  // the verdict, as the trophy shows
    float timeRemaning = 4.0f;

    SpriteArray& Sprites(Category c) { return sprites[c]; }
    const ItemList& Items(Category c) const;

    // ---- Engine steps ----
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // ---- Wardrobe set-up ----
    Routine Indian_Game_InitializeValues();
    void Indian_Game_SetupItemData(std::vector<bool>& unlockItems, ItemList& _ItemsInfo);
    void Indian_Game_SetItemIcon(const ItemList& refList, const SpriteArray& btnIcons);
    void Indian_Game_GetItemsInfo();
    void Indian_Game_SetItemsInfo(const ItemList& _ItemInfo);

    // ---- Selection, wearing and unlocking ----
    void Indian_Game_SelectCategory(int index);
    void Indian_Game_SelectItem(int index);
    void Indian_Game_CheckSelectedItem(ItemList& itemInfoList, const SpriteArray& itemSprites, Image* itemImage);
    void Indian_Game_DisableScroller();
    Routine shinyrefOff(Ref<Image> itemImg);
    static constexpr float kNameTagSeconds = 1.6f;
    void Indian_Game_UnlockSingleItem();
    void Indian_Game_CheckVideoStatus();
    void Indian_Game_OnRewardedVideoComplete(bool completed);
    void Indian_Game_GetRewardedCoins();
    void Indian_Game_GetDoubleRewarded();
    void Indian_Game_BackgroundFun();

    // ---- Surprise look and undo ----
    void Indian_Game_SurpriseMe();
    void Indian_Game_Undo();
    bool CanUndo() const { return !wearHistory_.empty(); }

    // ---- Opponent and judgement ----
    void Indian_Game_Submit();
    Routine Indian_Game_Judgement();
    void Indian_Game_DressupOpponent();
    void WearItem(Image* targetImg, const SpriteArray& targetSprites);
    Routine Indian_Game_AddPlayerScore(int scoreToAdd);
    Routine Indian_Game_AddOpponentScore(int scoreToAdd);
    void ManageStars(int playerPoints, int opponentPoints);
    // The judged look goes on to be kept (state/SubmittedLook.h), with a picture this size.
    static constexpr int kLookPictureWidth = 200, kLookPictureHeight = 400;
    static constexpr Color kLookPictureBackground = Color::Rgb(0xfce4ef);
    void HandOverLook();
    // The player's points of the three rounds, from the ranks.
    int DressingPoints() const;
    int MakeupPoints() const;
    int JewelleryPoints() const;

    // ---- Staging: what the judges and the result show (ContestStaging.cpp) ----
    struct RoundScore {
        int player = 0, opponent = 0;
    };
    using Rounds = std::array<RoundScore, 3>;
    enum class Reaction { Applause, Nod, Frown };
    // A judge claps for a round the player took, nods at a level one, frowns at a lost one.
    static Reaction ReactionTo(int playerPoints, int opponentPoints);
    // One tip for next time: about the round the player fell furthest behind in.
    static std::string TipFor(const Rounds& rounds);
    const Rounds& rounds() const { return rounds_; }

    // ---- Flow ----
    void Indian_Game_StartPlaying();
    Routine Indian_Game_ShowInitialValues();
    void Indian_Game_Back();
    void Indian_Game_Next();
    Routine wait1();
    Routine wait2();

    // ---- Preview and photo ----
    void Indian_Game_Preview();
    void Indian_Game_Restyle();
    void Indian_Game_TakeScreenShot();
    Routine TakeScreenShotNow();
    void DownloadImage();
    void PictureSaved();
    void Indian_Game_Share();
    // "ScreenShot_yyyy-MM-dd_HH-mm-ss.png" for the local time given.
    static std::string ScreenShotFileName(std::time_t when);

protected:
    int DressRank() const { return longDressRank; }

    // What the next completed rewarded video pays.
    enum class RewardType : int32_t { None = 0, SelectionItem = 1, Coins = 2, DoubleReward = 3 };

private:
    // A player layer as it stood before a wear, and the rank that wear set.
    struct WornLayer {
        Ref<Image> layer;
        SpritePtr sprite;
        bool shown = false;
        bool firstChildShown = false;
        int* rank = nullptr;
        int rankBefore = 0;
    };
    using UndoStep = std::vector<WornLayer>;

    Routine CountUp(int& total, Ref<Text> text, int scoreToAdd);
    friend struct ContestProbe;  // tests read the private state
    int nameTagShown_ = 0;       // the latest name shown; an older one's time-out leaves it

    ItemList& List(Category c) { return itemLists_[c]; }
    const CategoryRow* Current() const { return config_->ByValue(selectedItem); }
    void SetupCategory(Category c);
    void ShowCoins();
    // Frames the open category's button and each category's worn item, and marks the
    // unlocked items never worn as new.
    void ShowSelection();
    void ShowItemName(const Sprite& look);
    Routine HideItemName(int shown);
    void SetStylingView(bool shown);
    void MovePlayer(Vec3 to, float seconds);
    void SetRank(int value);
    int* RankOf(int value);
    void RememberWear(Image* layer);
    void ShowUndoState();
    void DressGroup(const OpponentGroup& group, int& points, int alwaysWornBonus);
    // The rival's clothes and hair start as each category's first item, so a random
    // part left unworn never leaves her half-dressed.
    void DressOpponentDefaults();
    void PlayRound(int round, int playerPoints, int opponentPoints);
    void StageRound(int round, int playerPoints, int opponentPoints);
    Routine RaiseCards(int playerPoints, int opponentPoints);
    void ShowOutcome(bool won);
    void ShowResult(bool won, int coinsBefore, int starsBefore);
    void ShowPlayerLook(const Bitmap& playerLook);
    void KeepRivalLook();
    void CelebrateUnlock();
    void CountCoinsIn();
    void FlyCoins();
    void CrownWinner();
    void PayReward();
    void StartLeaving(bool next);
    void ReleasePhoto();
    void KeepProgress();
    void ForgetProgress();
    bool TakeKeptProgress();
    void ResumeKept();
    // The look as it stands, framed as the photo card.
    Bitmap PhotoCardNow() const;

    const ModeConfig* config_;
    std::map<Category, ItemList> itemLists_;

    int selectedItem = 0;
    Ref<ItemInfo> tempItem;
    int selectedIndex = 0;
    int readyCount = 0;
    // The dress rank is longDressRank, or TopsRank in the runway mode: the same slot.
    int longDressRank = 0, MathPattiRank = 0, hairsRank = 0, eyesRank = 0, lipsRank = 0, necklaceRank = 0,
        earringsRank = 0, shoesRank = 0;
    int OP_DressingPoints = 0, OP_MakeupPoints = 0, OP_JewellertPoints = 0;
    int playerScore = 0, opponentScore = 0;
    int count = 0;
    int playerStarCount = 0, opponentStarCount = 0;
    bool IsTimeRunning = false;
    bool submitted = false;  // the look went to the judges; a second Submit does nothing
    int rewardPaid = 0;      // the contest's reward and its doublings, shown on the result panel
    SpritePtr _Taxture;      // the last photo; the sprite owns its pixels
    RewardType rewardType = RewardType::None;
    Rounds rounds_{};                   // the points of the rounds judged so far
    std::deque<UndoStep> wearHistory_;  // newest last; one step per tap, one per surprise
    bool surpriseStep_ = false;         // wears now join the step a surprise opened
    std::string kept_;                  // the kept contest to come back to, once set up
    bool resuming_ = false;             // until it is back, nothing is kept over it
};
