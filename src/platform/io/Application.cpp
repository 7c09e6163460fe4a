#include "platform/io/Application.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "platform/core/EngineLocal.h"
#include "platform/core/Log.h"

extern char** environ;

// The process's own: its data folder and the children it started.
namespace {
std::string dataPath;
// Openers still to be collected. Only these are ever waited for, so children
// that other code starts and waits on keep their exits.
std::vector<pid_t> openers;

std::string DefaultDataPath() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/dressup";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/dressup";
    return "./dressup-data";
}

// The run's: how links open, the last one opened, its wish to quit and its screen, in the engine's context.
struct Run {
    std::function<bool(const std::string&)> opener = Application::SpawnLinkOpener;
    std::string lastOpened;
    bool quitRequested = false;
    int sleepTimeout = Application::kSleepTimeoutSystem;
};
const EngineLocal<Run> run;
}  // namespace

namespace Application {
const std::string& persistentDataPath() {
    if (dataPath.empty()) SetPersistentDataPath(DefaultDataPath());
    return dataPath;
}

void SetPersistentDataPath(const std::string& folder) {
    dataPath = folder;
    while (dataPath.size() > 1 && dataPath.back() == '/') dataPath.pop_back();
    std::error_code ec;
    std::filesystem::create_directories(dataPath, ec);
    if (ec) Log::Error("cannot create data folder " + dataPath + ": " + ec.message());
}

bool IsOpenableLink(const std::string& url) {
    auto starts = [&](const char* p) { return url.rfind(p, 0) == 0; };
    if (!(starts("http://") || starts("https://") || starts("market://") || starts("itms-apps://"))) return false;
    for (unsigned char c : url)
        if (c < 0x21 || c == 0x7f) return false;  // no spaces or control characters
    return true;
}

bool OpenURL(const std::string& url) {
    if (!IsOpenableLink(url)) {
        Log::Warning("refusing to open link that is not http, https or a store link: " + url);
        return false;
    }
    run->lastOpened = url;
    Log::Info("opening link " + url);
    return run->opener ? run->opener(url) : false;
}

bool OpenFolder(const std::string& folder) {
    std::error_code ec;
    bool control = std::any_of(folder.begin(), folder.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; });
    // Absolute, so the opener never reads it as an option or a link.
    if (folder.empty() || folder.front() != '/' || control || !std::filesystem::is_directory(folder, ec)) {
        Log::Warning("refusing to open something that is not a folder: " + folder);
        return false;
    }
    run->lastOpened = folder;
    Log::Info("opening folder " + folder);
    return run->opener ? run->opener(folder) : false;
}

// xdg-open is started directly with the link as one argument: no shell ever parses it.
bool SpawnLinkOpener(const std::string& url) {
    ReapLinkOpeners();
    pid_t pid = 0;
    std::string prog = "xdg-open";
    char* argv[] = {prog.data(), const_cast<char*>(url.c_str()), nullptr};
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
        Log::Error("cannot open link: xdg-open is not available");
        return false;
    }
    // Reaped once it ends (xdg-open returns quickly once the browser is asked).
    openers.push_back(pid);
    return true;
}

void ReapLinkOpeners() {
    std::erase_if(openers, [](pid_t pid) {
        int status = 0;
        pid_t done = waitpid(pid, &status, WNOHANG);
        return done == pid || (done < 0 && errno != EINTR);  // ended, or no longer ours to wait for
    });
}

void SetLinkOpener(std::function<bool(const std::string&)> o) { run->opener = std::move(o); }
const std::string& LastOpenedURL() { return run->lastOpened; }

void Quit() { run->quitRequested = true; }
bool QuitRequested() { return run->quitRequested; }
void ClearQuit() { run->quitRequested = false; }

void SetSleepTimeout(int value) { run->sleepTimeout = value; }
int SleepTimeout() { return run->sleepTimeout; }
}  // namespace Application
