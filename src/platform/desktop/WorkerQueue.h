#pragma once

// One thread that runs queued work after a delay, in time order, as an outside service's own thread
// answers its callers. Work still queued when the queue is destroyed is dropped.
//
// Given the game's clock, a queue measures its delays on that clock and is stepped: its thread runs
// work only while the main thread settles the queues, at the start of each frame, and the frame waits
// until everything due by then has run. What the services bring from their threads then lands in the
// same frame however fast the machine is, so the same seed and touches give the same game. Without a
// clock the queue runs freely on the machine's steady time.

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

namespace hr {

class Clock;

class WorkerQueue {
public:
    explicit WorkerQueue(std::shared_ptr<const Clock> clock = {});
    ~WorkerQueue();
    WorkerQueue(const WorkerQueue&) = delete;
    WorkerQueue& operator=(const WorkerQueue&) = delete;

    void After(float seconds, std::function<void()> work);

    // Runs, on their own threads, all that every stepped queue has due by its clock's time now,
    // including work that such work queues with no delay, and returns when it is done.
    static void SettleAll();

private:
    void Work();
    double Now() const;
    bool HasDue(double until) const;
    void Settle();

    std::shared_ptr<const Clock> clock_;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable settled_;
    std::multimap<double, std::function<void()>> pending_; // by due time in seconds of Now()
    static constexpr double NotYet = -1;
    double runUntil_ = NotYet; // stepped: how far the thread may run
    bool running_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace hr
