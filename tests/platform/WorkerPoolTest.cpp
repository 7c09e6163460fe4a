#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <thread>
#include <vector>

#include "platform/core/WorkerPool.h"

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
    EXPECT_TRUE(kept->DoneOrDoHere());
    EXPECT_EQ(kept->doneOn, std::this_thread::get_id());

    std::promise<void> open;
    auto gated = std::make_shared<Noting>(open.get_future().share());
    ASSERT_TRUE(WorkerPool::Run(gated));
    while (!gated->Running()) std::this_thread::yield();
    EXPECT_FALSE(gated->DoneOrDoHere());  // a worker holds it behind the closed gate
    // With the worker held, a task queued behind it is done by whoever needs it.
    auto queued = std::make_shared<Noting>();
    ASSERT_TRUE(WorkerPool::Run(queued));
    queued->Finish();
    EXPECT_EQ(queued->doneOn, std::this_thread::get_id());

    // The gate opens from elsewhere a little later; a Finish that did not wait would
    // return while it is still closed and the work undone.
    std::atomic<bool> opened{false};
    std::thread opener([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        opened = true;
        open.set_value();
    });
    gated->Finish();
    EXPECT_TRUE(opened);
    EXPECT_NE(gated->doneOn, std::thread::id{});
    EXPECT_NE(gated->doneOn, std::this_thread::get_id());
    opener.join();
    WorkerPool::Stop();
}
