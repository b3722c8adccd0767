#pragma once

// What the ad facade asks of the primary ad network's manager. The first handler created is the
// Instance and keeps its object across scene loads; a later one is left alone and not used.

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "platform/AdNetwork.h"
#include "services/ads/AdsCalling.h"

namespace hr {

class MediationHandler : public Component {
public:
    static inline Ref<MediationHandler> Instance;

    // The load state of each kind, for a manager that keeps one by state rather than by request.
    AdLoadingStatus iAdStatus = AdLoadingStatus::NotLoaded;
    AdLoadingStatus rAdStatus = AdLoadingStatus::NotLoaded;

    // The hook for work once the network has started; the handler itself has none.
    void AdsInitialized() {}

    virtual bool IsInterstitialAdReady() = 0;
    virtual bool IsRewardedAdReady() = 0;
    // Also scheduled by name, as delayed calls, by the facade and the retries.
    virtual void LoadInterstitial() = 0;
    virtual void LoadRewardedVideo() = 0;
    // `steps` hears the show's steps on the main thread; for a rewarded ad Rewarded comes at most once.
    virtual void ShowInterstitial(AdNetwork::StepCallback steps) = 0;
    virtual void ShowRewardedVideo(AdNetwork::StepCallback steps) = 0;
    // The placement's member name, sent with the rewarded show's events.
    virtual void SetRewardedPlacement(std::string placement) = 0;
    virtual void RemoveBannerAds() = 0;

protected:
    void OnCreated() override {
        if (Instance) return;
        Instance = this;
        if (!object().Parent()) object().KeepAcrossLoads();
    }
};

} // namespace hr
