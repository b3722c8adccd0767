#pragma once

// The one door through which the game asks for ads. Behind it stand two ad networks: the primary is
// always tried first, the fallback only when the primary has nothing ready. Interstitials between
// activities are held to a time cap and announced by an ad-break panel for a moment before they show;
// a rewarded ad is shown for a placement and runs its reward once, only when the player has watched it
// to the end. Network reports may arrive on any thread; the facade handles them on the main thread.
//
//     if (!AdsCalling::Instance->ShowRewardedAd(RewardedPlacement::DoubleReward, this, &Panel::Doubled))
//         AdsCalling::Instance->ShowAdToast();

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "platform/AdNetwork.h"

namespace hr {

// What a rewarded ad is for; the member name is its analytics placement.
enum class RewardedPlacement : std::int32_t {
    UnlockClassRoom = 0,
    FreeCurrency = 1,
    UnlockActivity = 2,
    DoubleReward = 3,
    CorridorInteractions = 4,
    PlayBasketBall = 5,
    Cycling = 6,
    GymActivity = 7,
    FootballActivity = 8,
    TeacherComingLate = 9,
    FindingObjectActivity = 10,
};
std::string_view NameOf(RewardedPlacement placement);

// A network manager's load state.
enum class AdLoadingStatus : std::int32_t { NotLoaded = 0, Loading = 1, Loaded = 2, NoInventory = 3 };

class AdsCalling : public Component {
public:
    // The first facade created; later ones are left alone and not used.
    static inline Ref<AdsCalling> Instance;

    static constexpr float AdBreakSeconds = 1.5f;
    static constexpr float FallbackInterstitialDelay = 2;
    static constexpr float PrimaryRewardedDelay = 4;
    static constexpr float FallbackRewardedDelay = 6;

    Ref<Object> adBreakPanel;
    // The run's networks unless set before the facade is created.
    std::shared_ptr<AdNetwork> primary;
    std::shared_ptr<AdNetwork> fallback;

    // Primary at once, fallback 2 s later (game time).
    void LoadInterstitialAd();
    // Primary 4 s later, fallback 6 s later (game time).
    void LoadRewardedAd();
    // Starts ShowIad; nothing is reported back.
    void ShowInterstitialAd();
    Routine ShowIad();

    // True when a show was started. The reward runs later, at most once, while its owner lives.
    bool ShowRewardedAd(RewardedPlacement placement, Ref<Referable> owner, std::function<void()> reward);
    template <typename T>
    bool ShowRewardedAd(RewardedPlacement placement, T* owner, void (T::*reward)()) {
        return ShowRewardedAd(placement, Ref<Referable>(owner), [owner, reward] { (owner->*reward)(); });
    }
    bool IsRewardedAdReady() const;

    // What a caller does when no rewarded ad was ready: the notice slides in, and a load is asked for.
    void ShowAdToast();

    void DisableAdBreak();
    // From an interstitial's break notice until the ad closes or fails to show: what the game shows
    // beneath it is not seen meanwhile.
    bool InterstitialOnScreen() const { return interstitialOnScreen_; }
    // Passes when no interstitial was stamped yet (and stamps), or when at least the stored "AdsDelay"
    // seconds of real time have passed since the stamp. A failure is reported to analytics.
    bool CanShowAdByTimeCap();
    // Stamps the cap; done when a primary interstitial closes.
    void ResetTimer();

protected:
    void OnCreated() override;

private:
    void LoadFallbackInterstitial();
    void LoadPrimaryRewarded();
    void LoadFallbackRewarded();
    void OnInterstitialStep(AdStep step, bool fromPrimary);
    // Hands a network's reports to the main thread, dropped once this facade is gone.
    AdNetwork::StepCallback OnMainThread(std::function<void(AdStep)> handle);
    double RealNow() const;

    std::optional<double> capStamp_; // real seconds; absent until the first cap check
    bool interstitialOnScreen_ = false;
};

} // namespace hr
