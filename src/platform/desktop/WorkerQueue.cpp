#include "platform/desktop/WorkerQueue.h"

#include <algorithm>
#include <vector>

#include "engine/timing/Clock.h"

namespace hr {
namespace {

// The stepped queues alive now, in the order they were made.
struct SteppedQueues {
    std::mutex mutex;
    std::vector<WorkerQueue*> queues;
};

SteppedQueues& Stepped() {
    static SteppedQueues stepped;
    return stepped;
}

} // namespace

WorkerQueue::WorkerQueue(std::shared_ptr<const Clock> clock) : clock_(std::move(clock)) {
    thread_ = std::thread([this] { Work(); });
    if (!clock_) return;
    std::lock_guard lock(Stepped().mutex);
    Stepped().queues.push_back(this);
}

WorkerQueue::~WorkerQueue() {
    if (clock_) {
        std::lock_guard lock(Stepped().mutex);
        std::erase(Stepped().queues, this);
    }
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        pending_.clear();
    }
    wake_.notify_all();
    thread_.join();
}

double WorkerQueue::Now() const {
    if (clock_) return clock_->RealSeconds();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

void WorkerQueue::After(float seconds, std::function<void()> work) {
    const double due = Now() + std::max(0.0f, seconds);
    {
        std::lock_guard lock(mutex_);
        if (stopping_) return;
        pending_.emplace(due, std::move(work));
    }
    wake_.notify_all();
}

bool WorkerQueue::HasDue(double until) const {
    return !pending_.empty() && pending_.begin()->first <= until;
}

void WorkerQueue::Work() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        // A stepped queue runs only as far as the main thread lets it; a free one up to the time now.
        const double until = clock_ ? runUntil_ : Now();
        if (!HasDue(until)) {
            if (clock_ || pending_.empty()) {
                settled_.notify_all();
                wake_.wait(lock);
            } else {
                const auto wait = std::chrono::duration<double>(pending_.begin()->first - until);
                wake_.wait_for(lock, std::chrono::duration_cast<std::chrono::steady_clock::duration>(wait));
            }
            continue;
        }
        auto next = pending_.begin();
        auto work = std::move(next->second);
        pending_.erase(next);
        running_ = true;
        lock.unlock();
        work();
        lock.lock();
        running_ = false;
    }
    settled_.notify_all();
}

void WorkerQueue::Settle() {
    std::unique_lock lock(mutex_);
    const double now = Now();
    // Nothing due: the thread would wake only to find that out, so the frame need not wait for it.
    if (!running_ && !HasDue(now)) return;
    runUntil_ = now;
    wake_.notify_all();
    settled_.wait(lock, [this] { return stopping_ || (!running_ && !HasDue(runUntil_)); });
    // Until the next settle the thread waits, even for work that is due at once.
    runUntil_ = NotYet;
}

void WorkerQueue::SettleAll() {
    std::lock_guard lock(Stepped().mutex);
    for (WorkerQueue* queue : Stepped().queues) queue->Settle();
}

} // namespace hr
