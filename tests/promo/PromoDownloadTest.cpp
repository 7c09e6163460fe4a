// The promotion strip against a real HTTPS server on 127.0.0.1.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/io/Application.h"
#include "platform/io/Config.h"
#include "platform/io/PngCodec.h"
#include "platform/services/WebClient.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "promo/CrossPromotionManager.h"
#include "promo/GamesInfo.h"
#include "promo/IconAd.h"
#include "support/HostilePng.h"
#include "support/HttpsServer.h"
#include "scenes/promo/PromoStrip.h"
#include "support/EngineFixture.h"

namespace {
// Shared by all tests of a suite: SetUpTestSuite starts it, TearDownTestSuite deletes it, and null
// means it did not start. It sits at namespace scope so that the captureless url functions of the
// failure cases can read it.
HttpsServer* server = nullptr;

// The real client, remembering what was asked of it.
class RecordingWebClient : public WebClient {
public:
    // Addresses in the order they were asked for. Each is noted before the request is passed on,
    // so one that fails later still counts.
    std::vector<std::string> texts, icons;
    WebRequestId GetText(const std::string& url, WebCallback done, WebRequestOptions options) override {
        texts.push_back(url);
        return WebClient::GetText(url, std::move(done), options);
    }
    WebRequestId GetBytes(const std::string& url, WebCallback done, WebRequestOptions options) override {
        icons.push_back(url);
        return WebClient::GetBytes(url, std::move(done), options);
    }
};

// Every byte is 200, alpha included, so even a large picture encodes small. With `noisy` the bytes
// come from a fixed-seed generator: they hardly compress, yet are the same on every run.
std::vector<uint8_t> Png(int width, int height, bool noisy = false) {
    Pixels p;
    p.width = width;
    p.height = height;
    p.rgba.assign(static_cast<std::size_t>(width) * height * 4, 200);
    uint32_t x = 12345;
    if (noisy)
        for (auto& b : p.rgba) b = static_cast<uint8_t>((x = x * 1103515245 + 12345) >> 16);
    return PngCodec::Encode(p).bytes;
}

// The parts are joined without JSON escaping, so a name or link must hold no quote or backslash.
std::string Game(const std::string& name, const std::string& link) {
    return R"({"appVersion":"1.0","appName":")" + name + R"(","appLink":")" + link + R"("})";
}

// A game's place in the list becomes its index in gamesData and its icon's index. "unknown" checks
// that a foreign member does not get the catalogue refused, and adsData names one sequence only,
// so that the other must keep its default.
std::string Catalogue(const std::vector<std::string>& games) {
    std::string list;
    for (auto& g : games) list += (list.empty() ? "" : ",") + g;
    return R"({"gamesData":[)" + list + R"(],"adsData":{"rewardedAdSequence":"Other"},"unknown":7})";
}

// The manager asks for a game's picture under its encoded appName plus ".png", so the picture
// names here must match the names in the catalogues.
void WriteFiles(const HttpsServer& s) {
    s.Write("five.json", Catalogue({Game("Game0", "market://details?id=game.zero"), Game("Game1", "file:///etc/passwd"),
                                    Game("Game2", "https://games.example/2"), Game("Game3", "https://games.example/3"),
                                    Game("Game4", "https://games.example/4")}));
    // Each game but the last has its own reason to stay hidden; no Missing.png is written, which
    // gives the 404.
    s.Write("mixed.json",
            Catalogue({Game("Missing", "https://games.example/0"), Game("Huge", "https://games.example/1"),
                       Game("Text", "https://games.example/2"), Game("Noisy", "https://games.example/3"),
                       Game("Game4", ""), Game("Game5", "https://games.example/5")}));
    s.Write("broken.json",
            Catalogue({Game("Broken", "https://games.example/b"), Game("Game1", "https://games.example/1")}));
    s.Write("names.json",
            Catalogue({Game("Space Game/../x", "https://games.example/s"), Game("..", "https://g.example/")}));
    s.Write("not-json.json", std::string(R"({"gamesData": [)"));
    s.Write("wrong-type.json", std::string(R"({"gamesData": [{"appName": 5}]})"));
    s.Write("not-object.json", std::string(R"(["Game0"])"));
    // Forty arrays inside one object, all closed: the text is valid JSON, so only its depth can
    // get it refused.
    s.Write("too-deep.json", R"({"x":)" + std::string(40, '[') + std::string(40, ']') + "}");
    // Each width differs, so a test can tell the pictures apart: Game1.png is 8 + 1 = 9 wide and 6
    // high.
    for (int i = 0; i < 6; ++i) s.Write("Game" + std::to_string(i) + ".png", Png(8 + i, 6));
    s.Write("Huge.png", Png(1024, 1024));
    s.Write("Text.png", std::string("not a picture"));
    s.Write("Broken.png", HostilePng::ChunkPastTheEnd());
    // 128 x 128 x 4 = 65536 bytes of noise, which stay far above the 16384 bytes that the mixed
    // test allows for an icon.
    s.Write("Noisy.png", Png(128, 128, true));
    s.Write("Space%20Game%2F..%2Fx.png", Png(5, 5));
}
}  // namespace

