#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/services/WebClient.h"

// Downloads the catalogue when it starts, then the icons of its first
// `maxLoads` games, into GamesInfo. Failures go to the log; icons stay hidden.
class CrossPromotionManager : public Behaviour {
public:
    int maxLoads = 2;
    std::string iconName;    // appName of the icon requested last
    std::string serverPath;  // address of the icon requested last

    // What the network may cost us: a catalogue is a few kilobytes and an icon a
    // small square, so anything far larger is refused rather than decoded.
    long connectTimeoutMs = 10'000;
    long totalTimeoutMs = 20'000;
    std::size_t maxCatalogueBytes = 256u << 10;
    std::size_t maxIconBytes = 512u << 10;
    std::int64_t maxIconPixels = 512 * 512;

    CrossPromotionManager() = default;
    // A copy takes the settings, never the requests in flight.
    CrossPromotionManager(const CrossPromotionManager& other);

    void Start() override;
    // A manager that goes away mid-download drops its requests, so no reply
    // ever reaches a destroyed object.
    void OnDisable() override;
    void OnDestroy() override;

    // True while any of its requests is under way.
    bool busy() const { return catalogueRequest_ != kNoWebRequest || !iconRequests_.empty(); }

private:
    WebRequestOptions Options(std::size_t cap) const;
    void CatalogueArrived(const WebResult& result);
    void DownloadIcon(int index);
    void IconArrived(int index, const std::string& name, const WebResult& result);
    void CancelRequests();

    std::string iconFolder_;
    WebClient* client_ = nullptr;  // the client the requests went to
    WebRequestId catalogueRequest_ = kNoWebRequest;
    std::map<int, WebRequestId> iconRequests_;
};
