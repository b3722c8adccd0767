#include "platform/desktop/WorkerQueue.h"

namespace hr {

WorkerQueue::WorkerQueue() : thread_([this] { Work(); }) {}

WorkerQueue::~WorkerQueue() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        pending_.clear();
    }
    wake_.notify_all();
    thread_.join();
}

void WorkerQueue::After(float seconds, std::function<void()> work) {
    auto at = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(seconds));
    {
        std::lock_guard lock(mutex_);
        if (stopping_) return;
        pending_.emplace(at, std::move(work));
    }
    wake_.notify_all();
}

void WorkerQueue::Work() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        if (pending_.empty()) {
            wake_.wait(lock);
            continue;
        }
        auto next = pending_.begin();
        // A copy: the queue may be emptied while this thread waits.
        Clock::time_point due = next->first;
        if (Clock::now() < due) {
            wake_.wait_until(lock, due);
            continue;
        }
        auto work = std::move(next->second);
        pending_.erase(next);
        lock.unlock();
        work();
        lock.lock();
    }
}

} // namespace hr
