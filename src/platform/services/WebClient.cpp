/*
 * Runs HTTPS GET requests on the caller's thread through one libcurl multi handle. Start checks an
 * address and puts a Transfer into active_; a request that cannot start goes through Fail to
 * ready_ as a finished failure. Each Pump advances the transfers, has Collect turn the finished
 * ones into results in ready_, moves that queue into delivering_ and runs the callbacks from
 * there. A request sits in one of these three containers until its callback is taken out to run,
 * and Cancel searches them in that order. The current client and the extra CA file are
 * process-wide state.
 */
#include "platform/services/WebClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <vector>

#include "platform/Log.h"

namespace {
std::shared_ptr<WebClient> current;
std::string extraCaFile;

// The static's initialiser runs once, however many clients are made; a failure is logged and not
// retried.
void EnsureCurlGlobal() {
    static const bool ready = [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
            Log::Error("web: libcurl failed to initialise");
            return false;
        }
        return true;
    }();
    (void)ready;
}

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
        // Where char is signed, UTF-8 bytes above 0x7f are negative and would count as below 0x20
        // without the cast.
        auto u = static_cast<unsigned char>(c);
        return u < 0x20 || u == 0x7f;
    });
}

WebError KindOf(CURLcode code) {
    switch (code) {
    case CURLE_OPERATION_TIMEDOUT: return WebError::Timeout;
    case CURLE_FILESIZE_EXCEEDED: return WebError::TooLarge;
    // Also the result when a redirect leads to a scheme other than https.
    case CURLE_UNSUPPORTED_PROTOCOL: return WebError::NotAllowed;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_ISSUER_ERROR: return WebError::Tls;
    default: return WebError::Network;
    }
}
}  // namespace

// libcurl keeps raw pointers to this object and its errorBuffer, so it must stay at one address
// while the handle is active; active_ therefore owns it by unique_ptr. The easy handle must leave
// the multi handle before the destructor cleans it up.
struct WebClient::Transfer {
    WebRequestId id = kNoWebRequest;
    CURL* easy = nullptr;
    WebCallback done;
    std::size_t maxBytes = 0;
    bool overCap = false;
    std::string body;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);
    }

    static std::size_t Write(char* data, std::size_t size, std::size_t count, void* self) {
        auto* t = static_cast<Transfer*>(self);
        const std::size_t n = size * count;
        // body never exceeds maxBytes, so the subtraction cannot wrap. With a cap of 1048576 and
        // 1048000 bytes held, 576 more fit and 577 stop the transfer.
        if (n > t->maxBytes - t->body.size()) {
            t->overCap = true;
            return CURL_WRITEFUNC_ERROR;  // aborts the transfer
        }
        t->body.append(data, n);
        return n;
    }
};

WebClient& WebClient::Instance() {
    if (!current) current = std::make_shared<WebClient>();
    return *current;
}

void WebClient::SetInstance(std::unique_ptr<WebClient> client) {
    current = client ? std::shared_ptr<WebClient>(std::move(client)) : std::make_shared<WebClient>();
}

void WebClient::PumpInstance() {
    if (!current) return;
    std::shared_ptr<WebClient> keep = current;  // a completion may replace the instance
    keep->Pump();
}

void WebClient::SetExtraCaFile(const std::string& path) { extraCaFile = path; }
const std::string& WebClient::ExtraCaFile() { return extraCaFile; }

WebClient::WebClient() {
    EnsureCurlGlobal();
    multi_ = curl_multi_init();
    // The client stays usable without the handle: Start then reports each allowed address as a
    // Network failure.
    if (!multi_) Log::Error("web: cannot create the transfer handle; downloads are off");
}

WebClient::~WebClient() {
    // Easy handles leave the multi handle before either is cleaned up.
    for (auto& [id, t] : active_) curl_multi_remove_handle(static_cast<CURLM*>(multi_), t->easy);
    active_.clear();
    if (multi_) curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

WebRequestId WebClient::GetText(const std::string& url, WebCallback done, WebRequestOptions options) {
    return Start(url, std::move(done), options, kDefaultTextCap);
}

WebRequestId WebClient::GetBytes(const std::string& url, WebCallback done, WebRequestOptions options) {
    return Start(url, std::move(done), options, kDefaultBytesCap);
}

// Queues the failure instead of calling back at once, so the caller has the id before its callback
// runs; status stays 0.
void WebClient::Fail(WebRequestId id, WebCallback done, WebError kind, std::string error) {
    WebResult result;
    result.kind = kind;
    result.error = std::move(error);
    ready_.push_back({id, std::move(done), std::move(result)});
}

WebRequestId WebClient::Start(const std::string& url, WebCallback done, WebRequestOptions options,
                              std::size_t defaultCap) {
    const WebRequestId id = nextId_++;
    if (!StartsWithHttps(url) || HasControlCharacters(url)) {
        Fail(id, std::move(done), WebError::NotAllowed, "only https addresses are allowed");
        return id;
    }
    if (!multi_) {
        Fail(id, std::move(done), WebError::Network, "downloads are unavailable");
        return id;
    }
    auto t = std::make_unique<Transfer>();
    t->id = id;
    t->done = std::move(done);
    t->maxBytes = options.maxBytes ? options.maxBytes : defaultCap;
    t->easy = curl_easy_init();
    if (!t->easy) {
        Fail(id, std::move(t->done), WebError::Network, "cannot create a transfer");
        return id;
    }
    CURL* e = t->easy;
    curl_easy_setopt(e, CURLOPT_URL, url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    // libcurl reads -1 as no limit, so negatives become 0, which allows no redirect.
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, static_cast<long>(std::max(0, options.maxRedirects)));
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!extraCaFile.empty()) curl_easy_setopt(e, CURLOPT_CAINFO, extraCaFile.c_str());
    // Zero would not mean an instant timeout: libcurl takes it as its default for connecting and
    // as no limit for the whole transfer.
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, std::max(1L, options.connectTimeoutMs));
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, std::max(1L, options.totalTimeoutMs));
    // Refuses early when the server announces a larger body; the write callback
    // catches bodies that do not announce their size.
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t->maxBytes));
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(e, CURLOPT_USERAGENT, "dressup/1.0");
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorBuffer);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Transfer::Write);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());

    if (curl_multi_add_handle(static_cast<CURLM*>(multi_), e) != CURLM_OK) {
        Fail(id, std::move(t->done), WebError::Network, "cannot start the transfer");
        return id;
    }
    active_.emplace(id, std::move(t));
    return id;
}

