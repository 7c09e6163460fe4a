/*
 * Drives a WebClient against a local HTTPS server that is started once for the suite and stopped
 * after it. Requests answer through callbacks that run inside Pump, so the cases start a request,
 * pump with short sleeps and then look at the stored result. SetUp resets the engine and then
 * names the server's CA file, and TearDown resets the engine again. A table runs one fetch over
 * refused addresses, certificates, limits and statuses; the other cases cover cancelling, requests
 * made from inside a callback, and destroying the client.
 */
#include "platform/core/Engine.h"
#include "platform/services/WebClient.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

#include "platform/core/Log.h"
#include "support/HttpsServer.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {
// One local server for the suite, with the two files the cases fetch.
struct LocalServer : HttpsServer {
    bool Start() {
        if (!HttpsServer::Start()) return false;
        Write("hello.txt", std::string("Hello, dress-up!\n"));
        std::string blob;
        // The cast keeps the low eight bits: byte 37 is 259, stored as 3. As 7 is odd, every byte
        // value turns up, zero and those above 127 included, so treating the body as text would
        // show.
        for (int i = 0; i < 3000; ++i) blob.push_back(char(i * 7));
        Write("blob.bin", blob);
        return true;
    }
};

// Null when the server did not start, which SetUp turns into a failure of the test.
LocalServer* server = nullptr;

// Pumps until the callback has run, at most about 20 s of real time.
std::optional<WebResult> RunRequest(WebClient& client, auto request) {
    std::optional<WebResult> result;
    request([&](const WebResult& r) { result = r; });
    for (int i = 0; i < 4000 && !result; ++i) {
        client.Pump();
        if (!result) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Still empty if no callback came, so callers assert on the optional before they read it.
    return result;
}

// Pumps for `ms` of real time: long enough for a request that was not cancelled to time out.
void PumpFor(WebClient& client, int ms) {
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < until) {
        client.Pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

WebRequestOptions Options(long totalMs, std::size_t cap = 0) {
    WebRequestOptions o;
    o.totalTimeoutMs = totalMs;
    o.maxBytes = cap;
    return o;
}

// A stalled request that would call back with a time-out after this long unless cancelled.
constexpr long kStallTimeoutMs = 300;
}  // namespace

class WebClientTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        server = new LocalServer;
        if (!server->Start()) {
            // Stop runs after a failed Start too, to take down whatever part of the server had
            // come up.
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
    void SetUp() override {
        ASSERT_NE(server, nullptr) << "the local HTTPS server did not start (python3 and openssl needed)";
        Log::SetQuiet(true);
        Engine::Reset();
        // Set after the reset so that the reset cannot undo it, and for each test because a
        // refusal case replaces it.
        WebClient::SetExtraCaFile((server->dir / "ca.pem").string());
    }
    void TearDown() override {
        Engine::Reset();
        Log::SetQuiet(false);
    }

    std::optional<WebResult> GetText(const std::string& url, WebRequestOptions options = {}) {
        // Holding `url` and `options` by reference works because RunRequest calls this lambda
        // before it returns.
        return RunRequest(client, [&](WebCallback cb) { client.GetText(url, std::move(cb), options); });
    }

    // New for each test and destroyed after TearDown, so it is still alive during the last
    // Engine::Reset.
    WebClient client;
};

TEST_F(WebClientTest, GetsTextAndBytes) {
    auto text = GetText(server->Url("/files/hello.txt"));
    ASSERT_TRUE(text);
    EXPECT_TRUE(text->ok) << text->error;
    EXPECT_EQ(text->status, 200);
    EXPECT_EQ(text->body, "Hello, dress-up!\n");
    EXPECT_TRUE(text->error.empty());

    auto bytes =
        RunRequest(client, [&](WebCallback cb) { client.GetBytes(server->Url("/files/blob.bin"), std::move(cb)); });
    ASSERT_TRUE(bytes);
    ASSERT_TRUE(bytes->ok) << bytes->error;
    ASSERT_EQ(bytes->bytes().size(), 3000u);
    EXPECT_EQ(bytes->bytes()[0], 0);
    // 2999 * 7 is 20993, one more than 82 * 256, so the last byte is 1.
    EXPECT_EQ(bytes->bytes()[2999], uint8_t(2999 * 7));
}

TEST_F(WebClientTest, FollowsHttpsRedirects) {
    auto r = GetText(server->Url("/redirect-https"));
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->ok) << r->error;
    EXPECT_EQ(r->body, "Hello, dress-up!\n");
}

