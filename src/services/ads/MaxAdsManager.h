#pragma once

// The primary ad network's manager. It mirrors the network's consent answer into its privacy flags,
// keeps one interstitial and one rewarded load in flight at most, retries a failed load after 2 s,
// doubling up to 64 s, hands the reward over 0.3 s after the network grants it, and reports every step
// to analytics as "Applovin Max" and every paid impression to the reporters.
//
// It takes the network's reports only once the network has started, whenever that is, and handles
// them on the main thread.

#include <memory>
#include <string>

#include "platform/AdNetwork.h"
#include "services/ads/MediationHandler.h"

namespace hr {

class FirebaseMaxPaidEvents;
class SolarEngineObject;

// The unit ids of one platform.
struct MaxAppId {
    std::string AppId;
    std::string MAX_INTERTITIAL_AD_ID;
    std::string MAX_REWARDED_AD_ID;
    std::string MAX_BANNER_AD_ID;
};

class MaxAdsManager : public MediationHandler {
public:
    static constexpr float RewardDelaySeconds = 0.3f;
    static constexpr float RewardedReloadSeconds = 2;
    static constexpr int LongestRetryExponent = 6; // 64 s

    std::shared_ptr<AdNetwork> network; // the run's primary network unless set before creation
    Ref<SolarEngineObject> solarEngine;
    Ref<FirebaseMaxPaidEvents> paidEvents;
    MaxAppId andridMaxId;
    MaxAppId iosMaxId;

    std::string appId, InterstitialAdId, RewardedAdId, BannerAdId;
    int retryInterstitialAttempt = 0;
    int retryRewardedAttempt = 0;
    std::string adNetwrorkName = "Applovin Max";
    bool isIadRequestSent = false;
    bool isRadRequestSent = false;
    bool isFirstIad = true;
    std::string adPlacement = "UnlockClassRoom";

    bool IsInterstitialAdReady() override;
    bool IsRewardedAdReady() override;
    void LoadInterstitial() override;
    void LoadRewardedVideo() override;
    void ShowInterstitial(AdNetwork::StepCallback steps) override;
    void ShowRewardedVideo(AdNetwork::StepCallback steps) override;
    void SetRewardedPlacement(std::string placement) override;
    // A banner for BannerAdId, centred at the foot of the screen on opaque black; the game shows none.
    void ShowBannerAds();
    // Destroys the banner of BannerAdId.
    void RemoveBannerAds() override;

    // Seconds before the retry that follows `failures` failed loads in a row.
    static float RetrySeconds(int failures);
    bool IsListening() const { return listening_; }

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnFrame() override;

private:
    void ListenOnceStarted();
    void MirrorConsent();
    bool Reachable() const;

    void OnLoaded(AdFormat format);
    void OnLoadFailed(AdFormat format);
    void OnPaid(const AdPaid& paid);
    void OnInterstitialStep(AdStep step);
    void OnRewardedStep(AdStep step);
    void DeliverReward();
    void OnBannerLoaded();
    void OnBannerLoadFailed();
    void OnBannerClicked();
    void OnBannerPaid(const AdPaid& paid);
    void Design(std::string_view suffix) const;

    bool listening_ = false;
    AdNetwork::StepCallback interstitialSteps_;
    AdNetwork::StepCallback rewardSteps_; // the current rewarded show's; cleared once it is paid
    int rewardedShow_ = 0;                // counts shows, so a late report of an old one is dropped
    bool rewardGranted_ = false;          // the current show has been granted its reward
};

} // namespace hr
