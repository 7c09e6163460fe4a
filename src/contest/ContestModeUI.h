#pragma once
#include <map>
#include <vector>

#include "contest/Category.h"
#include "platform/core/Object.h"

class Button;
class GameObject;
class Image;
class Text;

// A category's scene parts: its scroller of item buttons and its layer on each model.
struct ContestCategoryRefs {
    Ref<GameObject> scroller;   // "HairScroller"
    Ref<Image> player;          // "PlayerHair"
    Ref<Image> opponent;        // "OpponentHair"
    Ref<GameObject> openFrame;  // on the category's button, shown while its scroller is open
};

// A judge at the desk: the score card she holds up each round and her reactions.
struct JudgeRefs {
    Ref<GameObject> card;
    Ref<Text> cardPoints;
    Ref<GameObject> applause, nod, frown;
};

class TickingCounter;

// The scene references of a contest scene. Every mode has the same members; the
// per-category ones are kept by category, and the scene objects bear the
// members' names (NamesOf(category) gives them).
struct ContestModeUI {
    Ref<GameObject> PlayerCharacter, OpponentCharacter;
    Ref<Text> totalCoins;
    Ref<Text> rewardCoins;
    Ref<Text> resultWinner, resultScores;  // the result panel: who won, by how much
    std::map<Category, ContestCategoryRefs> categories;
    Ref<GameObject> AllScrollers;
    Ref<Image> opponentAvatar_2;
    Ref<Image> fillbar;
    Ref<GameObject> SS_Panel;
    Ref<GameObject> StartPanel;
    Ref<GameObject> previewPanel;
    Ref<GameObject> judgesPanel;
    Ref<GameObject> notReadyPanel;
    Ref<GameObject> levelComplete;
    Ref<GameObject> notEnoughPanel;
    Ref<GameObject> notAvailablePanel;
    Ref<GameObject> loadingPanel;
    Ref<Text> playerPoints, playerScore, opponentPoints, opponentScore;
    std::vector<Ref<GameObject>> playerStars, opponentStars;
    Ref<GameObject> characterParent;
    Ref<GameObject> trophyPanel;
    Ref<GameObject> videoSlot, coinSlot;
    Ref<GameObject> Coins;
    Ref<Image> screenShotImg;
    Ref<Image> BGimage;
    Ref<Text> Timetxt;
    Ref<Image> WaitImage;
    Ref<GameObject> nothingToWearPanel;  // notice: a surprise found no unlocked item
    Ref<Button> undoButton;              // dimmed while there is nothing to take back

    // The staging of the judgement and of the result.
    Ref<Text> roundTitle;  // the round being judged, by name
    std::vector<JudgeRefs> judges;
    Ref<GameObject> tieBanner;                 // said when the totals are level
    std::vector<Ref<GameObject>> winOnly;      // the burst, the cup and the confetti: a win's alone
    Ref<GameObject> lossPanel;                 // the kind panel of a contest lost
    Ref<Image> lossPlayerLook, lossRivalLook;  // both looks, small
    std::vector<Ref<Text>> lossRounds;         // each round's points, both sides
    Ref<Text> lossTip;
    Ref<TickingCounter> resultCoins, resultStars;  // the balance and the stars, counting up
    Ref<GameObject> coinsFly, starFly;             // what flies to those counters
    Ref<GameObject> unlockSparkle;                 // bursts where an item was unlocked
    Ref<GameObject> itemNameTag;                   // the name of the item just worn, for a moment
    Ref<Text> itemName;

    GameObject* Scroller(Category c) const;
    Image* Player(Category c) const;
    Image* Opponent(Category c) const;
};
