#include "lookbook/LookbookView.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "effects/PhotoCard.h"
#include "lookbook/Lookbook.h"
#include "platform/Assets.h"
#include "platform/AtomicFile.h"
#include "platform/EngineLocal.h"
#include "platform/Log.h"
#include "platform/SceneHelpers.h"
#include "platform/SceneManager.h"
#include "platform/WriteBehind.h"
#include "platform/PngCodec.h"
#include "platform/services/Gallery.h"
#include "platform/services/ShareSheet.h"
#include "platform/ui/Image.h"
#include "platform/ui/Overlay.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "state/ModeNames.h"
#include "state/SceneStart.h"
#include "state/Scenes.h"

namespace {
// A look's picture is small; anything much larger is not one of ours.
constexpr size_t kMaxPictureBytes = 4u << 20;
constexpr std::int64_t kMaxPicturePixels = std::int64_t{1024} * 1024;

// Each mode's lookbook title, from its table; a look kept under the name of the stage a mode
// also plays on (its table's "stage") shows its mode's title.
std::map<std::string, std::string> ModeTitles() {
    std::map<std::string, std::string> found;
    auto text = [](const nlohmann::json& doc, const char* key) {
        auto it = doc.find(key);
        return it != doc.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    for (std::string_view name : kModeNames) {
        std::string mode(name);
        std::optional<std::string> table = Assets::ReadText("modes/" + mode + ".json", 1 << 20);
        nlohmann::json doc = table ? nlohmann::json::parse(*table, nullptr, false) : nlohmann::json();
        std::string title = doc.is_object() ? text(doc, "lookbookTitle") : std::string();
        if (title.empty()) continue;
        found[mode] = title;
        if (std::string stage = text(doc, "stage"); !stage.empty()) found[stage] = title;
    }
    return found;
}
const EngineLocal<std::map<std::string, std::string>> titles;

// "art/wardrobe/hair/wedding_02.svg" reads "Wedding 02".
std::string ItemTitle(const std::string& path) {
    size_t slash = path.find_last_of('/');
    std::string stem = path.substr(slash == std::string::npos ? 0 : slash + 1);
    if (size_t dot = stem.find_last_of('.'); dot != std::string::npos) stem.resize(dot);
    std::replace(stem.begin(), stem.end(), '_', ' ');
    if (!stem.empty() && stem[0] >= 'a' && stem[0] <= 'z') stem[0] = static_cast<char>(stem[0] - 'a' + 'A');
    return stem;
}

std::string Scores(const LookEntry& look) {
    return "You " + std::to_string(look.playerScore) + " - " + std::to_string(look.opponentScore) + " Rival";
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
    std::map<std::string, std::string>& known = *titles;
    if (known.empty()) known = ModeTitles();
    auto it = known.find(mode);
    return it == known.end() ? mode : it->second;
}

void LookbookView::Start() {
    StartScreen();
    // A picture the disk had no room for is written once there is.
    Lookbook::Instance().RetryUnwrittenPictures();
    Relayout();
}

void LookbookView::Update() {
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
    float rows = std::ceil(static_cast<float>(shownCount_) / kColumns);
    c->transform.size = {view->transform().size.x, 2 * kTopPadding + rows * kRowHeight};
    firstRow_ = -1;  // every card binds again
}

void LookbookView::BindCards() {
    GameObject* c = content.get();
    ScrollView* view = grid.get();
    if (!c || !view) return;
    const auto& looks = Lookbook::Instance().looks();
    Vec2 viewSize = view->transform().size, size = c->transform.size;
    // How far the content has moved up from its start (its top at the viewport's top).
    float scrolled = std::max(0.0f, c->transform.localPosition.y - (viewSize.y / 2 - size.y / 2));
    int firstRow = std::max(0, static_cast<int>((scrolled - kTopPadding) / kRowHeight));
    bool moved = firstRow != firstRow_;
    firstRow_ = firstRow;
    float columnWidth = viewSize.x / kColumns;
    for (size_t slot = 0; slot < cards.size(); ++slot) {
        LookCard& card = cards[slot];
        GameObject* object = card.card.get();
        if (!object) continue;
        int row = firstRow + static_cast<int>(slot) / kColumns, column = static_cast<int>(slot) % kColumns;
        size_t index = static_cast<size_t>(row) * kColumns + column;  // newest first
        if (index >= looks.size()) {
            object->SetActive(false);
            card.lookId = 0;
            continue;
        }
        const LookEntry& look = looks[looks.size() - 1 - index];
        object->SetActive(true);
        if (moved)
            object->transform.localPosition = {(column + 0.5f) * columnWidth - viewSize.x / 2,
                                               size.y / 2 - kTopPadding - (row + 0.5f) * kRowHeight, 0};
        Image* picture = card.picture.get();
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
    if (!sprite) {
        if (reported_.insert(look.id).second)
            Log::Warning("look " + std::to_string(look.id) + " shows a placeholder, its picture: " + why);
        sprite = placeholder;
    }
    pictures_[look.id] = sprite;
    recent_.push_back(look.id);
    // Keep what the cards show and a screenful more.
    while (recent_.size() > cards.size() * 2 + 1) {
        pictures_.erase(recent_.front());
        recent_.pop_front();
    }
    return sprite;
}

void LookbookView::OpenLook(int slot) {
    if (slot < 0 || slot >= static_cast<int>(cards.size())) return;
    if (const LookEntry* look = Lookbook::Instance().Find(cards[static_cast<size_t>(slot)].lookId)) ShowDetail(*look);
}

void LookbookView::ShowDetail(const LookEntry& look) {
    openLook_ = look.id;
    if (Image* picture = detailPicture.get()) {
        picture->sprite = Picture(look, true);
        picture->color = picture->sprite == placeholder ? Color(1, 1, 1, 0.35f) : Color(1, 1, 1, 1);
    }
    SetText(detailTitle, ModeTitle(look.mode));
    SetText(detailDate, look.date);
    SetText(detailScores, Scores(look));
    SetText(detailWinner, look.playerWon ? "You won!" : "Your rival won");
    std::string items;
    for (const auto& [category, item] : LookbookFile::Items(look))
        items += (items.empty() ? "" : "\n") + category + ": " + ItemTitle(item);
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
    std::string name = "Look_" + look->date + ".png";
    std::replace(name.begin(), name.end(), ' ', '_');
    std::replace(name.begin(), name.end(), ':', '-');
    // The look dressed again at full size in the photo card, not the small picture the grid shows.
    Bitmap card = PhotoCard::Make(
        {PhotoCard::Dressed(LookbookFile::Items(*look)), ModeTitle(look->mode), look->date, Scores(*look)});
    GallerySaveResult saved =
        card.empty() ? GallerySaveResult{false, {}, "no card", {}} : Gallery::Instance().SavePixels(card, kAlbum, name);
    if (!saved.ok) Log::Warning("look " + std::to_string(look->id) + " not saved to the gallery: " + saved.error);
    Overlay::Notice(!saved.ok              ? "The picture could not be saved"
                    : saved.notice.empty() ? "Saved to the gallery"
                                           : saved.notice);
}

void LookbookView::ShareLook() {
    const LookEntry* look = Lookbook::Instance().Find(openLook_);
    if (!look) return;
    std::string text = "My " + ModeTitle(look->mode) + " look scored " + std::to_string(look->playerScore) +
                       (look->playerWon ? " and won!" : ".");
    ShareSheet::Instance().Share(kShareSubject, text);
}

void LookbookView::AskDelete() {
    if (openLook_) Show(deleteQuestion, true);
}

void LookbookView::CancelDelete() { Show(deleteQuestion, false); }

void LookbookView::ConfirmDelete() {
    LookId id = openLook_;
    Show(deleteQuestion, false);
    if (!Lookbook::Instance().Remove(id)) {
        Overlay::Notice("The look could not be deleted");
        return;
    }
    pictures_.erase(id);
    recent_.remove(id);
    CloseLook();
    for (LookCard& card : cards) card.lookId = 0;
    Relayout();
}

void LookbookView::Back() { SceneManager::LoadScene(std::string(SceneName(Scenes::MyMainMenu))); }
