// The web client on the desktop: one libcurl multi handle, TLS verified,
// https only (redirects too), time-outs and a size cap.
#include "platform/services/WebClient.h"

#include <algorithm>
#include <vector>

#include "platform/backends/desktop/CurlLibrary.h"
#include "platform/core/Log.h"

namespace {
// Codes without a case of their own, such as a failed name lookup or too many redirects, count as
// Network. An abort by Transfer::Write arrives as a write error and would land there too, so
// Collect tests overCap before it asks here.
WebError KindOf(CURLcode code) {
    switch (code) {
        case CURLE_OPERATION_TIMEDOUT: return WebError::Timeout;
        case CURLE_FILESIZE_EXCEEDED: return WebError::TooLarge;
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

// One request in flight. libcurl holds raw pointers to this object and its error buffer, so it
// must stay at one address while the easy handle is in use; the unique_ptr in active_ can move
// without moving it. Destroying it cleans up the easy handle, which must have left the multi
// handle by then.
struct WebClient::Transfer {
    WebRequestId id = kNoWebRequest;
    CURL* easy = nullptr;
    WebCallback done;
    std::size_t maxBytes = 0;
    bool overCap = false;
    std::string body;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    ~Transfer() {
        if (easy) CurlLibrary::Get()->easyCleanup(easy);
    }

    static std::size_t Write(char* data, std::size_t size, std::size_t count, void* self) {
        auto* t = static_cast<Transfer*>(self);
        const std::size_t n = size * count;
        // The body never grows past maxBytes, so this subtraction cannot wrap. With a cap of 1000
        // and 900 bytes held, 100 more are taken and 101 stop the transfer.
        if (n > t->maxBytes - t->body.size()) {
            t->overCap = true;
            return CURL_WRITEFUNC_ERROR;  // aborts the transfer
        }
        t->body.append(data, n);
        return n;
    }
};

// The transfer handle is made with the first request: libcurl is loaded only then.
WebClient::WebClient() = default;

WebClient::~WebClient() {
    AbandonAll();  // easy handles leave the multi handle before either is cleaned up
    if (multi_) CurlLibrary::Get()->multiCleanup(static_cast<CURLM*>(multi_));
}

void WebClient::Launch(WebRequestId id, const std::string& url, WebCallback done, const WebRequestOptions& options,
                       std::size_t maxBytes) {
    const CurlLibrary* curl = CurlLibrary::Get();
    // multiFailed_ makes a failed creation final: it is tried and logged once, and later requests
    // end in the Fail below, as they do when the library cannot be had.
    if (curl && !multi_ && !multiFailed_) {
        multi_ = curl->multiInit();
        multiFailed_ = !multi_;
        if (multiFailed_) Log::Error("web: cannot create the transfer handle; downloads are off");
    }
    if (!multi_) {
        Fail(id, std::move(done), WebError::Network, "downloads are unavailable");
        return;
    }
    auto t = std::make_unique<Transfer>();
    t->id = id;
    t->done = std::move(done);
    t->maxBytes = maxBytes;
    t->easy = curl->easyInit();
    if (!t->easy) {
        Fail(id, std::move(t->done), WebError::Network, "cannot create a transfer");
        return;
    }
    CURL* e = t->easy;
    curl->easySetopt(e, CURLOPT_URL, url.c_str());
    curl->easySetopt(e, CURLOPT_PROTOCOLS_STR, "https");
    curl->easySetopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl->easySetopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    // libcurl reads -1 as no limit, so a negative count becomes 0, which refuses the first
    // redirect.
    curl->easySetopt(e, CURLOPT_MAXREDIRS, static_cast<long>(std::max(0, options.maxRedirects)));
    curl->easySetopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl->easySetopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!ExtraCaFile().empty()) curl->easySetopt(e, CURLOPT_CAINFO, ExtraCaFile().c_str());
    // Zero would mean libcurl's own default here and no limit at all for the total time, so both
    // are at least 1 ms.
    curl->easySetopt(e, CURLOPT_CONNECTTIMEOUT_MS, std::max(1L, options.connectTimeoutMs));
    curl->easySetopt(e, CURLOPT_TIMEOUT_MS, std::max(1L, options.totalTimeoutMs));
    // Refuses early when the server announces a larger body; the write callback
    // catches bodies that do not announce their size.
    curl->easySetopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t->maxBytes));
    curl->easySetopt(e, CURLOPT_NOSIGNAL, 1L);
    curl->easySetopt(e, CURLOPT_HTTPGET, 1L);
    curl->easySetopt(e, CURLOPT_USERAGENT, "dressup/1.0");
    curl->easySetopt(e, CURLOPT_ERRORBUFFER, t->errorBuffer);
    curl->easySetopt(e, CURLOPT_WRITEFUNCTION, &Transfer::Write);
    curl->easySetopt(e, CURLOPT_WRITEDATA, t.get());
    // Lets Collect get from a finished easy handle back to its Transfer.
    curl->easySetopt(e, CURLOPT_PRIVATE, t.get());

