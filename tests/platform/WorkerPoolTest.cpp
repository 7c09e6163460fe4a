/*
 * Checks on which thread a pool task gets done, using tasks that note the thread they ran on. A
 * gate made from a promise can hold a worker inside a task while the test thread finishes another.
 * Each test stops the pool at its end.
 */
#include <gtest/gtest.h>

#include <future>
#include <memory>
#include <thread>
#include <vector>

#include "platform/WorkerPool.h"

namespace {
// Notes the thread it was done on, and waits first for `gate` when it has one.
struct Noting : WorkerPool::Task {
    explicit Noting(std::shared_future<void> gate = {}) : gate(std::move(gate)) {}
    void Work() override {
        // A default-made shared_future is not valid, and waiting on it is undefined behaviour.
        if (gate.valid()) gate.wait();
        doneOn = std::this_thread::get_id();
    }
    std::shared_future<void> gate;
    std::thread::id doneOn;
};
}  // namespace

TEST(WorkerPoolTest, TasksAreDoneOnWorkersByTheTimeItIsIdle) {
    std::vector<std::shared_ptr<Noting>> tasks;
    for (int i = 0; i < 8; ++i) {
        tasks.push_back(std::make_shared<Noting>());
        ASSERT_TRUE(WorkerPool::Run(tasks.back()));
    }
    WorkerPool::WaitIdle();
    for (auto& task : tasks) {
        EXPECT_TRUE(task->DoneOrDoHere());
        // Had DoneOrDoHere repeated the finished work, the noted thread would now be this one.
        EXPECT_NE(task->doneOn, std::this_thread::get_id());
    }
    WorkerPool::Stop();
}

TEST(WorkerPoolTest, ATaskNoWorkerBeganIsDoneByItsHolderAndOneBegunIsWaitedFor) {
    auto kept = std::make_shared<Noting>();
    // This task was never given to Run, so the call does the work on the spot.
    EXPECT_TRUE(kept->DoneOrDoHere());
    EXPECT_EQ(kept->doneOn, std::this_thread::get_id());

    std::promise<void> open;
    auto gated = std::make_shared<Noting>(open.get_future().share());
    auto after = std::make_shared<Noting>();
    ASSERT_TRUE(WorkerPool::Run(gated));
    ASSERT_TRUE(WorkerPool::Run(after));
    after->Finish();  // by a worker or here, whichever came first: done either way
    EXPECT_NE(after->doneOn, std::thread::id{});
    // The gate must open before gated->Finish(), which would otherwise block this thread for ever.
    open.set_value();
    gated->Finish();
    EXPECT_NE(gated->doneOn, std::thread::id{});
    WorkerPool::Stop();
}
