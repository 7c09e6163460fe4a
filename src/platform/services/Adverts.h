#pragma once
#include <functional>
#include <memory>

// The advertising service. Every outcome reaches the game on the main thread,
// from Pump(), never from inside the call that asked for it.
class IAdverts {
public:
    using VideoDone = std::function<void(bool watchedToEnd)>;

    virtual ~IAdverts() = default;
    virtual void Initialize() = 0;
    virtual void ShowBanner() = 0;  // at the top of the screen
    virtual void HideBanner() = 0;
    virtual void ShowInterstitial() = 0;
    virtual bool IsRewardedVideoReady() = 0;
    // `done` runs exactly once, from a later Pump(); with false when no video could be shown.
    virtual void ShowRewardedVideo(VideoDone done) = 0;
    // Once a frame, on the main thread.
    virtual void Pump() = 0;
};

// The on-screen part of the desktop adverts, drawn by the UI layer.
class IAdvertPanel {
public:
    virtual ~IAdvertPanel() = default;
    // Called when an advert starts and whenever the whole seconds left change.
    // rewarded: a video that pays when watched to its end, not an interstitial.
    virtual void Show(int secondsLeft, bool rewarded) = 0;
    virtual void Hide() = 0;
};

namespace Adverts {
// The active service; a desktop one without a panel until something else is set.
IAdverts& Instance();
// nullptr restores the default. Outcomes pending in the old service are dropped.
void SetInstance(std::unique_ptr<IAdverts> adverts);
// Pumps the active service; safe even if a callback swaps the service.
void Pump();
}  // namespace Adverts
