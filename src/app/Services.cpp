/*
 * Connects the game to its services at start-up and takes pictures of it on request.
 * InstallServices registers the keeper of submitted looks and the per-frame pump, then installs
 * one of two advert providers. SaveScreenshot borrows the engine for one extra render into an
 * offscreen canvas, which the caller owns and passes back each time so it can be used again.
 */
#include "app/Services.h"

#include "lookbook/Lookbook.h"
#include "platform/core/Engine.h"
#include "platform/core/Screen.h"
#include "platform/draw/Canvas.h"
#include "platform/draw/OffscreenCanvas.h"
#include "platform/io/Application.h"
#include "platform/io/AtomicFile.h"
#include "platform/io/PngCodec.h"
#include "platform/services/Adverts.h"
#include "platform/services/DesktopAdverts.h"
#include "platform/services/ScriptedAdverts.h"
#include "platform/services/WebClient.h"
#include "platform/ui/Overlay.h"
#include "state/SubmittedLook.h"

AdsHook InstallServices(bool scriptedAds, std::unique_ptr<Overlay>& overlay) {
    SubmittedLooks::SetKeeper([](SubmittedLook&& look) { Lookbook::Instance().Add(std::move(look)); });
    Engine::Instance().AddFramePump([] {
        WebClient::PumpInstance();
        Adverts::Pump();
        Application::ReapLinkOpeners();
    });
    if (!scriptedAds) {
        auto desktop = std::make_unique<DesktopAdverts>();
        // The panel and the adverts point at each other, so both must exist before they are
        // joined. The caller ends up owning the panel, and Adverts is handed the provider.
        overlay = std::make_unique<Overlay>(desktop.get());
        desktop->SetPanel(overlay.get());
        Adverts::SetInstance(std::move(desktop));
        return nullptr;
    }
    auto scripted = std::make_unique<ScriptedAdverts>();
    // The raw pointer is taken before ownership moves to Adverts. The returned hook keeps using
    // it, so it's only valid while that provider lives.
    ScriptedAdverts* ads = scripted.get();
    Adverts::SetInstance(std::move(scripted));
    return [ads](const std::vector<std::string>& args, std::string* error) {
        if (args.size() == 2 && args[0] == "ready" && (args[1] == "yes" || args[1] == "no")) {
            ads->SetReady(args[1] == "yes");
            return true;
        }
        if (args.size() == 2 && args[0] == "next" && (args[1] == "complete" || args[1] == "close")) {
            ads->SetNextOutcome(args[1] == "complete" ? AdvertOutcome::Complete : AdvertOutcome::Close);
            return true;
        }
        *error = "usage: ads ready yes|no | ads next complete|close";
        return false;
    };
}

bool SaveScreenshot(std::unique_ptr<Canvas>& offscreen, const std::string& path, std::string* error) {
    // The kept canvas is the screen's size: a screen of another size gets a new one.
    static ScreenShape madeFor;
    // A canvas that failed to be created stays null, so the next call tries again even if the
    // screen hasn't changed.
    if (offscreen && !(madeFor == Screen::Shape())) offscreen.reset();
    if (!offscreen) offscreen = CreateOffscreenCanvas();
    madeFor = Screen::Shape();
    if (!offscreen) {
        *error = "no offscreen renderer";
        return false;
    }
    Engine& engine = Engine::Instance();
    Canvas* previous = engine.canvas();
    engine.SetCanvas(offscreen.get());
    engine.Render();
    // The engine gets its own canvas back before the pixels are read and before anything below can
    // fail, so no early return leaves it drawing offscreen.
    engine.SetCanvas(previous);
    Bitmap frame = offscreen->ReadPixels();
    auto png = PngCodec::Encode({frame.width, frame.height, frame.rgba});
    if (!png.ok) {
        *error = png.error;
        return false;
    }
    // Written aside and renamed, so a full disk never leaves half a picture.
    auto written = AtomicFile::Write(path, std::string(png.bytes.begin(), png.bytes.end()));
    if (!written.ok) {
        *error = written.error;
        return false;
    }
    return true;
}
