/*
 * Drives the primary network's interstitials, rewarded ads and banner, turning its reports into
 * analytics events and passing show steps on to whoever started the show. Interstitial and
 * rewarded loads are refused until ListenOnceStarted has registered for reports, which is tried on
 * enable and then each frame. A load raises its kind's in-flight flag; the answer lowers it and,
 * on failure, schedules the same load method again. Reports are posted to the main thread before
 * they touch the manager's fields. A reward takes a longer way than other steps: it is held back
 * by a delayed call and then given to the show's callback once.
 */
#include "services/ads/MaxAdsManager.h"

#include <algorithm>
#include <utility>

#include <spdlog/spdlog.h>

#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "platform/Reachability.h"
#include "platform/Services.h"
#include "services/MainThreadPost.h"
#include "services/analytics/AdsGA_Helper.h"
#include "services/analytics/GAHandler.h"
#include "services/reports/PaidImpressions.h"
#include "services/reports/SolarEngineObject.h"

namespace hr {

// Shifts 1 left by the failure count: 1 failure gives 2 s, 3 give 8 s, 6 give 64 s. The clamp
// holds longer runs at 64 s and keeps the shift count within the range where the shift is defined.
float MaxAdsManager::RetrySeconds(int failures) {
    return static_cast<float>(1 << std::clamp(failures, 0, LongestRetryExponent));
}

// The base class runs first because it claims Instance, which ListenOnceStarted later compares
// with this manager. A network set beforehand is kept; without services the field stays null and
// the load methods do nothing.
void MaxAdsManager::OnCreated() {
    MediationHandler::OnCreated();
    if (network) return;
    if (auto* services = Services::Of(world())) network = services->primaryAds;
}

void MaxAdsManager::OnEnabled() {
    appId = andridMaxId.AppId;
    InterstitialAdId = andridMaxId.MAX_INTERTITIAL_AD_ID;
    RewardedAdId = andridMaxId.MAX_REWARDED_AD_ID;
    BannerAdId = andridMaxId.MAX_BANNER_AD_ID;
    // A network that has already started is heard at once, without waiting for the first frame.
    ListenOnceStarted();
}

// The network may still be starting when the manager is enabled; it is asked again each frame.
void MaxAdsManager::OnFrame() {
    if (!listening_) ListenOnceStarted();
}

// Only the first manager listens: a later one, staged again by a reloaded scene, would take its reports.
void MaxAdsManager::ListenOnceStarted() {
    if (listening_ || Instance != this || !network || !network->IsInitialized()) return;
    // This flag also opens LoadInterstitial and LoadRewardedVideo, which return early while it is
    // false. Consent is mirrored in this same call, so it reaches the network before this
    // manager's first such load.
    listening_ = true;
    MirrorConsent();
    MainThreadPost post(this);
    AdNetworkReports reports;
    reports.loaded = [post](AdFormat format) { post([format](MaxAdsManager& m) { m.OnLoaded(format); }); };
    reports.loadFailed = [post](AdFormat format, std::string) {
        post([format](MaxAdsManager& m) { m.OnLoadFailed(format); });
    };
    reports.paid = [post](const AdPaid& paid) { post([paid](MaxAdsManager& m) { m.OnPaid(paid); }); };
    network->SetReports(std::move(reports));
    AdsGA_Helper::GA_Log(adNetwrorkName, AdsGAEvents::Initialized);
}

// Reads the consent answer the network holds and writes it back as two opposite flags: consent
// given means do-not-sell is false, consent refused means it is true.
void MaxAdsManager::MirrorConsent() {
    spdlog::info("VM >> SetUserConsent");
    bool given = network->HasUserConsent();
    network->SetUserConsent(given);
    network->SetDoNotSell(!given);
    spdlog::info(given ? "VM >> SetUserConsent AUTHORIZED" : "VM >> SetUserConsent NOT-AUTHORIZED");
}

// Missing services or a missing reachability check count as reachable, so their absence does not
// block loads.
bool MaxAdsManager::Reachable() const {
    auto* services = Services::Of(world());
    return !services || !services->reachability || services->reachability->IsReachable();
}

// --- Interstitials ---

bool MaxAdsManager::IsInterstitialAdReady() {
    if (network && network->IsInterstitialReady()) return true;
    GAHandler::LogAdEvent(AdAction::FailedShow, AdType::Interstitial, adNetwrorkName, "NoFill");
    return false;
}

// Until the manager hears the network, a load's answer would be lost and the request left in flight
// for ever; the next request, once it listens, goes out instead.
void MaxAdsManager::LoadInterstitial() {
    if (!network || !listening_) return;
    // The first request skips this check and goes out even if an ad is ready. isFirstIad drops
    // only when a request is really sent, so one refused below leaves the next still counted as
    // first.
    if (!isFirstIad && network->IsInterstitialReady()) {
        AdsGA_Helper::GA_Log(adNetwrorkName, AdsGAEvents::iad_AlreadyLoaded);
        return;
    }
    if (isIadRequestSent || !Reachable()) return;
    // Raised before the network is called, so an answer handled even during that call would still
    // find the flag up and lower it. OnLoaded and OnLoadFailed are what lower it.
    isIadRequestSent = true;
    isFirstIad = false;
    network->LoadInterstitial();
    AdsGA_Helper::GA_Log(adNetwrorkName, AdsGAEvents::LoadInterstitialAd);
    GAHandler::LogAdEvent(AdAction::Request, AdType::Interstitial, adNetwrorkName, adNetwrorkName);
}

void MaxAdsManager::ShowInterstitial(AdNetwork::StepCallback steps) {
    interstitialSteps_ = std::move(steps);
    network->ShowInterstitial(
        [post = MainThreadPost(this)](AdStep step) { post([step](MaxAdsManager& m) { m.OnInterstitialStep(step); }); });
    AdsGA_Helper::GA_Log(adNetwrorkName, AdsGAEvents::ShowInterstitialAd);
    AdsGA_Helper::GA_Log(adNetwrorkName, AdsGAEvents::InterstitialAdWillDisplay);
}

// The facade, told through the show's steps, takes its ad-break panel down and renews its cap.
void MaxAdsManager::OnInterstitialStep(AdStep step) {
    const std::string& name = adNetwrorkName;
    switch (step) {
    case AdStep::Displayed:
        GAHandler::LogAdEvent(AdAction::Show, AdType::Interstitial, name, name);
        AdsGA_Helper::GA_Log(name, AdsGAEvents::InterstitialAdDisplayed);
        break;
    case AdStep::FailedToDisplay:
        GAHandler::LogAdEvent(AdAction::FailedShow, AdType::Interstitial, name, name, AdError::NoFill);
        AdsGA_Helper::GA_Log(name, AdsGAEvents::iad_failedToShow);
        break;
    case AdStep::Clicked:
        GAHandler::LogAdEvent(AdAction::Clicked, AdType::Interstitial, name, name);
        AdsGA_Helper::GA_Log(name, AdsGAEvents::InterstitialAdClicked);
        break;
    // An interstitial carries no reward, so this step is neither logged nor forwarded.
    case AdStep::Rewarded: return;
    case AdStep::Closed: AdsGA_Helper::GA_Log(name, AdsGAEvents::InterstitialAdClosed); break;
    }
    if (interstitialSteps_) interstitialSteps_(step);
    // Either step ends the show, so the callback and whatever it captured are released. Displayed
    // and Clicked keep it, as more steps follow.
    if (step == AdStep::FailedToDisplay || step == AdStep::Closed) interstitialSteps_ = nullptr;
}

// --- Rewarded ads ---

bool MaxAdsManager::IsRewardedAdReady() {
    return network && network->IsRewardedReady();
}

void MaxAdsManager::LoadRewardedVideo() {
    if (!network || !listening_ || isRadRequestSent || !Reachable()) return;
    isRadRequestSent = true;
    network->LoadRewarded();
    AdsGA_Helper::GA_Log(adNetwrorkName, AdsGAEvents::LoadRewardedAd);
    GAHandler::LogAdEvent(AdAction::Request, AdType::RewardedVideo, adNetwrorkName, adNetwrorkName);
}

void MaxAdsManager::SetRewardedPlacement(std::string placement) {
    adPlacement = std::move(placement);
}

void MaxAdsManager::ShowRewardedVideo(AdNetwork::StepCallback steps) {
    // Clears what an earlier show left behind. Without the cancel, a reward still waiting out its
    // delay would be delivered to the new show's callback.
    rewardSteps_ = nullptr;
    CancelInvoke(&MaxAdsManager::DeliverReward);
    // Each show's reports carry its number, compared on the main thread when they are handled. If
    // show 1 reports after show 2 began, 1 no longer equals rewardedShow_ and the step is dropped.
    int show = ++rewardedShow_;
    rewardGranted_ = false;
    AdsGA_Helper::GA_Log(adNetwrorkName, AdsGAEvents::ShowRewardedAd);
    AdsGA_Helper::GA_Log(adNetwrorkName, AdsGAEvents::RewardedAdWillDisplay);
    network->ShowRewarded(adPlacement, [post = MainThreadPost(this), show](AdStep step) {
        post([step, show](MaxAdsManager& m) {
            if (show == m.rewardedShow_) m.OnRewardedStep(step);
        });
    });
    rewardSteps_ = std::move(steps);
}

void MaxAdsManager::OnRewardedStep(AdStep step) {
    const std::string& name = adNetwrorkName;
    switch (step) {
    case AdStep::Displayed:
        GAHandler::LogAdEvent(AdAction::Show, AdType::RewardedVideo, name, adPlacement);
        AdsGA_Helper::GA_Log(name, AdsGAEvents::RewardedAdDisplayed);
        break;
    case AdStep::FailedToDisplay:
        GAHandler::LogAdEvent(AdAction::FailedShow, AdType::RewardedVideo, name, adPlacement, AdError::NoFill);
        AdsGA_Helper::GA_Log(name, AdsGAEvents::RewardedAdNoInventory);
        break;
    case AdStep::Clicked:
        GAHandler::LogAdEvent(AdAction::Clicked, AdType::RewardedVideo, name, adPlacement);
        AdsGA_Helper::GA_Log(name, AdsGAEvents::RewardedAdClicked);
        break;
    case AdStep::Rewarded:
        // A second grant in the same show stops here, so it is neither logged nor scheduled again.
        // The first returns as well, leaving DeliverReward to tell the caller. If the ad closes
        // 0.1 s after the grant, the caller hears Closed first and Rewarded at 0.3 s.
        if (std::exchange(rewardGranted_, true)) return;
        GAHandler::LogAdEvent(AdAction::RewardReceived, AdType::RewardedVideo, name, adPlacement);
        AdsGA_Helper::GA_Log(name, AdsGAEvents::RewardedAdReward);
        Invoke(&MaxAdsManager::DeliverReward, RewardDelaySeconds);
        return;
    case AdStep::Closed:
        // Lowered so that the reload scheduled below is not turned away by LoadRewardedVideo's
        // in-flight check.
        isRadRequestSent = false;
        AdsGA_Helper::GA_Log(name, AdsGAEvents::RewardedAdClosed);
        Invoke(&MaxAdsManager::LoadRewardedVideo, RewardedReloadSeconds);
        break;
    }
    // Empty once the reward has been handed over, so a Closed that comes later is still logged and
    // still schedules the reload, but is not forwarded.
    if (rewardSteps_) rewardSteps_(step);
}

// Once per show: the steps are let go as the reward is handed over.
void MaxAdsManager::DeliverReward() {
    // The callback is moved out and the member emptied before the call, so a callback that starts
    // another show can store new steps without having them wiped on return. The explicit null
    // matters because moving alone need not leave the member empty.
    auto steps = std::move(rewardSteps_);
    rewardSteps_ = nullptr;
    if (steps) steps(AdStep::Rewarded);
}

// --- Banner ---

void MaxAdsManager::ShowBannerAds() {
    if (!network) return;
    MainThreadPost post(this);
    BannerReports reports;
    reports.loaded = [post](std::string) { post([](MaxAdsManager& m) { m.OnBannerLoaded(); }); };
    reports.loadFailed = [post](std::string) { post([](MaxAdsManager& m) { m.OnBannerLoadFailed(); }); };
    reports.clicked = [post] { post([](MaxAdsManager& m) { m.OnBannerClicked(); }); };
    reports.paid = [post](const AdPaid& paid) { post([paid](MaxAdsManager& m) { m.OnBannerPaid(paid); }); };
    network->CreateBanner(BannerAdId, {.fullWidth = false, .background = 0x000000FF}, std::move(reports));
    network->LoadBanner();
    network->ShowBanner();
}

void MaxAdsManager::RemoveBannerAds() {
    if (network) network->DestroyBanner();
}

void MaxAdsManager::OnBannerLoaded() {
    AdsGA_Helper::GA_Log(adNetwrorkName, AdsGAEvents::BannerAd_Loaded);
    GAHandler::LogAdEvent(AdAction::Loaded, AdType::Banner, adNetwrorkName, adNetwrorkName);
}

void MaxAdsManager::OnBannerLoadFailed() {
    AdsGA_Helper::GA_Log(adNetwrorkName, AdsGAEvents::BannerAd_FailToShow);
    GAHandler::LogAdEvent(AdAction::FailedShow, AdType::Banner, adNetwrorkName, adNetwrorkName);
}

void MaxAdsManager::OnBannerClicked() {
    AdsGA_Helper::GA_Log(adNetwrorkName, AdsGAEvents::BannerAd_Clicked);
    GAHandler::LogAdEvent(AdAction::Clicked, AdType::Banner, adNetwrorkName, adNetwrorkName);
}

// Both reporters are optional and told independently. Unlike OnPaid, this sends no design event.
void MaxAdsManager::OnBannerPaid(const AdPaid& paid) {
    if (solarEngine) solarEngine->TrackSolarEngineAdImpression(AdType::Banner, paid, MediationPlatform::Max);
    if (paidEvents) paidEvents->OnAdRevenuePaid(paid);
}

// --- Load answers and revenue ---

void MaxAdsManager::OnLoaded(AdFormat format) {
    const std::string& name = adNetwrorkName;
    if (format == AdFormat::Interstitial) {
        isIadRequestSent = false;
        AdsGA_Helper::GA_Log(name, AdsGAEvents::InterstitialAdLoaded);
        GAHandler::LogAdEvent(AdAction::Loaded, AdType::Interstitial, name, name);
        retryInterstitialAttempt = 0;
    } else {
        retryRewardedAttempt = 0;
        isRadRequestSent = false;
        AdsGA_Helper::GA_Log(name, AdsGAEvents::RewardedAdLoaded);
        GAHandler::LogAdEvent(AdAction::Loaded, AdType::RewardedVideo, name, name);
    }
}

void MaxAdsManager::OnLoadFailed(AdFormat format) {
    if (format == AdFormat::Interstitial) {
        // Must be lowered before the retry runs, or the load method would take the failed request
        // for one still in flight and return.
        isIadRequestSent = false;
        AdsGA_Helper::GA_Log(adNetwrorkName, AdsGAEvents::InterstitialAdNoInventory);
        // The count is raised before it is used, so the first failure waits 2 s rather than 1 s.
        // The two kinds count separately: rewarded failures do not lengthen the interstitial wait.
        Invoke(&MaxAdsManager::LoadInterstitial, RetrySeconds(++retryInterstitialAttempt));
    } else {
        isRadRequestSent = false;
        AdsGA_Helper::GA_Log(adNetwrorkName, AdsGAEvents::RewardedAdNoInventory);
        Invoke(&MaxAdsManager::LoadRewardedVideo, RetrySeconds(++retryRewardedAttempt));
    }
}

void MaxAdsManager::OnPaid(const AdPaid& paid) {
    bool interstitial = paid.format == AdFormat::Interstitial;
    AdType type = interstitial ? AdType::Interstitial : AdType::RewardedVideo;
    if (solarEngine) solarEngine->TrackSolarEngineAdImpression(type, paid, MediationPlatform::Max);
    if (paidEvents) paidEvents->OnAdRevenuePaid(paid);
    // Goes round the suffix table, whose paid entries read "iAd:PaidEvent" and "rAd:PaidEvent";
    // the event sent here is, for example, "Applovin Max:iAd:OnPaidEvent".
    AdsGA_Helper::LogGAEvent(adNetwrorkName, interstitial ? "iAd:OnPaidEvent" : "rAd:OnPaidEvent");
}

} // namespace hr
