/*
 * Loads libcurl at run time and fills a table of its functions, so the program can start without
 * the library. Get loads it once and returns the same table to every caller, or null if anything
 * failed; a failure is not tried again. LoadAhead does the same on a thread beforehand, and a Get
 * that arrives meanwhile waits for it in call_once.
 */
#include "platform/desktop/CurlLibrary.h"

#include <dlfcn.h>

#include <mutex>
#include <string>
#include <thread>

#include "platform/Log.h"

namespace {
constexpr const char* kLibrary = "libcurl.so.4";

// The function type is deduced from the table's field, so the cast fits whatever that field
// declares.
template <class Function>
bool Bind(void* library, const char* name, Function*& function) {
    function = reinterpret_cast<Function*>(dlsym(library, name));
    if (!function) Log::Error(std::string("web: libcurl has no ") + name + "; downloads are off");
    return function != nullptr;
}

const CurlLibrary* Load() {
    // RTLD_NOW resolves the library's symbols here, so a broken install fails at this line and not
    // in a later call.
    void* library = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        const char* why = dlerror();
        Log::Error(std::string("web: cannot load ") + kLibrary + " (" + (why ? why : "unknown") +
                   "); downloads are off");
        return nullptr;
    }
    static CurlLibrary curl;
    // The chain stops at the first missing function, so one error is logged and the table is not
    // handed out.
    bool bound =
        Bind(library, "curl_global_init", curl.globalInit) && Bind(library, "curl_multi_init", curl.multiInit) &&
        Bind(library, "curl_multi_cleanup", curl.multiCleanup) &&
        Bind(library, "curl_multi_add_handle", curl.multiAddHandle) &&
        Bind(library, "curl_multi_remove_handle", curl.multiRemoveHandle) &&
        Bind(library, "curl_multi_perform", curl.multiPerform) &&
        Bind(library, "curl_multi_info_read", curl.multiInfoRead) && Bind(library, "curl_easy_init", curl.easyInit) &&
        Bind(library, "curl_easy_cleanup", curl.easyCleanup) && Bind(library, "curl_easy_setopt", curl.easySetopt) &&
        Bind(library, "curl_easy_getinfo", curl.easyGetinfo) && Bind(library, "curl_easy_strerror", curl.easyStrerror);
    if (!bound) return nullptr;
    // The library stays loaded for the process: its global state lives until exit.
    if (curl.globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        Log::Error("web: libcurl failed to initialise");
        return nullptr;
    }
    return &curl;
}

std::once_flag loaded;
const CurlLibrary* library = nullptr;

// The loading thread, joined at exit so that it never outlives the process's statics.
struct AheadThread {
    std::thread thread;
    ~AheadThread() {
        if (thread.joinable()) thread.join();
    }
};
}  // namespace

const CurlLibrary* CurlLibrary::Get() {
    std::call_once(loaded, [] { library = Load(); });
    return library;
}

void CurlLibrary::LoadAhead() {
    static AheadThread ahead;
    // The thread stays joinable until exit, so later calls start no second one.
    if (!ahead.thread.joinable()) ahead.thread = std::thread([] { Get(); });
}
