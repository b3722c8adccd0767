#pragma once

// One thread that runs queued work after a delay, in time order, as an outside service's own thread
// answers its callers. Work still queued when the queue is destroyed is dropped.

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

namespace hr {

class WorkerQueue {
public:
    WorkerQueue();
    ~WorkerQueue();
    WorkerQueue(const WorkerQueue&) = delete;
    WorkerQueue& operator=(const WorkerQueue&) = delete;

    void After(float seconds, std::function<void()> work);

private:
    using Clock = std::chrono::steady_clock;
    void Work();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::multimap<Clock::time_point, std::function<void()>> pending_;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace hr
