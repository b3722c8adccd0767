#pragma once

// An ad network that sends nothing off the machine. It fills as its settings say (at once unless a
// load time is set), and a show reports like a real network, from its own thread: displayed at once,
// then, once the ad's length has passed, rewarded (when the player is taken to watch to the end) and
// closed. Pictures of the ad itself are the business of whoever stages it.

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

#include <nlohmann/json_fwd.hpp>

#include "platform/AdNetwork.h"

namespace hr {

class StandInAdNetwork final : public AdNetwork {
public:
    struct Behaviour {
        bool fills = true;
        float loadSeconds = 0; // 0: ready as soon as it is asked for
        float adSeconds = 2;   // how long an ad plays before it can close
        bool watchedToEnd = true;
    };
    // From a settings section with the same keys ("fills", "loadSeconds", "adSeconds", "watchedToEnd").
    static Behaviour BehaviourFrom(const nlohmann::json& section);

    explicit StandInAdNetwork(Behaviour behaviour);
    // Reports still pending are dropped.
    ~StandInAdNetwork() override;
    StandInAdNetwork(const StandInAdNetwork&) = delete;
    StandInAdNetwork& operator=(const StandInAdNetwork&) = delete;

    bool IsInterstitialReady() const override;
    bool IsRewardedReady() const override;
    void LoadInterstitial() override;
    void LoadRewarded() override;
    void ShowInterstitial(StepCallback steps) override;
    void ShowRewarded(std::string placement, StepCallback steps) override;

    int ShowsStarted() const;

private:
    enum class Slot { Empty, Loading, Ready };
    using Clock = std::chrono::steady_clock;

    void Load(Slot& slot);
    void Show(Slot& slot, bool rewarded, StepCallback steps);
    // Runs `work` on the network's thread after `seconds`, without the lock held.
    void After(float seconds, std::function<void()> work);
    void Work();

    Behaviour behaviour_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::multimap<Clock::time_point, std::function<void()>> pending_;
    Slot interstitial_ = Slot::Empty;
    Slot rewarded_ = Slot::Empty;
    int showsStarted_ = 0;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace hr
