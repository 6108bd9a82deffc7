/*
 * Covers tasks, the background worker and the main-thread queue, and how they join up: a job runs
 * on the worker and posts its answer to the queue, which runs it when the main thread drains.
 */
#include "platform/Task.hpp"

#include "platform/BackgroundWorker.hpp"
#include "platform/MainThreadQueue.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>

namespace {

using platform::Task;
using platform::TaskSource;
using platform::TaskStatus;

TEST(TaskTest, ATaskFinishesOnceAndItsContinuationsRunThenOrAtOnce) {
    TaskSource<int> source;
    Task<int> task = source.task();
    std::vector<std::string> seen;
    // Registered before the answer, so it runs inside complete(); the later one runs inside
    // then(). No queue is drained in between.
    task.then([&](const Task<int>& t) { seen.push_back("early " + std::to_string(t.result())); });
    EXPECT_FALSE(task.finished());
    source.complete(4);
    source.fault();
    EXPECT_TRUE(task.isCompleted());
    EXPECT_EQ(task.result(), 4);
    task.then([&](const Task<int>& t) { seen.push_back("late " + std::to_string(t.result())); });
    EXPECT_THAT(seen, ::testing::ElementsAre("early 4", "late 4"));
}

TEST(TaskTest, FaultedAndCancelledTasksHaveNoAnswer) {
    for (TaskStatus outcome : {TaskStatus::Faulted, TaskStatus::Cancelled}) {
        TaskSource<int> source;
        outcome == TaskStatus::Faulted ? source.fault() : source.cancel();
        // Too late to change the outcome: the first ending stands, and the result stays at int's
        // 0.
        source.complete(9);
        EXPECT_EQ(source.task().status(), outcome);
        EXPECT_EQ(source.task().result(), 0);
    }
}

TEST(TaskTest, WorkerJobsRunInOrderOffTheCallingThreadAndQueuedOnesFinishOnDestruction) {
    std::mutex mutex;
    std::vector<int> order;
    std::thread::id workerThread;
    // Declared outside the block because the jobs refer to it, and to the counter, until the
    // worker is destroyed.
    platform::MainThreadQueue mainThread;
    int answered = 0;
    {
        platform::BackgroundWorker worker;
        for (int i = 0; i < 50; ++i) {
            worker.post([&, i] {
                std::lock_guard lock(mutex);
                order.push_back(i);
                workerThread = std::this_thread::get_id();
                mainThread.post([&] { ++answered; });
            });
        }
    }
    // The worker's destructor has finished the queued jobs, so the list can be read here without
    // the lock.
    ASSERT_EQ(order.size(), 50u);
    EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
    EXPECT_NE(workerThread, std::this_thread::get_id());
    EXPECT_EQ(answered, 0) << "nothing runs on the main thread before it drains";
    mainThread.drain();
    EXPECT_EQ(answered, 50);
}

} // namespace
