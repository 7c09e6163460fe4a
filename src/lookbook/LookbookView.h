#pragma once
#include <list>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "lookbook/LookbookFile.h"
#include "platform/core/Behaviour.h"
#include "platform/draw/Sprite.h"
#include "platform/io/Texts.h"

class Button;
class Image;
class ScrollView;
class Text;

// One card of the grid; the grid has only as many as fit on screen, and each
// shows whichever look scrolls under it.
struct LookCard {
    Ref<GameObject> card;
    Ref<Image> picture;
    Ref<Text> title;
    Ref<Text> scores;
    Ref<GameObject> winBadge;
    LookId lookId = 0;  // 0: shows nothing
};

// The lookbook: a scrolling grid of the kept looks, newest first, and one look
// large with its details, to save to the gallery, share or delete.
class LookbookView : public Behaviour {
public:
    static constexpr const char* kSceneName = "Lookbook";
    static constexpr int kColumns = 3;
    static constexpr float kRowHeight = 560;
    static constexpr float kTopPadding = 20;
    // Pictures decoded per frame at most: a row comes into view every nine frames
    // of a brisk scroll, so one a frame keeps up and no frame pays for three.
    static constexpr int kPicturesPerFrame = 1;
    static constexpr const char* kAlbum = "My Pictures";
    static constexpr std::string_view kShareSubject = Texts::Key("lookbook.shareSubject");

    // ---- Set in the scene ----
    Ref<ScrollView> grid;
    Ref<GameObject> content;
    std::vector<LookCard> cards;
    Ref<GameObject> emptyNotice;
    Ref<GameObject> detailPanel;
    Ref<Image> detailPicture;
    Ref<Text> detailTitle, detailDate, detailScores, detailWinner, detailItems;
    Ref<GameObject> deleteQuestion;
    SpritePtr placeholder;  // where a picture is missing or broken

    LookbookView();
    void Start() override;
    void Update() override;

    // The card in that pool slot opens large.
    void OpenLook(int slot);
    void CloseLook();
    void SaveLook();
    void ShareLook();
    void AskDelete();
    void CancelDelete();
    void ConfirmDelete();
    void Back();

    // What the mode is called on screen.
    static std::string ModeTitle(const std::string& mode);
    LookId openLook() const { return openLook_; }

private:
    void Relayout();
    void BindCards();
    void ShowDetail(const LookEntry& look);
    SpritePtr Picture(const LookEntry& look, bool decodeNow);

    int firstRow_ = -1;
    size_t shownCount_ = 0;
    LookId openLook_ = 0;
    int decodedThisFrame_ = 0;
    // Decoded pictures by look, most recently used last; a few more than the cards show.
    std::map<LookId, SpritePtr> pictures_;
    std::list<LookId> recent_;
    std::set<LookId> reported_;  // looks whose missing picture was logged this visit
};
