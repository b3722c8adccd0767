#pragma once

// An ad network that sends nothing off the machine. It starts, fills and fails as its settings say,
// and answers from its own thread like a real network: loads a moment later (or at once), a show's
// steps and the impression's revenue as the ad plays.
//
// What the player sees is the business of whoever stages the ad: given a presenter, a show hands it
// the ad's format and a report function, and the presenter reports Displayed, Clicked, Rewarded and
// Closed as the player deals with the card; the reports still reach the caller from the network's
// thread. Without a presenter the ad plays unseen for `adSeconds` and is watched to the end or not.
//
// A banner loads as the other formats do and, the first time each loaded banner is on screen, reports
// one impression with its revenue. Nothing is drawn for it: the game keeps its screen to itself.

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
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

    // `clock`: the game's, on which the network's delays are measured (see WorkerQueue).
    explicit StandInAdNetwork(Behaviour behaviour, std::shared_ptr<const Clock> clock = {});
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

    bool IsInterstitialReady() const override;
    bool IsRewardedReady() const override;
    void LoadInterstitial() override;
    void LoadRewarded() override;
    void ShowInterstitial(StepCallback steps) override;
    void ShowRewarded(std::string placement, StepCallback steps) override;

    void CreateBanner(const std::string& unitId, BannerLayout layout, BannerReports reports) override;
    void LoadBanner() override;
    void ShowBanner() override;
    void HideBanner() override;
    void DestroyBanner() override;
    bool HasBanner() const override;
    bool IsBannerVisible() const override;

    int ShowsStarted() const;

private:
    enum class Slot { Empty, Loading, Ready };
    struct Relay;
    struct Banner {
        std::string unitId;
        BannerLayout layout;
        BannerReports reports;
        int generation = 0; // tells a late answer for a banner since replaced
        Slot slot = Slot::Empty;
        bool shown = false;
        bool seen = false; // the loaded ad has made its impression
    };

    void Load(Slot& slot, AdFormat format);
    void Fill(Slot& slot, AdFormat format);
    void Show(Slot& slot, AdFormat format, StepCallback steps);
    // Hands one step of a show to its caller, with the impression's revenue once it is displayed.
    void Report(AdFormat format, const StepCallback& steps, AdStep step);
    // Whether this load fills, counting down the failures asked for; the lock is held.
    bool NextLoadFills();
    void FillBanner(int generation);
    // Queues the banner's impression when it is on screen and has not made it yet; the lock is held.
    void QueueBannerImpression();
    AdPaid Paid(AdFormat format) const;
    // Runs `work` on the network's thread after `seconds`, without the lock held.
    void After(float seconds, std::function<void()> work) { worker_.After(seconds, std::move(work)); }

    Behaviour behaviour_;
    mutable std::mutex mutex_;
    AdNetworkReports reports_;
    Presenter presenter_;
    std::shared_ptr<Relay> relay_;
    Slot interstitial_ = Slot::Empty;
    Slot rewarded_ = Slot::Empty;
    std::optional<Banner> banner_;
    int bannerGenerations_ = 0;
    int showsStarted_ = 0;
    int loadFailuresLeft_ = 0;
    bool initialized_ = false;
    bool userConsent_ = true;
    // Last, so that it stops before anything its work reaches is destroyed.
    WorkerQueue worker_;
};

} // namespace hr
