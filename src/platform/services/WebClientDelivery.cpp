// What every transport of the web client shares: the instance, the https-only
// rule, the request ids and the delivery of completions from Pump().
#include "platform/services/WebClient.h"

#include <algorithm>
#include <cctype>

#include "platform/core/EngineLocal.h"

namespace {
// The client the program installed at start, and the test CA it trusts, in the engine's context.
struct Installed {
    std::shared_ptr<WebClient> client;
    std::string extraCaFile;
};
const EngineLocal<Installed> installed;

bool StartsWithHttps(const std::string& url) {
    static constexpr char kScheme[] = "https://";
    if (url.size() <= sizeof(kScheme) - 1) return false;
    for (std::size_t i = 0; i < sizeof(kScheme) - 1; ++i)
        if (std::tolower(static_cast<unsigned char>(url[i])) != kScheme[i]) return false;
    return true;
}

// Control characters could smuggle extra header lines or hide part of the address.
bool HasControlCharacters(const std::string& url) {
    return std::any_of(url.begin(), url.end(), [](char c) {
        auto u = static_cast<unsigned char>(c);
        return u < 0x20 || u == 0x7f;
    });
}
}  // namespace

WebClient& WebClient::Instance() {
    std::shared_ptr<WebClient>& current = installed->client;
    if (!current) current = std::make_shared<WebClient>();
    return *current;
}

void WebClient::SetInstance(std::unique_ptr<WebClient> client) {
    installed->client = client ? std::shared_ptr<WebClient>(std::move(client)) : std::make_shared<WebClient>();
}

void WebClient::PumpInstance() {
    std::shared_ptr<WebClient> keep = installed->client;  // a completion may replace the instance
    if (keep) keep->Pump();
}

void WebClient::SetExtraCaFile(const std::string& path) { installed->extraCaFile = path; }
const std::string& WebClient::ExtraCaFile() { return installed->extraCaFile; }

WebRequestId WebClient::GetText(const std::string& url, WebCallback done, WebRequestOptions options) {
    return Start(url, std::move(done), options, kDefaultTextCap);
}

WebRequestId WebClient::GetBytes(const std::string& url, WebCallback done, WebRequestOptions options) {
    return Start(url, std::move(done), options, kDefaultBytesCap);
}

void WebClient::Fail(WebRequestId id, WebCallback done, WebError kind, std::string error) {
    WebResult result;
    result.kind = kind;
    result.error = std::move(error);
    ready_.push_back({id, std::move(done), std::move(result)});
}

WebRequestId WebClient::Start(const std::string& url, WebCallback done, WebRequestOptions options,
                              std::size_t defaultCap) {
    // Unique across clients: the browser's arrivals are matched by id alone.
    static WebRequestId nextId = 1;
    const WebRequestId id = nextId++;
    if (!StartsWithHttps(url) || HasControlCharacters(url)) {
        Fail(id, std::move(done), WebError::NotAllowed, "only https addresses are allowed");
        return id;
    }
    Launch(id, url, std::move(done), options, options.maxBytes ? options.maxBytes : defaultCap);
    return id;
}

bool WebClient::Drop(std::deque<Finished>& queue, WebRequestId id) {
    auto it = std::find_if(queue.begin(), queue.end(), [id](const Finished& f) { return f.id == id; });
    if (it == queue.end()) return false;
    queue.erase(it);
    return true;
}

bool WebClient::Cancel(WebRequestId id) { return Abandon(id) || Drop(ready_, id) || Drop(delivering_, id); }

void WebClient::CancelAll() {
    AbandonAll();
    ready_.clear();
    delivering_.clear();
}

void WebClient::Pump() {
    if (pumping_) return;  // a completion that pumps again would reorder deliveries
    pumping_ = true;
    // Every finished transfer reaches ready_ before any callback runs, so a
    // callback may start or cancel requests freely.
    Collect();
    // Only what was ready when this Pump began; requests made by callbacks wait a frame.
    while (!ready_.empty()) {
        delivering_.push_back(std::move(ready_.front()));
        ready_.pop_front();
    }
    while (!delivering_.empty()) {
        Finished f = std::move(delivering_.front());
        delivering_.pop_front();
        if (f.done) f.done(f.result);
    }
    pumping_ = false;
}
