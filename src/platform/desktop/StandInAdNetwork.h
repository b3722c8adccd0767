#pragma once

// An ad network that sends nothing off the machine. It starts, fills and fails as its settings say,
// and answers from its own thread like a real network: loads a moment later (or at once), a show's
// steps and the impression's revenue as the ad plays.
//
// What the player sees is the business of whoever stages the ad: given a presenter, a show hands it
// the ad's format and a report function, and the presenter reports Displayed, Clicked, Rewarded and
// Closed as the player deals with the card; the reports still reach the caller from the network's
// thread. Without a presenter the ad plays unseen for `adSeconds` and is watched to the end or not.

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/AdNetwork.h"
#include "platform/desktop/WorkerQueue.h"

namespace hr {

class StandInAdNetwork final : public AdNetwork {
public:
    struct Behaviour {
        bool fills = true;
        float loadSeconds = 0; // 0: ready as soon as it is asked for
        int loadFailures = 0;  // the first this many loads fail
        bool failsToDisplay = false;
        float initSeconds = 0;
        std::vector<AdAdapterState> adapters;
        float adSeconds = 2; // how long an unseen ad plays before it closes
        bool watchedToEnd = true;
        std::int64_t revenueMicros = 2000;
        std::string currency = "USD";
        std::string sourceNetwork = "HouseAds";
        bool userConsent = true;
    };
    // From a settings section with the same keys; "adapters" maps class names to whether they start.
    static Behaviour BehaviourFrom(const nlohmann::json& section);

    // Shows the card of one ad; `report` may be called from the main thread, and does nothing once
    // the network is gone.
    using Presenter = std::function<void(AdFormat format, StepCallback report)>;

    explicit StandInAdNetwork(Behaviour behaviour);
    // Reports still pending are dropped.
    ~StandInAdNetwork() override;
    StandInAdNetwork(const StandInAdNetwork&) = delete;
    StandInAdNetwork& operator=(const StandInAdNetwork&) = delete;

    void SetPresenter(Presenter presenter);

    void Initialize(InitCallback done) override;
    bool IsInitialized() const override;
    void SetReports(AdNetworkReports reports) override;
    void SetUserConsent(bool given) override;
    bool HasUserConsent() const override;
    void SetDoNotSell(bool) override {}
    void SetAdapterConsent(const std::string& adapter, const std::string& key, bool value) override;

    bool IsInterstitialReady() const override;
    bool IsRewardedReady() const override;
    void LoadInterstitial() override;
    void LoadRewarded() override;
    void ShowInterstitial(StepCallback steps) override;
    void ShowRewarded(std::string placement, StepCallback steps) override;

    int ShowsStarted() const;
    // "adapter key=value" for each consent an adapter was given.
    std::vector<std::string> AdapterConsents() const;

private:
    enum class Slot { Empty, Loading, Ready };
    struct Relay;

    void Load(Slot& slot, AdFormat format);
    void Fill(Slot& slot, AdFormat format);
    void Show(Slot& slot, AdFormat format, StepCallback steps);
    // Hands one step of a show to its caller, with the impression's revenue once it is displayed.
    void Report(AdFormat format, const StepCallback& steps, AdStep step);
    // Runs `work` on the network's thread after `seconds`, without the lock held.
    void After(float seconds, std::function<void()> work) { worker_.After(seconds, std::move(work)); }

    Behaviour behaviour_;
    mutable std::mutex mutex_;
    AdNetworkReports reports_;
    Presenter presenter_;
    std::shared_ptr<Relay> relay_;
    Slot interstitial_ = Slot::Empty;
    Slot rewarded_ = Slot::Empty;
    int showsStarted_ = 0;
    int loadFailuresLeft_ = 0;
    bool initialized_ = false;
    bool userConsent_ = true;
    std::vector<std::string> adapterConsents_;
    // Last, so that it stops before anything its work reaches is destroyed.
    WorkerQueue worker_;
};

} // namespace hr
