/*
 * Checks when delayed work on a WorkerQueue runs, and on which thread. With a clock, the queue
 * holds its work until SettleAll is called and then runs what is due by that clock; without one,
 * it runs by itself in real time. Journal collects lines and thread ids under a mutex, because the
 * work runs on another thread than the test.
 */
#include "platform/desktop/WorkerQueue.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/timing/Clock.h"

namespace hr {
namespace {

// What the queue's work did, in order, and on which thread.
struct Journal {
    std::mutex mutex;
    std::vector<std::string> lines;
    std::vector<std::thread::id> threads;
    void Add(std::string line) {
        std::lock_guard lock(mutex);
        lines.push_back(std::move(line));
        threads.push_back(std::this_thread::get_id());
    }
    std::vector<std::string> Lines() {
        std::lock_guard lock(mutex);
        return lines;
    }
};

TEST(WorkerQueueTest, AQueueOnTheGamesClockRunsOnlyWhenSettledAndOnlyWhatIsDueByThatClock) {
    auto clock = std::make_shared<ManualClock>();
    WorkerQueue queue(clock);
    Journal journal;
    // Queued first but due last, so running in the order of queueing would show.
    queue.After(0.5f, [&] { journal.Add("late"); });
    queue.After(0, [&] {
        journal.Add("now");
        // Work that queues work with no delay is answered in the same settle.
        queue.After(0, [&] { journal.Add("then"); });
    });
    // Real time passes here while the game's clock stands still, which gives a queue that runs on
    // its own the chance to be caught.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_TRUE(journal.Lines().empty()) << "ran before the frame settled it";

    WorkerQueue::SettleAll();
    // Read straight after the call without waiting, so SettleAll must not return before the due
    // work has finished.
    EXPECT_EQ(journal.Lines(), (std::vector<std::string>{"now", "then"}));
    // Work queued between two frames waits for the next one, even with no delay.
    queue.After(0, [&] { journal.Add("next frame"); });
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(journal.Lines().size(), 2u) << "ran while the frame was going on";
    WorkerQueue::SettleAll();
    EXPECT_EQ(journal.Lines(), (std::vector<std::string>{"now", "then", "next frame"}));
    clock->Advance(0.4);
    WorkerQueue::SettleAll();
    EXPECT_EQ(journal.Lines().size(), 3u) << "ran before its time on the game's clock";
    // Brings the clock from 0.4 to 0.5 seconds, just the delay of "late": work is due as soon as
    // its time is reached.
    clock->Advance(0.1);
    WorkerQueue::SettleAll();
    EXPECT_EQ(journal.Lines(), (std::vector<std::string>{"now", "then", "next frame", "late"}));
    for (std::thread::id id : journal.threads) EXPECT_NE(id, std::this_thread::get_id());
}

TEST(WorkerQueueTest, AQueueWithoutAClockRunsByItselfInTimeOrder) {
    WorkerQueue queue;
    Journal journal;
    std::atomic<int> done{0};
    // Queued before "first" but due 0.05 seconds later, so the due time has to decide the order.
    queue.After(0.05f, [&] {
        journal.Add("second");
        // Counted after the line is added, so once done is 2 both lines are in the journal.
        ++done;
    });
    queue.After(0, [&] {
        journal.Add("first");
        ++done;
    });
    // Gives up after 500 rounds of 10 milliseconds, about five seconds.
    for (int i = 0; i < 500 && done < 2; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(journal.Lines(), (std::vector<std::string>{"first", "second"}));
}

TEST(WorkerQueueTest, WorkStillQueuedWhenTheQueueGoesIsDropped) {
    auto clock = std::make_shared<ManualClock>();
    Journal journal;
    {
        WorkerQueue queue(clock);
        queue.After(1, [&] { journal.Add("never"); });
    }
    // Well past the one second the work was waiting for, so it would run now if the queue had left
    // it behind.
    clock->Advance(2);
    WorkerQueue::SettleAll();
    EXPECT_TRUE(journal.Lines().empty());
}

} // namespace
} // namespace hr
