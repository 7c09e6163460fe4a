/*
 * Opens shared libraries, looks up their functions and runs loading work on threads held in one
 * list until they are joined.
 */
#include "platform/backends/desktop/LateLibrary.h"

#include <dlfcn.h>

#include <mutex>
#include <thread>
#include <vector>

#include "platform/core/Log.h"

namespace {
// The loading threads, joined at exit so that none outlives the objects it uses.
struct AheadThreads {
    std::mutex mutex;
    std::vector<std::thread> threads;
    void JoinAll() {
        // The list is emptied under the lock but joined outside it, so LoadAhead is not held up by
        // a slow load. A second call finds nothing left to join.
        std::vector<std::thread> joining;
        {
            std::lock_guard hold(mutex);
            joining.swap(threads);
        }
        for (std::thread& t : joining) t.join();
    }
    ~AheadThreads() { JoinAll(); }
};

AheadThreads& Ahead() {
    static AheadThreads ahead;
    return ahead;
}
}  // namespace

namespace LateLibrary {
void* Open(const char* soname, const std::string& what) {
    // RTLD_NOW makes an unresolved function fail here rather than at its first call; RTLD_LOCAL
    // keeps the library's names out of later libraries' lookups.
    void* library = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        // Reading dlerror clears it, so the text is fetched once and kept.
        const char* why = dlerror();
        Log::Error("cannot load " + std::string(soname) + " (" + (why ? why : "unknown") + "): " + what + " off");
    }
    return library;
}

bool Find(void* library, const char* name, void*& function, const std::string& what) {
    function = dlsym(library, name);
    if (!function) Log::Error("a library lacks " + std::string(name) + ": " + what + " off");
    return function != nullptr;
}

void LoadAhead(std::function<void()> load) {
    AheadThreads& ahead = Ahead();
    std::lock_guard hold(ahead.mutex);
    ahead.threads.emplace_back(std::move(load));
}

void FinishAhead() { Ahead().JoinAll(); }
}  // namespace LateLibrary
