// The preview, the photo of the finished look, its gallery copy and sharing.
#include <ctime>

#include "contest/ContestModeController.h"
#include "effects/ModelIdle.h"
#include "effects/PhotoCard.h"
#include "platform/core/Log.h"
#include "platform/core/Tweens.h"
#include "platform/io/PngCodec.h"
#include "platform/io/Texts.h"
#include "platform/services/Gallery.h"
#include "platform/services/ShareSheet.h"
#include "platform/ui/Image.h"
#include "platform/ui/Overlay.h"
#include "platform/ui/SceneHelpers.h"

namespace {
std::string LocalStamp(std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &local);
    return stamp;
}
}  // namespace

void ContestModeController::Indian_Game_Preview() {
    SetStylingView(false);
    if (readyCount >= kReadyThreshold) Show(uIElements.previewPanel, true);
    else Show(uIElements.notReadyPanel, true);
    MovePlayer(kPreviewPosition, 1.0f);
    KeepProgress();
}

void ContestModeController::Indian_Game_Restyle() {
    SetStylingView(true);
    Show(uIElements.previewPanel, false);
    MovePlayer(kFullView, 1.0f);
    KeepProgress();
}

void ContestModeController::Indian_Game_TakeScreenShot() {
    if (Image* shot = uIElements.screenShotImg.get())
        if (GameObject* parent = shot->gameObject()->parent()) parent->transform.localScale = {1, 1, 1};
    Show(uIElements.previewPanel, false);
    StartCoroutine(TakeScreenShotNow());
}

Bitmap ContestModeController::PhotoCardNow() const {
    PhotoCardFacts facts;
    facts.title = config_->title;
    facts.date = LocalStamp(std::time(nullptr));
    // The model as she is drawn at rest: every layer she shows, back to front.
    if (GameObject* player = uIElements.PlayerCharacter.get()) {
        ModelIdle::ShowRestOf(*player);
        for (Image* layer : player->GetComponentsInChildren<Image>())
            if (layer->sprite) facts.layers.push_back(layer->sprite);
    }
    return PhotoCard::Make(facts);
}

Routine ContestModeController::TakeScreenShotNow() {
    co_await WaitForEndOfFrame();
    Bitmap frame = PhotoCardNow();
    if (frame.empty()) {
        Log::Warning("the photo could not be taken: no picture of the look");
        co_return;
    }
    // Through PNG and back, so the photo is exactly what the gallery will hold.
    PngEncodeResult png = PngCodec::Encode(frame);
    if (png.ok) {
        PngDecodeResult decoded = PngCodec::Decode(png.bytes);
        if (decoded.ok) frame = std::move(decoded.pixels);
    }
    ReleasePhoto();  // a second photo lets the first one go
    SpritePtr photo = Sprite::FromBitmap("ScreenShot", std::move(frame));
    if (Image* shot = uIElements.screenShotImg.get()) {
        shot->sprite = photo;
        Show(uIElements.SS_Panel, true);
    }
    _Taxture = photo;
}

void ContestModeController::ReleasePhoto() {
    if (!_Taxture) return;
    if (Image* shot = uIElements.screenShotImg.get(); shot && shot->sprite == _Taxture) shot->sprite = nullptr;
    _Taxture.reset();
}

std::string ContestModeController::ScreenShotFileName(std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d_%H-%M-%S", &local);
    return std::string("ScreenShot_") + stamp + ".png";
}

void ContestModeController::DownloadImage() {
    if (!_Taxture) {
        Log::Warning("DownloadImage: there is no photo to save");
        return;
    }
    GallerySaveResult saved =
        Gallery::Instance().SavePixels(_Taxture->pixels(), kAlbum, ScreenShotFileName(std::time(nullptr)));
    if (!saved.ok) Log::Warning("the photo was not saved: " + saved.error);
    Overlay::Notice(!saved.ok              ? Texts::Get(kNotSavedNotice)
                    : saved.notice.empty() ? Texts::Get(kSavedNotice)
                                           : saved.notice);
    Invoke("PictureSaved", 0.8f);
}

void ContestModeController::PictureSaved() {
    // The photo view closes once, by its Close or by the first save's follow-up;
    // a later follow-up would reopen the preview over whatever the player did next.
    CancelInvoke("PictureSaved");
    if (GameObject* view = uIElements.SS_Panel.get(); view && !view->activeSelf()) return;
    Show(uIElements.SS_Panel, false);
    Show(uIElements.previewPanel, true);
    ReleasePhoto();
}

void ContestModeController::Indian_Game_Share() {
    // The photo goes with the message where the system takes it; before one is taken, the card of the look now.
    Bitmap now = _Taxture ? Bitmap() : PhotoCardNow();
    const Pixels& picture = _Taxture ? _Taxture->pixels() : now;
    PngEncodeResult png = picture.empty() ? PngEncodeResult{} : PngCodec::Encode(picture);
    if (!png.ok) {
        ShareSheet::Instance().Share(Texts::Get(kShareSubject), Texts::Get(kShareText));
        return;
    }
    ShareSheet::Instance().Share(Texts::Get(kShareSubject), Texts::Get(kShareText),
                                 {png.bytes, kAlbum, ScreenShotFileName(std::time(nullptr))});
}
