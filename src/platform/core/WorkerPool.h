#pragma once
#include <condition_variable>
#include <memory>
#include <mutex>

// A worker thread for work that touches nothing but its own data (no engine, no SDL, no
// asset cache). Whoever needs a task's result may do it itself if no worker has begun
// it, so handing work to the pool never makes anything later. The browser build has
// no threads: there nothing is taken and all work stays with its caller.
class WorkerPool {
public:
    class Task {
    public:
        virtual ~Task() = default;
        // Done already, or done now on the calling thread because no worker had begun it;
        // false while a worker is on it.
        bool DoneOrDoHere();
        // Blocks until it is done, doing it here if no worker has begun it.
        void Finish();
        // Whether a worker is on it now.
        bool Running();
        // Whether anyone has begun it.
        bool Begun();
        // Not wanted any more: a worker coming to it later skips it.
        void Drop();

    protected:
        virtual void Work() = 0;

    private:
        friend class WorkerPool;
        enum class State { Waiting, Running, Done };
        bool Begin();  // Waiting -> Running, for whoever gets there first
        void End();
        std::mutex mutex_;
        std::condition_variable done_;
        State state_ = State::Waiting;
    };

    // Whether this build has workers.
    static bool Available();
    // Queues a task (started in the order given); false where there are no workers.
    static bool Run(std::shared_ptr<Task> task);
    // Drops the tasks not begun (they stay with whoever holds them) and joins the workers;
    // the next Run starts them again. At exit and on a fresh engine.
    static void Stop();
    // For tests: blocks until every queued task is done.
    static void WaitIdle();
};