class PromoTest : public EngineFixture {
protected:
    // A server that fails to start is deleted and the pointer cleared; SetUp then fails each test
    // with a message, where otherwise every request would fail for an unclear reason.
    static void SetUpTestSuite() {
        server = new HttpsServer;
        if (server->Start()) {
            WriteFiles(*server);
        } else {
            server->Stop();
            delete server;
            server = nullptr;
        }
    }
    static void TearDownTestSuite() {
        if (server) server->Stop();
        delete server;
        server = nullptr;
    }

    // The check comes before the base set-up because Install reads the server's CA file and
    // addresses. A fatal failure here also keeps the test body from running.
    void SetUp() override {
        ASSERT_NE(server, nullptr) << "the local HTTPS server did not start (python3 and openssl needed)";
        EngineFixture::SetUp();
    }
    // Ownership of the client goes to WebClient, so the plain pointer is taken before the move.
    // The extra CA file lets the client accept the local server's certificate, and the frame pump
    // gives the client its turn as frames run. Opened links are only recorded, with true returned
    // as if they had opened.
    void Install() override {
        auto client = std::make_unique<RecordingWebClient>();
        web = client.get();
        WebClient::SetInstance(std::move(client));
        WebClient::SetExtraCaFile(server->CaFile());
        Engine::Instance().AddFramePump([] { WebClient::PumpInstance(); });
        Application::SetLinkOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        UseCatalogue("/files/five.json");
    }

    // The icon address is a plain prefix that the picture's name is added to. Tests call this
    // before AddStrip, so that the manager starts with these addresses.
    void UseCatalogue(const std::string& path, const std::string& iconFolder = "/files/") {
        Config::Override("promo.catalogueUrl", server->Url(path));
        Config::Override("promo.iconUrl", server->Url(iconFolder));
    }

    // A strip as a menu holds it; `tune` adjusts its manager before it starts.
    GameObject* AddStrip(int icons = PromoStrip::kIcons,
                         const std::function<void(CrossPromotionManager&)>& tune = nullptr) {
        GameObject* root = GameObject::Create("Menu");
        GameObject* strip = PromoStrip::Add(root, {0, -700, 0}, icons);
        manager = strip->GetComponent<CrossPromotionManager>();
        if (tune) tune(*manager.get());
        return strip;
    }

