// The contest in progress kept beside the save (SessionStore, outside the save record): the
// mode, the phase and each category's worn item, written at every styling action. A reload or a
// dropped browser tab starts this contest again with the same look; leaving the contest in any
// way the game knows (its scene ends) forgets it.
#include <nlohmann/json.hpp>

#include "contest/ContestModeController.h"
#include "contest/ItemInfo.h"
#include "platform/core/Log.h"
#include "platform/io/SessionStore.h"
#include "platform/ui/Image.h"

namespace {
using Json = nlohmann::json;
constexpr const char* kPreview = "preview";
constexpr const char* kStyling = "styling";
}  // namespace

void ContestModeController::KeepProgress() {
    if (submitted || resuming_) return;
    Json worn = Json::object();
    for (const CategoryRow& row : config_->categories) {
        Image* layer = uIElements.Player(row.category);
        if (!layer || !layer->gameObject()->activeSelf() || !layer->sprite) continue;
        const SpriteArray& looks = Sprites(row.category);
        for (size_t i = 0; i < looks.size(); ++i)
            if (looks[i] == layer->sprite) {
                worn[NamesOf(row.category).name] = i;
                break;
            }
    }
    GameObject* preview = uIElements.previewPanel.get();
    Json kept = {{"scene", config_->modeName},
                 {"phase", preview && preview->activeSelf() ? kPreview : kStyling},
                 {"ready", readyCount},
                 {"worn", worn}};
    SessionStore::Write(kKeptContestKey, kept.dump());
}

void ContestModeController::ForgetProgress() { SessionStore::Write(kKeptContestKey, {}); }

bool ContestModeController::TakeKeptProgress() {
    std::string text = SessionStore::Read(kKeptContestKey);
    if (text.empty()) return false;
    Json kept = Json::parse(text, nullptr, false);
    if (!kept.is_object() || kept.value("scene", std::string()) != config_->modeName) return false;
    kept_ = std::move(text);
    return true;
}

// Once the wardrobe is set up: each kept item worn again (an item still locked, or one the
// wardrobe no longer has, is left off with a line in the log), then the phase.
void ContestModeController::ResumeKept() {
    Json kept = Json::parse(std::exchange(kept_, {}), nullptr, false);
    const Json& worn = kept.contains("worn") && kept["worn"].is_object() ? kept["worn"] : Json::object();
    for (const CategoryRow& row : config_->categories) {
        auto at = worn.find(NamesOf(row.category).name);
        if (at == worn.end() || !at->is_number_unsigned()) continue;
        size_t i = at->get<size_t>();
        const SpriteArray& looks = Sprites(row.category);
        const ItemList& items = List(row.category);
        Image* layer = uIElements.Player(row.category);
        if (i >= looks.size() || !looks[i] || !layer || (i < items.size() && items[i] && items[i]->isLocked)) {
            Log::Warning(std::string("the kept contest's ") + NamesOf(row.category).name + " item " +
                         std::to_string(i) + " cannot be worn; left off");
            continue;
        }
        GameObject* o = layer->gameObject();
        layer->sprite = looks[i];
        o->SetActive(true);
        if (o->transform.childCount() > 0) o->transform.GetChild(0)->SetActive(true);
        if (int* rank = RankOf(row.value)) *rank = 1;
    }
    if (auto ready = kept.find("ready"); ready != kept.end() && ready->is_number_integer())
        readyCount = std::max(readyCount, ready->get<int>());
    ShowSelection();
    resuming_ = false;
    if (kept.value("phase", std::string()) == kPreview) Indian_Game_Preview();
    KeepProgress();
    Log::Info("back in the contest as it was left");
}
