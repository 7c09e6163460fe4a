/*
 * Shows the kept looks as a scrolling grid, newest first, with a panel for one look that can be
 * saved, shared or deleted. A fixed set of cards is reused: each frame Update works out from the
 * scroll position which looks they stand for and refills those whose look has changed. Pictures
 * are decoded a few per frame into a small cache that the grid and the panel share. The panel
 * remembers its look by id and looks it up again for each action, and a change in the number of
 * looks leads to a new layout.
 */
#include "lookbook/LookbookView.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "effects/PhotoCard.h"
#include "lookbook/Lookbook.h"
#include "platform/core/EngineLocal.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/io/Assets.h"
#include "platform/io/AtomicFile.h"
#include "platform/io/PngCodec.h"
#include "platform/io/Texts.h"
#include "platform/io/WriteBehind.h"
#include "platform/services/Gallery.h"
#include "platform/services/ShareSheet.h"
#include "platform/ui/Image.h"
#include "platform/ui/Overlay.h"
#include "platform/ui/SceneHelpers.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "state/ModeNames.h"
#include "state/SceneStart.h"
#include "state/Scenes.h"
#include "state/TextKeys.h"

namespace {
// A look's picture is small; anything much larger is not one of ours.
constexpr size_t kMaxPictureBytes = 4u << 20;
// The byte limit alone does not bound memory, since a small PNG can unpack to a huge bitmap.
constexpr std::int64_t kMaxPicturePixels = std::int64_t{1024} * 1024;

// The mode a look names: a mode, or the stage a mode also plays on (its table's "stage").
std::map<std::string, std::string> ModesByName() {
    // Maps every mode name to itself and a stage name to the mode whose table gives it. A missing
    // or malformed table leaves just the mode's own entry, as the parser is told not to throw.
    // Where two entries share a key, the later one written wins.
    std::map<std::string, std::string> found;
    for (std::string_view name : kModeNames) {
        std::string mode(name);
        found[mode] = mode;
        std::optional<std::string> table = Assets::ReadText("modes/" + mode + ".json", 1 << 20);
        nlohmann::json doc = table ? nlohmann::json::parse(*table, nullptr, false) : nlohmann::json();
        auto stage = doc.is_object() ? doc.find("stage") : doc.end();
        if (doc.is_object() && stage != doc.end() && stage->is_string()) found[stage->get<std::string>()] = mode;
    }
    return found;
}
const EngineLocal<std::map<std::string, std::string>> modesByName;

// The same score line as the contest's result panel.
std::string Scores(const LookEntry& look) {
    return Texts::Format("result.scores",
                         {{"you", std::to_string(look.playerScore)}, {"rival", std::to_string(look.opponentScore)}});
}
}  // namespace

LookbookView::LookbookView() {
    Op("OpenLook", &LookbookView::OpenLook);
    Op("CloseLook", &LookbookView::CloseLook);
    Op("SaveLook", &LookbookView::SaveLook);
    Op("ShareLook", &LookbookView::ShareLook);
    Op("AskDelete", &LookbookView::AskDelete);
    Op("CancelDelete", &LookbookView::CancelDelete);
    Op("ConfirmDelete", &LookbookView::ConfirmDelete);
    Op("Back", &LookbookView::Back);
}

std::string LookbookView::ModeTitle(const std::string& mode) {
    // The same title as the mode's own screens.
    std::map<std::string, std::string>& known = *modesByName;
    // Filled at first use, because it reads and parses a file for each mode. A name found in no
    // table is shown as the look stores it.
    if (known.empty()) known = ModesByName();
    auto it = known.find(mode);
    return it == known.end() ? mode : Texts::Get(TextKeys::Mode(it->second));
}

void LookbookView::Start() {
    StartScreen();
    // A picture the disk had no room for is written once there is.
    Lookbook::Instance().RetryUnwrittenPictures();
    Relayout();
}

void LookbookView::Update() {
    // Reset before BindCards, which spends this frame's share of decodes.
    decodedThisFrame_ = 0;
    if (Lookbook::Instance().looks().size() != shownCount_) Relayout();
    BindCards();
}

void LookbookView::Relayout() {
    shownCount_ = Lookbook::Instance().looks().size();
    Show(emptyNotice, shownCount_ == 0);
    GameObject* c = content.get();
    ScrollView* view = grid.get();
    if (!c || !view) return;
    // Divided as floats, so a part-filled last row counts: with three columns, 7 looks give 2.33,
    // rounded up to 3 rows.
    float rows = std::ceil(static_cast<float>(shownCount_) / kColumns);
    c->transform.size = {view->transform().size.x, 2 * kTopPadding + rows * kRowHeight};
    // No real row is negative, so the next BindCards sees a move and places the cards for the new
    // content height. Their texts and pictures are refilled just where the look differs or a
    // picture is still missing.
    firstRow_ = -1;  // every card binds again
}

