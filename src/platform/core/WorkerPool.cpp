/*
 * Runs tasks on a background thread while letting whoever holds a task do it first. Both sides go
 * through Task::Begin, whose locked change from Waiting to Running has one winner, so Work runs at
 * most once. The pool's queue has a mutex of its own, separate from each task's. The Emscripten
 * build takes no tasks, so the holder does them through DoneOrDoHere or Finish.
 */
#include "platform/core/WorkerPool.h"

#include <algorithm>
#include <deque>
#include <thread>
#include <utility>
#include <vector>

namespace {
constexpr unsigned kWorkers = 1;
}  // namespace

bool WorkerPool::Task::Begin() {
    std::lock_guard lock(mutex_);
    if (state_ != State::Waiting) return false;
    state_ = State::Running;
    return true;
}

void WorkerPool::Task::End() {
    {
        std::lock_guard lock(mutex_);
        state_ = State::Done;
    }
    done_.notify_all();
}

bool WorkerPool::Task::DoneOrDoHere() {
    if (Begin()) {
        Work();
        End();
        return true;
    }
    std::lock_guard lock(mutex_);
    return state_ == State::Done;
}

bool WorkerPool::Task::Running() {
    std::lock_guard lock(mutex_);
    return state_ == State::Running;
}

bool WorkerPool::Task::Begun() {
    std::lock_guard lock(mutex_);
    return state_ != State::Waiting;
}

// Goes straight to Done without calling Work, so Done alone does not prove there is a result. A
// task already begun is left to run on.
void WorkerPool::Task::Drop() {
    if (Begin()) End();
}

// A false answer means another thread is on the task, so all that remains is to wait for its End.
void WorkerPool::Task::Finish() {
    if (DoneOrDoHere()) return;
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return state_ == State::Done; });
}

#ifdef __EMSCRIPTEN__
bool WorkerPool::Available() { return false; }
bool WorkerPool::Run(std::shared_ptr<Task>) { return false; }
void WorkerPool::Stop() {}
void WorkerPool::WaitIdle() {}
#else
namespace {
class Pool {
public:
    ~Pool() { Stop(); }

    void Run(std::shared_ptr<WorkerPool::Task> task) {
        {
            std::lock_guard lock(mutex_);
            queue_.push_back(std::move(task));
            // Workers start with the first task, and again with the first one after a Stop.
            if (workers_.empty()) {
                // One: a picture in the making holds several full-size buffers of its own, and
                // two or three at once cost a phone's memory more than they save the main thread.
                unsigned cores = std::max(2u, std::thread::hardware_concurrency());
                // hardware_concurrency may return 0; the floor of 2 then still gives min(1, 2 - 1)
                // = 1 worker.
                for (unsigned i = 0; i < std::min(kWorkers, cores - 1); ++i) workers_.emplace_back([this] { Serve(); });
            }
        }
        wake_.notify_one();
    }

    void Stop() {
        std::vector<std::thread> workers;
        {
            std::lock_guard lock(mutex_);
            queue_.clear();
            stopping_ = true;
            workers.swap(workers_);
        }
        wake_.notify_all();
        // Joined without the lock, which a worker needs to finish its task and see stopping_.
        for (auto& w : workers) w.join();
        std::lock_guard lock(mutex_);
        stopping_ = false;
        idle_.notify_all();
    }

    void WaitIdle() {
        std::unique_lock lock(mutex_);
        idle_.wait(lock, [this] { return queue_.empty() && busy_ == 0; });
    }

private:
    void Serve() {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (stopping_) return;
            std::shared_ptr<WorkerPool::Task> task = std::move(queue_.front());
            queue_.pop_front();
            ++busy_;
            // The lock is let go during the work, so Run can go on queueing tasks meanwhile.
            lock.unlock();
            task->DoneOrDoHere();  // its holder may have done it meanwhile
            // Let go before busy_ drops: if this was the last reference, the task is destroyed
            // outside the lock and before WaitIdle can return.
            task.reset();
            lock.lock();
            --busy_;
            if (queue_.empty() && busy_ == 0) idle_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<std::shared_ptr<WorkerPool::Task> > queue_;
    std::vector<std::thread> workers_;
    int busy_ = 0;
    bool stopping_ = false;
};

Pool& Shared() {
    static Pool pool;
    return pool;
}
}  // namespace

bool WorkerPool::Available() { return true; }

bool WorkerPool::Run(std::shared_ptr<Task> task) {
    Shared().Run(std::move(task));
    return true;
}

void WorkerPool::Stop() { Shared().Stop(); }
void WorkerPool::WaitIdle() { Shared().WaitIdle(); }
#endif
