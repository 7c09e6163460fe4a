/*
 * Runs a chain of downloads in which each reply starts the next stage. Start asks for the
 * catalogue; its reply is read into the shared GamesInfo and sets off the icon requests, and each
 * icon that arrives is decoded and stored on its entry. A request's id is kept until its reply
 * comes, which is what busy and CancelRequests go by. The reply closures hold a Ref to the manager
 * and do nothing once it is gone.
 */
#include "promo/CrossPromotionManager.h"

#include "platform/core/Log.h"
#include "platform/draw/Sprite.h"
#include "platform/io/Config.h"
#include "platform/io/PngCodec.h"
#include "promo/CatalogueJson.h"
#include "promo/GamesInfo.h"
#include "promo/IconAddress.h"

// The icon folder and the client also stay at their defaults until the copy's own Start sets them.
CrossPromotionManager::CrossPromotionManager(const CrossPromotionManager& other)
    : Behaviour(other),
      maxLoads(other.maxLoads),
      iconName(other.iconName),
      serverPath(other.serverPath),
      connectTimeoutMs(other.connectTimeoutMs),
      totalTimeoutMs(other.totalTimeoutMs),
      maxCatalogueBytes(other.maxCatalogueBytes),
      maxIconBytes(other.maxIconBytes),
      maxIconPixels(other.maxIconPixels) {}

WebRequestOptions CrossPromotionManager::Options(std::size_t cap) const {
    WebRequestOptions options;
    options.connectTimeoutMs = connectTimeoutMs;
    options.totalTimeoutMs = totalTimeoutMs;
    options.maxBytes = cap;
    return options;
}

void CrossPromotionManager::Start() {
    const std::string catalogue = Config::Get("promo.catalogueUrl");
    iconFolder_ = Config::Get("promo.iconUrl");
    if (catalogue.empty()) {
        Log::Warning("promo: no catalogue address configured; no games to promote");
        return;
    }
    client_ = &WebClient::Instance();
    Ref<CrossPromotionManager> self(this);
    catalogueRequest_ = client_->GetText(
        catalogue,
        [self](const WebResult& result) {
            if (auto* manager = self.get()) manager->CatalogueArrived(result);
        },
        Options(maxCatalogueBytes));
}

void CrossPromotionManager::CatalogueArrived(const WebResult& result) {
    // Cleared before the checks, so busy is right after a failure too.
    catalogueRequest_ = kNoWebRequest;
    if (!result.ok) {
        Log::Error("promo: catalogue download failed: " + result.error);
        return;
    }
    GamesInfo& info = GamesInfo::Instance();
    if (auto read = CatalogueJson::ReadOver(result.body, info); !read.ok) {
        Log::Error("promo: catalogue refused: " + read.error);
        return;
    }
    // The entries stay in GamesInfo without pictures, and no icon is requested.
    if (iconFolder_.empty() && !info.gamesData.empty()) {
        Log::Warning("promo: no icon address configured; icons stay hidden");
        return;
    }
    // With maxLoads at 2 and five games, entries 0 and 1 are fetched; a limit of 0 or less fetches
    // none.
    for (int i = 0; i < static_cast<int>(info.gamesData.size()) && i < maxLoads; ++i) {
        // DownloadIcon reads both members, so they are set first. The next turn overwrites them,
        // which is why the closure keeps its own copy of the name.
        iconName = info.gamesData[i].appName;
        serverPath = IconAddress::For(iconFolder_, iconName);
        DownloadIcon(i);
    }
}

void CrossPromotionManager::DownloadIcon(int index) {
    Ref<CrossPromotionManager> self(this);
    iconRequests_[index] = client_->GetBytes(
        serverPath,
        [self, index, name = iconName](const WebResult& result) {
            if (auto* manager = self.get()) manager->IconArrived(index, name, result);
        },
        Options(maxIconBytes));
}

void CrossPromotionManager::IconArrived(int index, const std::string& name, const WebResult& result) {
    iconRequests_.erase(index);
    const std::string which = "promo: icon " + std::to_string(index);
    if (!result.ok) {
        Log::Error(which + " download failed: " + result.error);
        return;
    }
    // The byte cap bounds only the compressed file; a small PNG can unpack into a huge picture, so
    // the pixel count has its own limit.
    PngDecodeResult png = PngCodec::Decode(result.bytes(), maxIconPixels);
    if (!png.ok) {
        Log::Error(which + " is not a usable picture: " + png.error);
        return;
    }
    // Another manager may have read a newer catalogue meanwhile; an icon only
    // lands on the entry it was fetched for.
    auto& games = GamesInfo::Instance().gamesData;
    // The size is tested first, as a newer catalogue may be shorter and the index would then run
    // past its end.
    if (index >= static_cast<int>(games.size()) || games[index].appName != name) {
        Log::Info(which + " dropped: the catalogue changed while it downloaded");
        return;
    }
    games[index].appIcon = Sprite::FromBitmap("promo-icon-" + std::to_string(index), std::move(png.pixels));
}

void CrossPromotionManager::CancelRequests() {
    // Ids belong to the client that issued them; a replaced client took its requests with it.
    if (client_ && client_ == &WebClient::Instance()) {
        if (catalogueRequest_ != kNoWebRequest) client_->Cancel(catalogueRequest_);
        for (auto& [index, id] : iconRequests_) client_->Cancel(id);
    }
    // Forgotten even when the client was replaced, so OnDestroy after OnDisable finds nothing left
    // to cancel.
    catalogueRequest_ = kNoWebRequest;
    iconRequests_.clear();
}

void CrossPromotionManager::OnDisable() { CancelRequests(); }
void CrossPromotionManager::OnDestroy() { CancelRequests(); }