void LookbookView::BindCards() {
    GameObject* c = content.get();
    ScrollView* view = grid.get();
    if (!c || !view) return;
    const auto& looks = Lookbook::Instance().looks();
    // Positions are taken from centres, with y upwards. In a viewport 600 high, content 1000 high
    // starts at y = 300 - 500 = -200; at y = -50 it has scrolled 150.
    Vec2 viewSize = view->transform().size, size = c->transform.size;
    // How far the content has moved up from its start (its top at the viewport's top).
    float scrolled = std::max(0.0f, c->transform.localPosition.y - (viewSize.y / 2 - size.y / 2));
    // With a padding of 20 and rows of 100, a scroll of 250 gives 2.3, so row 2 comes first.
    // Within the top padding the value is negative and is held at row 0.
    int firstRow = std::max(0, static_cast<int>((scrolled - kTopPadding) / kRowHeight));
    bool moved = firstRow != firstRow_;
    firstRow_ = firstRow;
    float columnWidth = viewSize.x / kColumns;
    for (size_t slot = 0; slot < cards.size(); ++slot) {
        LookCard& card = cards[slot];
        GameObject* object = card.card.get();
        if (!object) continue;
        // With three columns and first row 2, slot 4 is row 3, column 1, and so index 10.
        int row = firstRow + static_cast<int>(slot) / kColumns, column = static_cast<int>(slot) % kColumns;
        size_t index = static_cast<size_t>(row) * kColumns + column;  // newest first
        if (index >= looks.size()) {
            object->SetActive(false);
            card.lookId = 0;
            continue;
        }
        const LookEntry& look = looks[looks.size() - 1 - index];
        object->SetActive(true);
        // A slot's place in the content depends on the first row and the content's height;
        // Relayout forces a move when the height changes.
        if (moved)
            object->transform.localPosition = {(column + 0.5f) * columnWidth - viewSize.x / 2,
                                               size.y / 2 - kTopPadding - (row + 0.5f) * kRowHeight, 0};
        Image* picture = card.picture.get();
        // The same look with no sprite yet is still waiting for its decode, so the card goes
        // through again until it gets one.
        if (card.lookId == look.id && (!picture || picture->sprite)) continue;
        card.lookId = look.id;
        SetText(card.title, ModeTitle(look.mode));
        SetText(card.scores, Scores(look));
        Show(card.winBadge, look.playerWon);
        if (picture) {
            // Until its turn to be decoded the card shows an empty frame.
            picture->sprite = Picture(look, decodedThisFrame_ < kPicturesPerFrame);
            picture->color = picture->sprite == placeholder ? Color(1, 1, 1, 0.35f) : Color(1, 1, 1, 1);
        }
    }
}

// Returns the cached sprite, or decodes the file if decodeNow allows it; otherwise null, and the
// caller asks again later. The front of recent_ is the picture used longest ago.
SpritePtr LookbookView::Picture(const LookEntry& look, bool decodeNow) {
    if (auto it = pictures_.find(look.id); it != pictures_.end()) {
        recent_.remove(look.id);
        recent_.push_back(look.id);
        return it->second;
    }
    if (!decodeNow) return nullptr;
    ++decodedThisFrame_;
    SpritePtr sprite;
    std::string why;
    // Pending writes are flushed before the read, as the picture of a look just kept may not be on
    // disk yet.
    std::string path = Lookbook::Instance().PicturePath(look);
    if (path.empty()) {
        why = "none was kept";
    } else if (WriteBehind::Flush();
               auto bytes = AtomicFile::Read(path, kMaxPictureBytes, &why, AtomicFile::Links::Refuse)) {
        why.clear();
        PngDecodeResult png =
            PngCodec::Decode(std::span(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size()),
                             kMaxPicturePixels);
        if (png.ok) sprite = Sprite::FromBitmap("look_" + std::to_string(look.id), std::move(png.pixels));
        else why = png.error;
    }
    // The placeholder is cached like a picture, so a bad file is not read again each frame. After
    // eviction it is tried again, but reported_ keeps the warning to one per look.
    if (!sprite) {
        if (reported_.insert(look.id).second)
            Log::Warning("look " + std::to_string(look.id) + " shows a placeholder, its picture: " + why);
        sprite = placeholder;
    }
    // pictures_ and recent_ hold the same ids, each once. With 12 cards 25 pictures stay, and the
    // 26th pushes out the front one; the new one, at the back, is kept.
    pictures_[look.id] = sprite;
    recent_.push_back(look.id);
    // Keep what the cards show and a screenful more.
    while (recent_.size() > cards.size() * 2 + 1) {
        pictures_.erase(recent_.front());
        recent_.pop_front();
    }
    return sprite;
}