// A fetch that must fail, and how. The address is a function because the rows are built when the
// tests are registered, before the server exists and its port is known.
struct Refusal {
    const char* name;
    std::string (*url)();
    WebRequestOptions options;
    bool trustTestCa;
    WebError kind;
    // The status of the response that was refused, or 0 where the request failed without one: the
    // redirect to plain HTTP keeps its 302, a body over the cap its 200.
    long status;
};

// googletest finds this by argument-dependent lookup and prints the name instead of the row's raw
// bytes.
void PrintTo(const Refusal& r, std::ostream* os) { *os << r.name; }

class WebClientRefusal : public WebClientTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(WebClientRefusal, FailsWithAnError) {
    const Refusal& c = GetParam();
    // Undoes what SetUp set, for this case only; the next SetUp names the file again.
    if (!c.trustTestCa) WebClient::SetExtraCaFile("");
    auto r = GetText(c.url(), c.options);
    ASSERT_TRUE(r) << "no completion";
    EXPECT_FALSE(r->ok);
    EXPECT_EQ(r->kind, c.kind) << r->error;
    EXPECT_EQ(r->status, c.status);
    EXPECT_FALSE(r->error.empty());
    // An error status may come with a page from the server, so only the other kinds must leave the
    // body empty.
    if (c.kind != WebError::HttpStatus) {
        EXPECT_TRUE(r->body.empty());
    }
}

// The two TooLarge rows ask for 200000 bytes against a cap of 100000, once with the size announced
// and once without, so the cap must hold while the body arrives as well as up front. WrongHostName
// reaches the same port under another name, with the CA in place, so only the name can fail. The
// row names become test names and must stay unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Cases, WebClientRefusal,
    ::testing::Values(
        Refusal{"NotFound", [] { return server->Url("/files/none.txt"); }, {}, true, WebError::HttpStatus, 404},
        Refusal{"UntrustedCertificate", [] { return server->Url("/files/hello.txt"); }, {}, false, WebError::Tls, 0},
        Refusal{"WrongHostName",
                [] { return "https://localhost:" + std::to_string(server->port) + "/files/hello.txt"; },
                {},
                true,
                WebError::Tls,
                0},
        Refusal{"RedirectToHttp", [] { return server->Url("/redirect-http"); }, {}, true, WebError::NotAllowed, 302},
        Refusal{"Stalled", [] { return server->Url("/stall"); }, Options(1000), true, WebError::Timeout, 0},
        Refusal{"AnnouncedTooLarge", [] { return server->Url("/big?bytes=200000"); }, Options(30000, 100000), true,
                WebError::TooLarge, 200},
        Refusal{"UnannouncedTooLarge", [] { return server->Url("/big-unannounced?bytes=200000"); },
                Options(30000, 100000), true, WebError::TooLarge, 200},
        Refusal{"PlainHttp",
                [] { return "http://127.0.0.1:" + std::to_string(server->port) + "/files/hello.txt"; },
                {},
                true,
                WebError::NotAllowed,
                0},
        Refusal{"HeaderInjection",
                [] { return server->Url("/files/hello.txt\r\nX-Evil: 1"); },
                {},
                true,
                WebError::NotAllowed,
                0},
        Refusal{"ConnectionRefused",
                [] { return "https://127.0.0.1:" + std::to_string(FreePort()) + "/files/hello.txt"; },
                {},
                true,
                WebError::Network,
                0}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

// Exactly at the cap, 100000 of 100000 bytes, so the limit is inclusive.
TEST_F(WebClientTest, BodyWithinTheCapIsKept) {
    auto r = GetText(server->Url("/big-unannounced?bytes=100000"), Options(30000, 100000));
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->ok) << r->error;
    EXPECT_EQ(r->body.size(), 100000u);
}

