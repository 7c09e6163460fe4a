#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>

// HTTPS GET, pumped once a frame on the main thread: through one libcurl multi
// handle on the desktop, the browser's fetch on the web. Completions are
// delivered from Pump(), never from inside Get*.
// No threads: everything here runs on the caller's thread.

using WebRequestId = std::uint64_t;
inline constexpr WebRequestId kNoWebRequest = 0;

enum class WebError {
    None,
    NotAllowed,  // not an https address, or a redirect to something else
    Network,     // resolve, connect, reset, too many redirects
    Tls,         // certificate or handshake
    Timeout,
    TooLarge,    // body over the request's cap
    HttpStatus,  // a response, but not 2xx
};

struct WebResult {
    bool ok = false;
    long status = 0;    // HTTP status; 0 when no response arrived
    std::string body;   // text, or raw bytes for GetBytes
    std::string error;  // one line, empty when ok; never carries the address
    WebError kind = WebError::None;

    std::span<const std::uint8_t> bytes() const {
        return {reinterpret_cast<const std::uint8_t*>(body.data()), body.size()};
    }
};

struct WebRequestOptions {
    long connectTimeoutMs = 10'000;
    long totalTimeoutMs = 30'000;
    std::size_t maxBytes = 0;  // 0: the default cap of the kind of request
    int maxRedirects = 3;
};

using WebCallback = std::function<void(const WebResult&)>;

class WebClient {
public:
    static constexpr std::size_t kDefaultTextCap = 1u << 20;   // catalogue text
    static constexpr std::size_t kDefaultBytesCap = 8u << 20;  // icon pictures

    // The client the game uses; created on first use.
    static WebClient& Instance();
    // Replaces it (nullptr: a fresh default). Requests of the old one are dropped.
    static void SetInstance(std::unique_ptr<WebClient> client);
    // Pumps the current client; safe even if a completion swaps the client.
    static void PumpInstance();

    // Extra CA bundle for every request made after this (self-hosted catalogue,
    // tests). It replaces libcurl's default bundle file; empty: back to the default.
    static void SetExtraCaFile(const std::string& path);
    static const std::string& ExtraCaFile();

    WebClient();
    virtual ~WebClient();
    WebClient(const WebClient&) = delete;
    WebClient& operator=(const WebClient&) = delete;

    // The callback runs once, from a later Pump(), unless the request is cancelled.
    virtual WebRequestId GetText(const std::string& url, WebCallback done, WebRequestOptions options = {});
    virtual WebRequestId GetBytes(const std::string& url, WebCallback done, WebRequestOptions options = {});
    // Drops the request; its callback never runs. False if it is unknown or finished.
    virtual bool Cancel(WebRequestId id);
    virtual void CancelAll();
    // Advances the transfers and delivers the completions of this frame.
    virtual void Pump();

    std::size_t pending() const { return active_.size() + ready_.size() + delivering_.size(); }

private:
    struct Transfer;
    struct Finished {
        WebRequestId id;
        WebCallback done;
        WebResult result;
    };

    WebRequestId Start(const std::string& url, WebCallback done, WebRequestOptions options, std::size_t defaultCap);
    void Fail(WebRequestId id, WebCallback done, WebError kind, std::string error);
    static bool Drop(std::deque<Finished>& queue, WebRequestId id);

    // The transport's part, one per backend: start an allowed request (into active_
    // or, failing, Fail), stop and forget active ones (false: not active), and move
    // finished transfers into ready_.
    void Launch(WebRequestId id, const std::string& url, WebCallback done, const WebRequestOptions& options,
                std::size_t maxBytes);
    bool Abandon(WebRequestId id);
    void AbandonAll();
    void Collect();

    void* multi_ = nullptr;  // CURLM* on the desktop; kept opaque so callers need no curl header
    bool multiFailed_ = false;
    std::map<WebRequestId, std::unique_ptr<Transfer>> active_;
    std::deque<Finished> ready_;       // delivered by the next Pump
    std::deque<Finished> delivering_;  // being delivered by this Pump
    bool pumping_ = false;
};
