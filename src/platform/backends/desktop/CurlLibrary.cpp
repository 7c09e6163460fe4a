/*
 * Opens libcurl at run time and fills a table with its functions. Load runs once for the process,
 * so a failure is remembered too: later calls get the same nullptr without another try.
 * LoadWebAhead goes through the same Get on another thread, so a request arriving meanwhile waits
 * for that load instead of starting a second.
 */
#include "platform/backends/desktop/CurlLibrary.h"

#include "platform/backends/desktop/LateLibrary.h"
#include "platform/core/Log.h"

namespace {
constexpr const char* kWhat = "downloads";

const CurlLibrary* Load() {
    void* library = LateLibrary::Open("libcurl.so.4", kWhat);
    if (!library) return nullptr;
    // Static, since callers keep using the returned pointer after Load ends.
    static CurlLibrary curl;
    // The chain stops at the first missing name, which gives one log line, and a partly filled
    // table is never handed out.
    bool bound = LateLibrary::Bind(library, "curl_global_init", curl.globalInit, kWhat) &&
                 LateLibrary::Bind(library, "curl_multi_init", curl.multiInit, kWhat) &&
                 LateLibrary::Bind(library, "curl_multi_cleanup", curl.multiCleanup, kWhat) &&
                 LateLibrary::Bind(library, "curl_multi_add_handle", curl.multiAddHandle, kWhat) &&
                 LateLibrary::Bind(library, "curl_multi_remove_handle", curl.multiRemoveHandle, kWhat) &&
                 LateLibrary::Bind(library, "curl_multi_perform", curl.multiPerform, kWhat) &&
                 LateLibrary::Bind(library, "curl_multi_info_read", curl.multiInfoRead, kWhat) &&
                 LateLibrary::Bind(library, "curl_easy_init", curl.easyInit, kWhat) &&
                 LateLibrary::Bind(library, "curl_easy_cleanup", curl.easyCleanup, kWhat) &&
                 LateLibrary::Bind(library, "curl_easy_setopt", curl.easySetopt, kWhat) &&
                 LateLibrary::Bind(library, "curl_easy_getinfo", curl.easyGetinfo, kWhat) &&
                 LateLibrary::Bind(library, "curl_easy_strerror", curl.easyStrerror, kWhat);
    // The initialiser below is itself called through the table, so binding has to succeed first.
    if (!bound) return nullptr;
    // Its global state lives until exit, as the library does.
    if (curl.globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        Log::Error("web: libcurl failed to initialise");
        return nullptr;
    }
    return &curl;
}
}  // namespace

const CurlLibrary* CurlLibrary::Get() { return LateLibrary::Once(Load); }

void LateLibrary::LoadWebAhead() {
    LoadAhead([] { CurlLibrary::Get(); });
}