// A refused address could be answered at once, which makes it the strictest check that GetText
// only queues the answer: none on return, one from the first Pump, no repeat from the second.
TEST_F(WebClientTest, CompletionComesFromPumpNeverFromTheCall) {
    int calls = 0;
    client.GetText("http://127.0.0.1/", [&](const WebResult&) { ++calls; });
    EXPECT_EQ(calls, 0);
    client.Pump();
    EXPECT_EQ(calls, 1);
    client.Pump();
    EXPECT_EQ(calls, 1);
}

TEST_F(WebClientTest, CancelledRequestsNeverCallBack) {
    int calls = 0;
    WebRequestId stalled = client.GetText(
        server->Url("/stall"), [&](const WebResult&) { ++calls; }, Options(kStallTimeoutMs));
    WebRequestId refused = client.GetText("ftp://127.0.0.1/", [&](const WebResult&) { ++calls; });
    client.Pump();  // the stalled one is under way, the refused one was queued for this Pump
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(client.Cancel(stalled));
    // False the second time, as the request is already gone. The refused one has called back, so
    // it has nothing left to cancel either.
    EXPECT_FALSE(client.Cancel(stalled));
    EXPECT_FALSE(client.Cancel(refused));

    client.GetText(
        server->Url("/stall"), [&](const WebResult&) { ++calls; }, Options(kStallTimeoutMs));
    client.GetText("http://x/", [&](const WebResult&) { ++calls; });
    // Must drop both kinds: the stalled request, and the refusal whose answer is waiting for the
    // next Pump. That is why the count stays at 1.
    client.CancelAll();
    PumpFor(client, 3 * kStallTimeoutMs);  // past the time-outs the cancelled requests would have met
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(client.pending(), 0u);
}

TEST_F(WebClientTest, CallbackMayStartAndCancelRequests) {
    std::optional<WebResult> second;
    WebRequestId other = 0;
    bool otherCalled = false;
    // The first answer (a refusal) comes on the first Pump, long before `other` would time out.
    auto first = RunRequest(client, [&](WebCallback cb) {
        // `cb` is copied because it is a parameter of the outer lambda, which has returned by the
        // time this callback runs.
        client.GetText("ftp://127.0.0.1/", [&, cb](const WebResult& r) {
            EXPECT_TRUE(client.Cancel(other));
            client.GetText(server->Url("/files/hello.txt"), [&](const WebResult& s) { second = s; });
            cb(r);
        });
        // Assigned in time for the callback above to cancel it, since callbacks run only from
        // Pump.
        other = client.GetText(
            server->Url("/stall"), [&](const WebResult&) { otherCalled = true; }, Options(kStallTimeoutMs));
    });
    ASSERT_TRUE(first);
    // The second request began inside the first one's callback, where RunRequest stopped pumping,
    // so it needs its own loop.
    for (int i = 0; i < 4000 && !second; ++i) {
        client.Pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(second);
    EXPECT_TRUE(second->ok) << second->error;
    PumpFor(client, 3 * kStallTimeoutMs);
    EXPECT_FALSE(otherCalled);
}

TEST_F(WebClientTest, DestroyingTheClientDropsRequestsInFlight) {
    int calls = 0;
    {
        WebClient temporary;
        temporary.GetText(server->Url("/stall"), [&](const WebResult&) { ++calls; });
        temporary.GetText(server->Url("/files/hello.txt"), [&](const WebResult&) { ++calls; });
        // Gives both requests a chance to get under way; leaving the scope then destroys the
        // client, and neither callback may run.
        temporary.Pump();
    }
    EXPECT_EQ(calls, 0);
}