    // Frames until the manager has started and nothing of it is in flight; the
    // server needs real time, so each frame also yields a little.
    bool RunDownloads() {
        // At least 4000 x 5 ms = 20 seconds of waiting, after which the caller's assertion fails
        // and the test does not hang.
        for (int i = 0; i < 4000; ++i) {
            Frames(1);
            CrossPromotionManager* m = manager.get();
            // Without started(), a manager that had not begun yet could pass for one that has
            // finished.
            if (m && m->started() && !m->busy()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }

    // Icons look at the catalogue when enabled, as when the menu opens again.
    static std::vector<IconAd*> Reopen(GameObject* strip) {
        strip->SetActive(false);
        strip->SetActive(true);
        return strip->GetComponentsInChildren<IconAd>();
    }

    // The four signs must agree: a hidden icon that still took taps, or a shown one that did not,
    // fails here.
    static void ExpectShown(IconAd* icon, bool shown) {
        SCOPED_TRACE("icon " + std::to_string(icon->iconIndex));
        EXPECT_EQ(icon->showing(), shown);
        EXPECT_EQ(icon->iconBtn->interactable, shown);
        EXPECT_EQ(icon->iconImage->enabled(), shown);
        EXPECT_EQ(icon->adIcon->activeSelf(), shown);
    }

    // Not owned: WebClient holds the client.
    RecordingWebClient* web = nullptr;
    // A Ref, so it turns false once the manager is destroyed, which the scene change test relies
    // on.
    Ref<CrossPromotionManager> manager;
    std::vector<std::string> opened;
};

TEST_F(PromoTest, FiveGamesGiveTwoIconRequestsAndOnlyTheFirstTwoShow) {
    GameObject* strip = AddStrip(5);
    ASSERT_TRUE(RunDownloads());
    // Enabled before anything arrived, the icons wait for the menu to open again.
    for (IconAd* icon : strip->GetComponentsInChildren<IconAd>()) ExpectShown(icon, false);

    EXPECT_EQ(web->texts, std::vector<std::string>{server->Url("/files/five.json")});
    EXPECT_EQ(web->icons, (std::vector<std::string>{server->Url("/files/Game0.png"), server->Url("/files/Game1.png")}));
    // The manager's two fields keep the last icon asked for, the second of two.
    EXPECT_EQ(manager->iconName, "Game1");
    EXPECT_EQ(manager->serverPath, server->Url("/files/Game1.png"));

    const GamesInfo& info = GamesInfo::Instance();
    ASSERT_EQ(info.gamesData.size(), 5u);
    EXPECT_EQ(info.gamesData[4].appLink, "https://games.example/4");
    EXPECT_EQ(info.adsData.rewardedAdSequence, "Other");
    // The catalogue does not give this one, so the default stands.
    EXPECT_EQ(info.adsData.bannerAdSequence, "Admob");
    ASSERT_TRUE(info.gamesData[0].appIcon && info.gamesData[1].appIcon);
    EXPECT_EQ(info.gamesData[1].appIcon->pixels().width, 9);
    EXPECT_EQ(info.gamesData[1].appIcon->pixels().height, 6);

    auto icons = Reopen(strip);
    ASSERT_EQ(icons.size(), 5u);
    // Icons 2 to 4 have good links but their pictures were never requested, so they stay hidden.
    for (IconAd* icon : icons) ExpectShown(icon, icon->iconIndex < 2);
    EXPECT_EQ(icons[0]->iconImage->sprite, info.gamesData[0].appIcon);

    // A store link opens; a link of another kind from the catalogue does not.
    icons[0]->iconBtn->Click();
    // Icon 1 shows although its link is a file: address; the link is refused at the tap, so
    // `opened` holds only the first one.
    icons[1]->iconBtn->Click();
    EXPECT_EQ(opened, std::vector<std::string>{"market://details?id=game.zero"});
    EXPECT_TRUE(Log::Contains("promo: icon 1 has a link that is not http, https or a store link"));
}

TEST_F(PromoTest, FailedIconsLeaveTheOthers) {
    UseCatalogue("/files/mixed.json");
    // maxLoads is raised so that all six games are tried. The byte limit of 16 << 10 = 16384 stops
    // Noisy during the download, while the flat Huge is small enough to arrive and is refused only
    // as a picture.
    GameObject* strip = AddStrip(6, [](CrossPromotionManager& m) {
        m.maxLoads = 6;
        m.maxIconBytes = 16 << 10;
    });
    ASSERT_TRUE(RunDownloads());
    // All six were asked for, so a failure does not end the loading of those after it.
    EXPECT_EQ(web->icons.size(), 6u);

    // 0 missing, 1 too many pixels, 2 not a PNG, 3 too many bytes, 4 no link, 5 fine.
    for (IconAd* icon : Reopen(strip)) ExpectShown(icon, icon->iconIndex == 5);
    EXPECT_TRUE(Log::Contains("promo: icon 0 download failed: HTTP status 404"));
    EXPECT_TRUE(Log::Contains("promo: icon 1 is not a usable picture"));
    EXPECT_TRUE(Log::Contains("promo: icon 2 is not a usable picture"));
    EXPECT_TRUE(Log::Contains("promo: icon 3 download failed: response larger than"));
    EXPECT_FALSE(GamesInfo::Instance().gamesData[1].appIcon);
    EXPECT_TRUE(GamesInfo::Instance().gamesData[4].appIcon);  // its picture came, but without a link it stays hidden
}

// A broken icon once froze the game at every start, writing warnings for ever.
TEST_F(PromoTest, BrokenIconStaysHiddenWithOneLogLine) {
    UseCatalogue("/files/broken.json");
    GameObject* strip = AddStrip();
    ASSERT_TRUE(RunDownloads());
    auto icons = Reopen(strip);
    ExpectShown(icons[0], false);
    ExpectShown(icons[1], true);
    // Gathered after Reopen, so a warning written again when the icon is enabled would be counted
    // too.
    std::vector<std::string> lines;
    for (const std::string& line : Log::Recent())
        if (line.find("promo: icon 0") != std::string::npos) lines.push_back(line);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("promo: icon 0 is not a usable picture"), std::string::npos) << lines[0];
}

// A slash in a name must not start a new path segment, nor a name of dots alone mean the parent
// folder: "Space Game/../x" becomes Space%20Game%2F..%2Fx, and ".." becomes %2E%2E.
TEST_F(PromoTest, NamesAreEncodedAsOnePathSegment) {
    UseCatalogue("/files/names.json");
    GameObject* strip = AddStrip();
    ASSERT_TRUE(RunDownloads());
    EXPECT_EQ(web->icons, (std::vector<std::string>{server->Url("/files/Space%20Game%2F..%2Fx.png"),
                                                    server->Url("/files/%2E%2E.png")}));
    // The server got the encoded segment as it is: it holds a file of exactly that name.
    auto icons = Reopen(strip);
    ExpectShown(icons[0], true);
    // Hidden because the server has no file of that name.
    ExpectShown(icons[1], false);
}

// One way for the catalogue to fail. `url` is a function because the cases are built before the
// server starts, so its address can be asked for only inside the test. `log` is the text that the
// log must contain.
struct CatalogueFailure {
    const char* name;
    std::string (*url)();
    bool trustTestCa;
    long totalTimeoutMs;
    const char* log;
};

// GoogleTest finds this by argument type and prints the case's name in place of the struct's raw
// bytes.
void PrintTo(const CatalogueFailure& c, std::ostream* os) { *os << c.name; }

class PromoCatalogueFailure : public PromoTest, public ::testing::WithParamInterface<CatalogueFailure> {};

TEST_P(PromoCatalogueFailure, LogsAndKeepsEveryIconHidden) {
    const CatalogueFailure& c = GetParam();
    Config::Override("promo.catalogueUrl", c.url());
    // Takes back the trust that Install gave, before the strip makes its first request.
    if (!c.trustTestCa) WebClient::SetExtraCaFile("");
    GameObject* strip =
        AddStrip(PromoStrip::kIcons, [&](CrossPromotionManager& m) { m.totalTimeoutMs = c.totalTimeoutMs; });
    ASSERT_TRUE(RunDownloads());

    // One request only: a failed catalogue is not asked for again, and no icon is requested
    // without it.
    EXPECT_EQ(web->texts.size(), 1u);
    EXPECT_TRUE(web->icons.empty());
    // A refused catalogue leaves no games behind, not even in part.
    EXPECT_TRUE(GamesInfo::Instance().gamesData.empty());
    EXPECT_TRUE(Log::Contains(c.log)) << "log lacks: " << c.log;
    for (IconAd* icon : Reopen(strip)) ExpectShown(icon, false);
}

// Stalled has a limit of 1 second, well inside the 20 that RunDownloads waits at least. Oversized
// sends 400000 bytes against a limit of 262144. The last function turns each name into part of the
// test's name, so names must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, PromoCatalogueFailure,
    ::testing::Values(CatalogueFailure{"NoServer",
                                       [] { return "https://127.0.0.1:" + std::to_string(FreePort()) + "/games.json"; },
                                       true, 20'000, "promo: catalogue download failed"},
                      CatalogueFailure{"UntrustedCertificate", [] { return server->Url("/files/five.json"); }, false,
                                       20'000, "promo: catalogue download failed"},
                      CatalogueFailure{"RedirectToHttp", [] { return server->Url("/redirect-http"); }, true, 20'000,
                                       "promo: catalogue download failed"},
                      CatalogueFailure{"Stalled", [] { return server->Url("/stall"); }, true, 1'000,
                                       "promo: catalogue download failed"},
                      CatalogueFailure{"Oversized", [] { return server->Url("/big-unannounced?bytes=400000"); }, true,
                                       20'000, "promo: catalogue download failed: response larger than 262144 bytes"},
                      CatalogueFailure{"NotFound", [] { return server->Url("/files/none.json"); }, true, 20'000,
                                       "promo: catalogue download failed: HTTP status 404"},
                      CatalogueFailure{"NotJson", [] { return server->Url("/files/not-json.json"); }, true, 20'000,
                                       "promo: catalogue refused: not valid JSON"},
                      CatalogueFailure{"WrongType", [] { return server->Url("/files/wrong-type.json"); }, true, 20'000,
                                       "promo: catalogue refused: gamesData[0].appName is not a text"},
                      CatalogueFailure{"NotAnObject", [] { return server->Url("/files/not-object.json"); }, true,
                                       20'000, "promo: catalogue refused: not a JSON object"},
                      CatalogueFailure{"TooDeep", [] { return server->Url("/files/too-deep.json"); }, true, 20'000,
                                       "promo: catalogue refused: nested deeper than"}),
    [](const ::testing::TestParamInfo<CatalogueFailure>& info) { return std::string(info.param.name); });

// A scene change while requests are in flight: the requests go with the manager.
TEST_F(PromoTest, LeavingTheSceneMidDownloadDropsTheRequests) {
    for (bool stallIcons : {false, true}) {
        SCOPED_TRACE(stallIcons ? "icons in flight" : "catalogue in flight");
        // The question mark turns the picture's name into a query, as in /stall?Game0.png, so
        // every icon request reaches the stalling address while the catalogue itself arrives.
        if (stallIcons) UseCatalogue("/files/five.json", "/stall?");
        else UseCatalogue("/stall");
        AddStrip();
        // Waits until the requests of this round have been made: the two icons, or the catalogue.
        for (int i = 0; i < 4000 && (stallIcons ? web->icons.size() < 2 : web->texts.empty()); ++i) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ASSERT_TRUE(manager && manager->busy());
        Engine::Instance().DestroySceneObjects();
        Frames(3);
        EXPECT_FALSE(manager);
        // Nothing pending shows that the stalled requests were dropped with the manager, not left
        // to run into their time limit.
        EXPECT_EQ(WebClient::Instance().pending(), 0u);
        // The next round waits on these counts, so they start from zero.
        web->texts.clear();
        web->icons.clear();
    }
}
