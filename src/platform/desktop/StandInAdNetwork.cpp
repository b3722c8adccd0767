#include "platform/desktop/StandInAdNetwork.h"

#include <nlohmann/json.hpp>

namespace hr {

StandInAdNetwork::Behaviour StandInAdNetwork::BehaviourFrom(const nlohmann::json& section) {
    Behaviour behaviour;
    if (!section.is_object()) return behaviour;
    behaviour.fills = section.value("fills", behaviour.fills);
    behaviour.loadSeconds = section.value("loadSeconds", behaviour.loadSeconds);
    behaviour.adSeconds = section.value("adSeconds", behaviour.adSeconds);
    behaviour.watchedToEnd = section.value("watchedToEnd", behaviour.watchedToEnd);
    return behaviour;
}

StandInAdNetwork::StandInAdNetwork(Behaviour behaviour) : behaviour_(behaviour), thread_([this] { Work(); }) {}

StandInAdNetwork::~StandInAdNetwork() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        pending_.clear();
    }
    wake_.notify_all();
    thread_.join();
}

bool StandInAdNetwork::IsInterstitialReady() const {
    std::lock_guard lock(mutex_);
    return interstitial_ == Slot::Ready;
}

bool StandInAdNetwork::IsRewardedReady() const {
    std::lock_guard lock(mutex_);
    return rewarded_ == Slot::Ready;
}

int StandInAdNetwork::ShowsStarted() const {
    std::lock_guard lock(mutex_);
    return showsStarted_;
}

void StandInAdNetwork::LoadInterstitial() {
    Load(interstitial_);
}

void StandInAdNetwork::LoadRewarded() {
    Load(rewarded_);
}

void StandInAdNetwork::Load(Slot& slot) {
    std::unique_lock lock(mutex_);
    if (slot != Slot::Empty) return;
    if (behaviour_.loadSeconds <= 0) {
        slot = behaviour_.fills ? Slot::Ready : Slot::Empty;
        return;
    }
    slot = Slot::Loading;
    lock.unlock();
    After(behaviour_.loadSeconds, [this, &slot] {
        std::lock_guard filled(mutex_);
        slot = behaviour_.fills ? Slot::Ready : Slot::Empty;
    });
}

void StandInAdNetwork::ShowInterstitial(StepCallback steps) {
    Show(interstitial_, false, std::move(steps));
}

void StandInAdNetwork::ShowRewarded(std::string, StepCallback steps) {
    Show(rewarded_, true, std::move(steps));
}

void StandInAdNetwork::Show(Slot& slot, bool rewarded, StepCallback steps) {
    bool ready = false;
    {
        std::lock_guard lock(mutex_);
        ready = slot == Slot::Ready;
        if (ready) {
            slot = Slot::Empty;
            ++showsStarted_;
        }
    }
    if (!ready) {
        After(0, [steps] { steps(AdStep::FailedToDisplay); });
        return;
    }
    After(0, [steps] { steps(AdStep::Displayed); });
    bool reward = rewarded && behaviour_.watchedToEnd;
    After(behaviour_.adSeconds, [steps, reward] {
        if (reward) steps(AdStep::Rewarded);
        steps(AdStep::Closed);
    });
}

void StandInAdNetwork::After(float seconds, std::function<void()> work) {
    auto at = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(seconds));
    {
        std::lock_guard lock(mutex_);
        pending_.emplace(at, std::move(work));
    }
    wake_.notify_all();
}

void StandInAdNetwork::Work() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        if (pending_.empty()) {
            wake_.wait(lock);
            continue;
        }
        auto next = pending_.begin();
        if (Clock::now() < next->first) {
            wake_.wait_until(lock, next->first);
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
