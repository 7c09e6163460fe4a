#include "platform/io/WriteBehind.h"

#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "platform/core/Log.h"
#include "platform/io/StorageFlush.h"

namespace {
struct Job {
    bool remove = false;
    std::string path, text;
    AtomicFile::Options options;
    std::string failure;
    WriteBehind::Lost lost;
};

// What the writer could not do, for the main thread to log and hand back.
struct Failure {
    std::string line;
    Job job;
};

std::function<void(const std::string&, const std::string&)> diskHook;

// The disk work of one job; an empty string when it went well, else the line to log.
std::string Do(const Job& job) {
    if (diskHook) diskHook(job.path, job.text);
    if (job.remove) {
        if (::unlink(job.path.c_str()) != 0 && errno != ENOENT)
            return "cannot remove " + job.path + ": " + std::strerror(errno);
        StorageFlush::Request();
        return {};
    }
    AtomicFile::Result result = AtomicFile::WriteToDisk(job.path, job.text, job.options);
    return result.ok ? std::string() : job.failure + ": " + result.error;
}

#ifndef __EMSCRIPTEN__
// The one writer and what waits for it; everything below is guarded by `mutex`.
std::mutex mutex;
std::condition_variable wake, idle;
std::deque<Job> queue;
std::vector<Failure> failures;
bool busy = false, stopping = false;
std::thread writer;

void Serve() {
    std::unique_lock lock(mutex);
    for (;;) {
        wake.wait(lock, [] { return stopping || !queue.empty(); });
        if (queue.empty()) return;  // stopping, and everything written
        Job job = std::move(queue.front());
        queue.pop_front();
        busy = true;
        lock.unlock();
        std::string failed = Do(job);
        lock.lock();
        busy = false;
        if (!failed.empty()) failures.push_back({std::move(failed), std::move(job)});
        if (queue.empty()) idle.notify_all();
    }
}

// Takes the job to the writer; false, the job left as it was, when there is none (the caller does it then).
bool HandOver(Job& job) {
    {
        std::lock_guard lock(mutex);
        if (!writer.joinable()) return false;
        Job* last = queue.empty() ? nullptr : &queue.back();
        // Only the last in line is replaced: a write that others follow may be what they need
        // on disk first (a picture before the index naming it, an index before a removal).
        // The waiting write's options stay, made for the same file in place.
        if (!job.remove && last && !last->remove && last->path == job.path) {
            last->text = std::move(job.text);
            last->lost = std::move(job.lost);
        } else {
            queue.push_back(std::move(job));
        }
    }
    wake.notify_one();
    return true;
}
#else
bool HandOver(Job&) { return false; }
#endif
}  // namespace

namespace WriteBehind {
#ifndef __EMSCRIPTEN__
void Start() {
    std::lock_guard lock(mutex);
    if (writer.joinable()) return;
    stopping = false;
    writer = std::thread(Serve);
}

void Stop() {
    std::thread ending;
    {
        std::lock_guard lock(mutex);
        stopping = true;
        ending.swap(writer);
    }
    wake.notify_one();
    if (ending.joinable()) ending.join();
    ReportFailures();
}

bool Running() {
    std::lock_guard lock(mutex);
    return writer.joinable();
}

void Flush() {
    {
        std::unique_lock lock(mutex);
        idle.wait(lock, [] { return queue.empty() && !busy; });
    }
    ReportFailures();
}

void ReportFailures() {
    std::vector<Failure> failed;
    {
        std::lock_guard lock(mutex);
        failed.swap(failures);
    }
    for (Failure& f : failed) {
        Log::Error(f.line);
        if (f.job.lost) f.job.lost(std::move(f.job.text));
    }
}
#else
void Start() {}
void Stop() {}
bool Running() { return false; }
void Flush() {}
void ReportFailures() {}
#endif

AtomicFile::Result Write(const std::string& path, std::string text, AtomicFile::Options options, std::string failure,
                         Lost lost) {
    AtomicFile::Result asked = AtomicFile::MayWrite(path, text.size());
    if (!asked.ok) return asked;
    Job job{false, path, std::move(text), options, std::move(failure), std::move(lost)};
    if (HandOver(job)) return {};
    if (diskHook) diskHook(path, job.text);
    return AtomicFile::WriteToDisk(path, job.text, options);
}

void Remove(const std::string& path) {
    Job job;
    job.remove = true;
    job.path = path;
    if (!HandOver(job)) {
        std::string failed = Do(job);
        if (!failed.empty()) Log::Error(failed);
    }
}

void SetDiskHook(std::function<void(const std::string&, const std::string&)> hook) { diskHook = std::move(hook); }
}  // namespace WriteBehind
