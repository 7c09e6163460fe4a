// The web client in the browser: its fetch behind the same interface as the
// desktop's libcurl one. Same rules: https only (redirects too), a total time-out,
// a size cap checked against the announced length and again while reading, and
// completions delivered only from Pump() on the main thread.
#include "platform/services/WebClient.h"

#include <emscripten.h>

#include <algorithm>
#include <vector>

#include "platform/core/Log.h"

namespace {
struct Arrival {
    WebRequestId id;
    WebResult result;
};
// Filled by the browser's callbacks between frames, emptied by the next Pump.
std::vector<Arrival> arrivals;

// kind: the WebError values in order.
// JavaScript inside, which clang-format would break.
// clang-format off
EM_JS(void, StartFetch, (double id, const char* url, double timeoutMs, double maxBytes), {
    const address = UTF8ToString(url);
    const abort = new AbortController();
    let timedOut = false;
    const timer = setTimeout(() => { timedOut = true; abort.abort(); }, timeoutMs);
    (Module.dressupFetches = Module.dressupFetches || new Map()).set(id, abort);
    const finish = (status, kind, error, bytes) => {
        clearTimeout(timer);
        if (!Module.dressupFetches.delete(id)) return;  // cancelled
        const n = bytes ? bytes.length : 0;
        const data = _malloc(Math.max(1, n));
        if (n) HEAPU8.set(bytes, data);
        const text = lengthBytesUTF8(error) + 1, message = _malloc(text);
        stringToUTF8(error, message, text);
        _dressup_fetch_done(id, status, kind, data, n, message);
        _free(data);
        _free(message);
    };
    (async () => {
        let response;
        try {
            response = await fetch(address, {signal: abort.signal, redirect: 'follow', credentials: 'omit'});
        } catch (e) {
            finish(0, timedOut ? 4 : 2, timedOut ? 'timed out' : 'network error', null);
            return;
        }
        if (response.redirected && !response.url.startsWith('https:')) {
            abort.abort();
            finish(response.status, 1, 'redirected to an address that is not https', null);
            return;
        }
        if (!response.ok) {
            abort.abort();
            finish(response.status, 6, 'HTTP status ' + response.status, null);
            return;
        }
        const tooLarge = 'response larger than ' + maxBytes + ' bytes';
        if (Number(response.headers.get('content-length') || 0) > maxBytes) {
            abort.abort();
            finish(response.status, 5, tooLarge, null);
            return;
        }
        const chunks = [];
        let total = 0;
        try {
            const reader = response.body.getReader();
            for (;;) {
                const part = await reader.read();
                if (part.done) break;
                total += part.value.length;
                if (total > maxBytes) {
                    abort.abort();
                    finish(response.status, 5, tooLarge, null);
                    return;
                }
                chunks.push(part.value);
            }
        } catch (e) {
            finish(response.status, timedOut ? 4 : 2, timedOut ? 'timed out' : 'network error', null);
            return;
        }
        const body = new Uint8Array(total);
        let at = 0;
        for (const c of chunks) { body.set(c, at); at += c.length; }
        finish(response.status, 0, "", body);
    })();
});

EM_JS(void, CancelFetch, (double id), {
    const abort = Module.dressupFetches && Module.dressupFetches.get(id);
    if (!abort) return;
    Module.dressupFetches.delete(id);
    abort.abort();
});
// clang-format on
}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void dressup_fetch_done(double id, int status, int kind, const char* data, int size,
                                                        const char* error) {
    WebResult result;
    result.status = status;
    result.kind = static_cast<WebError>(kind);
    result.ok = result.kind == WebError::None;
    if (result.ok) result.body.assign(data, static_cast<std::size_t>(size));
    else result.error = error;
    arrivals.push_back({static_cast<WebRequestId>(id), std::move(result)});
}

struct WebClient::Transfer {
    WebCallback done;
};

WebClient::WebClient() = default;

WebClient::~WebClient() { AbandonAll(); }

void WebClient::Launch(WebRequestId id, const std::string& url, WebCallback done, const WebRequestOptions& options,
                       std::size_t maxBytes) {
    // The browser has no separate connect time-out, and trusts only its own
    // certificate store: the total time-out covers it all.
    const long timeout = std::max(1L, options.totalTimeoutMs);
    auto t = std::make_unique<Transfer>();
    t->done = std::move(done);
    active_.emplace(id, std::move(t));
    StartFetch(static_cast<double>(id), url.c_str(), static_cast<double>(timeout), static_cast<double>(maxBytes));
}

bool WebClient::Abandon(WebRequestId id) {
    if (!active_.erase(id)) return false;
    CancelFetch(static_cast<double>(id));
    return true;
}

void WebClient::AbandonAll() {
    for (auto& [id, t] : active_) CancelFetch(static_cast<double>(id));
    active_.clear();
}

// Moves this client's arrivals into ready_, before any callback runs.
void WebClient::Collect() {
    std::erase_if(arrivals, [this](Arrival& a) {
        auto it = active_.find(a.id);
        if (it == active_.end()) return false;
        ready_.push_back({a.id, std::move(it->second->done), std::move(a.result)});
        active_.erase(it);
        return true;
    });
}
