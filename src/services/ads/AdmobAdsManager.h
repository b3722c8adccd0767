#pragma once

// The fallback ad network's manager, used by the facade only when the primary network has nothing
// ready. It starts the network and passes consent to its mediation adapters, holds one interstitial
// and one rewarded ad with a load status each, keeps its own interstitial time cap in real seconds,
// and reports every step to analytics as "AdMob" and every paid impression to the reporters. Failed
// loads wait for the facade's next request. The network's reports are handled on the main thread.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "platform/AdNetwork.h"
#include "services/ads/AdsCalling.h"

namespace hr {

class FirebaseAdmobPaidAdEvents;
class SolarEngineObject;

// The unit ids of one platform.
struct AdmobId {
    std::string ADMOB_APP_ID;
    std::string ADMOB_INTERTITIAL_AD_ID;
    std::string ADMOB_REWARDED_AD_ID;
    std::string ADMOB_BANNER_AD_ID;
};

class AdmobAdsManager : public Component {
public:
    static inline Ref<AdmobAdsManager> Instance;
    static constexpr float RewardedReloadSeconds = 2;

    std::shared_ptr<AdNetwork> network; // the run's fallback network unless set before creation
    bool isAdmobInitialized = false;
    Ref<FirebaseAdmobPaidAdEvents> paidAdEvents;
    Ref<SolarEngineObject> solarEngine;
    AdLoadingStatus iAdStatus = AdLoadingStatus::NotLoaded;
    AdLoadingStatus rAdStatus = AdLoadingStatus::NotLoaded;
    AdmobId ADMOB_ANDROID_ID;
    AdmobId ADMOB_IOS_ID;
    std::string interstitialAdErrorMessage, rewardedAdErrorMessage;
    std::string bannerId, interstitialId, rewardedAdId;
    std::string rewardedPlacement = "UnlockClassRoom";
    std::string adNetworkName = "AdMob";

    void Init();
    void LoadInterstitial();
    void LoadRewardedVideo();
    // Declines, reporting FailedToDisplay, when its own cap fails or no ad can be shown.
    void ShowInterstitial(AdNetwork::StepCallback steps);
    void ShowRewardedVideo(AdNetwork::StepCallback steps);
    void SetRewardedPlacement(std::string placement) { rewardedPlacement = std::move(placement); }
    // Whether an ad is held that can be shown; nothing is reported.
    bool IsInterstitialAdReady() const;
    bool IsRewardedAdReady() const;

    // A full-width banner for bannerId at the foot of the screen, replacing any made before; the game
    // shows none.
    void CreateBannerView();
    // Creates the banner when there is none and loads it, once the network has started.
    void LoadBannerAd();
    void DestroyBannerView();
    // Kept for lines the banner's callers may want to note; it writes nothing.
    void Log(const std::string& /*text*/) {}

protected:
    void OnCreated() override;
    void OnStarted() override;

private:
    void OnInitialized(const std::vector<AdAdapterState>& adapters);
    void PassConsent(const std::string& adapter);
    bool Reachable() const;
    bool CanShowAdByTimeCap();

    void OnLoaded(AdFormat format);
    void OnLoadFailed(AdFormat format, const std::string& error);
    void OnPaid(const AdPaid& paid);
    void OnInterstitialStep(AdStep step);
    void OnRewardedStep(AdStep step);

    std::optional<double> capStamp_; // real seconds; absent until the first cap check
    AdNetwork::StepCallback interstitialSteps_;
    AdNetwork::StepCallback rewardSteps_; // cleared once the show has paid
    int rewardedShow_ = 0;
    bool rewardGranted_ = false;
};

} // namespace hr