bool WebClient::Drop(std::deque<Finished>& queue, WebRequestId id) {
    auto it = std::find_if(queue.begin(), queue.end(), [id](const Finished& f) { return f.id == id; });
    if (it == queue.end()) return false;
    queue.erase(it);
    return true;
}

// A callback that cancels its own request gets false, as Pump has already taken it out of
// delivering_; one that cancels a later request of the same Pump succeeds.
bool WebClient::Cancel(WebRequestId id) {
    if (auto it = active_.find(id); it != active_.end()) {
        curl_multi_remove_handle(static_cast<CURLM*>(multi_), it->second->easy);
        active_.erase(it);
        return true;
    }
    return Drop(ready_, id) || Drop(delivering_, id);
}

// Clearing delivering_ also ends the loop of a Pump that is running callbacks right now.
void WebClient::CancelAll() {
    for (auto& [id, t] : active_) curl_multi_remove_handle(static_cast<CURLM*>(multi_), t->easy);
    active_.clear();
    ready_.clear();
    delivering_.clear();
}

// Moves every finished transfer into ready_, before any callback runs, so a
// callback may start or cancel requests freely.
void WebClient::Collect() {
    auto* multi = static_cast<CURLM*>(multi_);
    // Messages are copied out first because curl_multi_remove_handle below invalidates what
    // curl_multi_info_read returned.
    std::vector<std::pair<CURL*, CURLcode>> done;
    int queued = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &queued))
        if (msg->msg == CURLMSG_DONE) done.emplace_back(msg->easy_handle, msg->data.result);

    for (auto [easy, code] : done) {
        Transfer* raw = nullptr;
        curl_easy_getinfo(easy, CURLINFO_PRIVATE, reinterpret_cast<char**>(&raw));
        if (!raw) continue;
        auto it = active_.find(raw->id);
        if (it == active_.end()) continue;
        // t keeps the Transfer alive to the end of this round, so its handle is cleaned up after
        // curl_multi_remove_handle.
        std::unique_ptr<Transfer> t = std::move(it->second);
        active_.erase(it);

        WebResult result;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &result.status);
        // An HTTP error is no failure to libcurl here: a 404 arrives as CURLE_OK and becomes
        // HttpStatus, without its body.
        if (code == CURLE_OK && result.status >= 200 && result.status < 300) {
            result.ok = true;
            result.body = std::move(t->body);
        } else if (code == CURLE_OK) {
            result.kind = WebError::HttpStatus;
            result.error = "HTTP status " + std::to_string(result.status);
        } else if (t->overCap || code == CURLE_FILESIZE_EXCEEDED) {
            // A body cut off by Write ends with a write error that KindOf would call Network, so
            // overCap is asked first.
            result.kind = WebError::TooLarge;
            result.error = "response larger than " + std::to_string(t->maxBytes) + " bytes";
        } else {
            result.kind = KindOf(code);
            result.error = t->errorBuffer[0] ? t->errorBuffer : curl_easy_strerror(code);
        }
        curl_multi_remove_handle(multi, easy);
        ready_.push_back({t->id, std::move(t->done), std::move(result)});
    }
}

void WebClient::Pump() {
    if (pumping_) return;  // a completion that pumps again would reorder deliveries
    pumping_ = true;
    if (multi_ && !active_.empty()) {
        int running = 0;
        curl_multi_perform(static_cast<CURLM*>(multi_), &running);
        Collect();
    }
    // Only what was ready when this Pump began; requests made by callbacks wait a frame.
    while (!ready_.empty()) {
        delivering_.push_back(std::move(ready_.front()));
        ready_.pop_front();
    }
    while (!delivering_.empty()) {
        // Moved out before the call, so a callback that cancels everything does not destroy the
        // function it is running in.
        Finished f = std::move(delivering_.front());
        delivering_.pop_front();
        if (f.done) f.done(f.result);
    }
    pumping_ = false;
}