    if (curl->multiAddHandle(static_cast<CURLM*>(multi_), e) != CURLM_OK) {
        Fail(id, std::move(t->done), WebError::Network, "cannot start the transfer");
        return;
    }
    active_.emplace(id, std::move(t));
}

bool WebClient::Abandon(WebRequestId id) {
    auto it = active_.find(id);
    if (it == active_.end()) return false;
    // The handle is removed first because the erase destroys it along with the Transfer. The
    // callback is dropped uncalled. A request that Collect has already moved to ready_ is not
    // found here and gives false.
    CurlLibrary::Get()->multiRemoveHandle(static_cast<CURLM*>(multi_), it->second->easy);
    active_.erase(it);
    return true;
}

void WebClient::AbandonAll() {
    for (auto& [id, t] : active_) CurlLibrary::Get()->multiRemoveHandle(static_cast<CURLM*>(multi_), t->easy);
    active_.clear();
}

void WebClient::Collect() {
    if (!multi_ || active_.empty()) return;
    auto* multi = static_cast<CURLM*>(multi_);
    const CurlLibrary* curl = CurlLibrary::Get();
    int running = 0;
    // Does only what is possible without waiting, so a transfer advances a little with each call;
    // Write runs inside it.
    curl->multiPerform(multi, &running);
    // Results are copied out first, since a message from multiInfoRead does not survive the
    // removal of its handle below.
    std::vector<std::pair<CURL*, CURLcode>> done;
    int queued = 0;
    while (CURLMsg* msg = curl->multiInfoRead(multi, &queued))
        if (msg->msg == CURLMSG_DONE) done.emplace_back(msg->easy_handle, msg->data.result);

    for (auto [easy, code] : done) {
        Transfer* raw = nullptr;
        curl->easyGetinfo(easy, CURLINFO_PRIVATE, reinterpret_cast<char**>(&raw));
        if (!raw) continue;
        auto it = active_.find(raw->id);
        if (it == active_.end()) continue;
        std::unique_ptr<Transfer> t = std::move(it->second);
        active_.erase(it);

        WebResult result;
        curl->easyGetinfo(easy, CURLINFO_RESPONSE_CODE, &result.status);
        // CURLE_OK only says that the exchange finished: a 404 gets here too, and becomes
        // HttpStatus with its body left out.
        if (code == CURLE_OK && result.status >= 200 && result.status < 300) {
            result.ok = true;
            result.body = std::move(t->body);
        } else if (code == CURLE_OK) {
            result.kind = WebError::HttpStatus;
            result.error = "HTTP status " + std::to_string(result.status);
        } else if (t->overCap || code == CURLE_FILESIZE_EXCEEDED) {
            result.kind = WebError::TooLarge;
            result.error = "response larger than " + std::to_string(t->maxBytes) + " bytes";
        } else {
            result.kind = KindOf(code);
            result.error = t->errorBuffer[0] ? t->errorBuffer : curl->easyStrerror(code);
        }
        // Must come before the end of this pass, where t goes out of scope and cleans up the easy
        // handle.
        curl->multiRemoveHandle(multi, easy);
        // The callback is queued, not run, so it cannot change active_ during this loop.
        ready_.push_back({t->id, std::move(t->done), std::move(result)});
    }
}