// The slot counts cards, not looks; the card's bound id names the look.
void LookbookView::OpenLook(int slot) {
    if (slot < 0 || slot >= static_cast<int>(cards.size())) return;
    if (const LookEntry* look = Lookbook::Instance().Find(cards[static_cast<size_t>(slot)].lookId)) ShowDetail(*look);
}

void LookbookView::ShowDetail(const LookEntry& look) {
    openLook_ = look.id;
    // Decoded at once, whatever the frame's share, because nothing comes back later to fill an
    // empty panel picture.
    if (Image* picture = detailPicture.get()) {
        picture->sprite = Picture(look, true);
        picture->color = picture->sprite == placeholder ? Color(1, 1, 1, 0.35f) : Color(1, 1, 1, 1);
    }
    SetText(detailTitle, ModeTitle(look.mode));
    SetText(detailDate, look.date);
    SetText(detailScores, Scores(look));
    SetText(detailWinner, look.playerWon ? Texts::Get("lookbook.youWon") : Texts::Get("lookbook.rivalWon"));
    std::string items;
    for (const auto& [category, item] : LookbookFile::Items(look))
        items += (items.empty() ? "" : "\n") + Texts::Get(TextKeys::Item(item));
    SetText(detailItems, items);
    Show(detailPanel, true);
}

void LookbookView::CloseLook() {
    Show(deleteQuestion, false);
    Show(detailPanel, false);
    openLook_ = 0;
}

void LookbookView::SaveLook() {
    const LookEntry* look = Lookbook::Instance().Find(openLook_);
    if (!look) return;
    // A date ending in " 18:30" ends the file name in "_18-30.png"; some file systems refuse a
    // colon in names.
    std::string name = "Look_" + look->date + ".png";
    std::replace(name.begin(), name.end(), ' ', '_');
    std::replace(name.begin(), name.end(), ':', '-');
    // The look dressed again at full size in the photo card, not the small picture the grid shows.
    Bitmap card = PhotoCard::Make(
        {PhotoCard::Dressed(LookbookFile::Items(*look)), ModeTitle(look->mode), look->date, Scores(*look)});
    // An empty card becomes a failed result, so it takes the same warning and notice as a failed
    // save.
    GallerySaveResult saved =
        card.empty() ? GallerySaveResult{false, {}, "no card", {}} : Gallery::Instance().SavePixels(card, kAlbum, name);
    if (!saved.ok) Log::Warning("look " + std::to_string(look->id) + " not saved to the gallery: " + saved.error);
    Overlay::Notice(!saved.ok              ? Texts::Get("common.pictureNotSaved")
                    : saved.notice.empty() ? Texts::Get("lookbook.savedToGallery")
                                           : saved.notice);
}

void LookbookView::ShareLook() {
    const LookEntry* look = Lookbook::Instance().Find(openLook_);
    if (!look) return;
    std::string text =
        Texts::Format(look->playerWon ? Texts::Key("lookbook.shareWon") : Texts::Key("lookbook.shareScored"),
                      {{"mode", ModeTitle(look->mode)}, {"score", std::to_string(look->playerScore)}});
    ShareSheet::Instance().Share(Texts::Get(kShareSubject), text);
}

void LookbookView::AskDelete() {
    if (openLook_) Show(deleteQuestion, true);
}

void LookbookView::CancelDelete() { Show(deleteQuestion, false); }

void LookbookView::ConfirmDelete() {
    // Copied first, because CloseLook sets openLook_ to 0 while the id is still in use here. If
    // the removal fails, the panel stays open on its look and the cache is untouched.
    LookId id = openLook_;
    Show(deleteQuestion, false);
    if (!Lookbook::Instance().Remove(id)) {
        Overlay::Notice(Texts::Get("lookbook.notDeleted"));
        return;
    }
    // The id must leave both containers, or the eviction in Picture would count a picture that is
    // gone.
    pictures_.erase(id);
    recent_.remove(id);
    CloseLook();
    // The looks shift along the slots after a removal, so clearing the ids has every card refilled
    // at the next BindCards.
    for (LookCard& card : cards) card.lookId = 0;
    Relayout();
}

void LookbookView::Back() { SceneManager::LoadScene(std::string(SceneName(Scenes::MyMainMenu))); }
