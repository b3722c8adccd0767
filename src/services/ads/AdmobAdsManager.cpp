/*
 * Takes one ad network through starting, loading, showing and reporting. Creation finds the
 * network, the start copies the unit ids and initializes it, and the answer to that installs the
 * report callbacks and opens the gate for loads. Every callback handed to the network goes through
 * MainThreadPost, so the handlers here change the load statuses and the saved step callbacks
 * without locks. A show saves its caller's callback, does its own bookkeeping on each step and
 * then passes the step on, with the reward handled apart from the rest.
 */
#include "services/ads/AdmobAdsManager.h"

#include <utility>

#include <spdlog/spdlog.h>

#include "core/PreferenceHandler.h"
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

namespace {

// The ad events of this network carry "Admob", its design events "AdMob".
constexpr std::string_view EventNetwork = "Admob";
constexpr std::string_view InterstitialPlacement = "InterstitialPlacement";
// Used for requests and loads, when no placement has been chosen yet; the show events carry
// rewardedPlacement instead.
constexpr std::string_view RewardedPlacementName = "RewardedPlacement";

} // namespace

// The first manager created claims Instance, and a later one leaves it alone. Only a root object
// is kept across loads here; a child's lifetime is left to its parent.
void AdmobAdsManager::OnCreated() {
    if (!Instance) {
        Instance = this;
        if (!object().Parent()) object().KeepAcrossLoads();
    }
    // A network set beforehand wins. Without services it stays null, which is why the public calls
    // test it before use.
    if (!network)
        if (auto* services = Services::Of(world())) network = services->fallbackAds;
}

// The ids are copied once, so ADMOB_ANDROID_ID has to be filled before the start; a later change
// does not reach the copies.
void AdmobAdsManager::OnStarted() {
    bannerId = ADMOB_ANDROID_ID.ADMOB_BANNER_AD_ID;
    interstitialId = ADMOB_ANDROID_ID.ADMOB_INTERTITIAL_AD_ID;
    rewardedAdId = ADMOB_ANDROID_ID.ADMOB_REWARDED_AD_ID;
    Init();
}

// Only the first manager starts the network: a later one, staged again by a reloaded scene, would take
// its reports.
void AdmobAdsManager::Init() {
    if (!network || Instance != this) return;
    AdsGA_Helper::GA_Log(adNetworkName, AdsGAEvents::Initializing);
    // The post holds a Ref to this manager, so an answer that arrives after the manager is
    // destroyed is dropped instead of running on a dead object.
    MainThreadPost post(this);
    network->Initialize([post](std::vector<AdAdapterState> adapters) {
        post([adapters = std::move(adapters)](AdmobAdsManager& m) { m.OnInitialized(adapters); });
    });
}

// The order matters: consent goes to the ready adapters first, then the reports are installed, and
// only then does isAdmobInitialized let loads through. Raised earlier, the flag could allow a load
// whose answer nobody receives, leaving its status at Loading and blocking further requests.
void AdmobAdsManager::OnInitialized(const std::vector<AdAdapterState>& adapters) {
    AdsGA_Helper::GA_Log(adNetworkName, AdsGAEvents::Initialized);
    // An adapter that is not ready gets no consent call, only an event, and does not stop the
    // others.
    for (const auto& adapter : adapters) {
        if (adapter.ready)
            PassConsent(adapter.className);
        else
            AdsGA_Helper::GA_Log(adNetworkName, AdsGAEvents::AdaptersNotInitialized);
    }
    AdsGA_Helper::GA_Log(adNetworkName, AdsGAEvents::AdaptersInitialized);

    MainThreadPost post(this);
    AdNetworkReports reports;
    reports.loaded = [post](AdFormat format) { post([format](AdmobAdsManager& m) { m.OnLoaded(format); }); };
    reports.loadFailed = [post](AdFormat format, std::string error) {
        post([format, error](AdmobAdsManager& m) { m.OnLoadFailed(format, error); });
    };
    // The reference may be gone by the next frame, so the posted work takes its own copy of paid.
    reports.paid = [post](const AdPaid& paid) { post([paid](AdmobAdsManager& m) { m.OnPaid(paid); }); };
    network->SetReports(std::move(reports));
    isAdmobInitialized = true;
}

// Each adapter takes consent its own way; the first name that matches decides.
void AdmobAdsManager::PassConsent(const std::string& adapter) {
    spdlog::info("Adapter: {}", adapter);
    // The search is case-sensitive and matches anywhere in the class name, so "com.plexa.Adapter"
    // is caught and "Plexa" is not. An adapter that matches no branch is logged above and
    // otherwise left alone.
    if (adapter.find("plexa") != std::string::npos) {
        network->SetAdapterConsent(adapter, "privacy.consent", true);
        spdlog::info("Consent sent to {}", adapter);
        GAHandler::LogDesignEvent("Admob:Consent:PlexaAds");
    } else if (adapter.find("applovin") != std::string::npos) {
        GAHandler::LogDesignEvent("Admob:Consent:AppLovin");
    } else if (adapter.find("ironsource") != std::string::npos) {
        network->SetAdapterConsent(adapter, "", true);
        spdlog::info("Consent sent to {}", adapter);
        GAHandler::LogDesignEvent("Admob:Consent:IronSource");
    }
}

// With no services or no reachability check the network counts as reachable, so loads are held
// back only by a definite no.
bool AdmobAdsManager::Reachable() const {
    auto* services = Services::Of(world());
    return !services || !services->reachability || services->reachability->IsReachable();
}

// Asks the network itself and not iAdStatus, which records the last report and may differ from
// what can be shown now.
bool AdmobAdsManager::IsInterstitialAdReady() const {
    return network && network->IsInterstitialReady();
}

bool AdmobAdsManager::IsRewardedAdReady() const {
    return network && network->IsRewardedReady();
}

// --- Interstitials ---

void AdmobAdsManager::LoadInterstitial() {
    // One request at a time: a load in flight or an ad in hand turns this call away. NotLoaded and
    // NoInventory pass, so a failed load can be tried again.
    if (iAdStatus == AdLoadingStatus::Loaded || iAdStatus == AdLoadingStatus::Loading) return;
    if (IsInterstitialAdReady() || !isAdmobInitialized || !Reachable()) return;
    // Set before the network is asked; the answer is posted to a later frame and so replaces
    // Loading, not the other way round.
    iAdStatus = AdLoadingStatus::Loading;
    AdsGA_Helper::GA_Log(adNetworkName, AdsGAEvents::LoadInterstitialAd);
    GAHandler::LogAdEvent(AdAction::Request, AdType::Interstitial, EventNetwork, InterstitialPlacement);
    network->LoadInterstitial();
}

// The same rule as the facade's cap, on this network's own stamp, in real seconds.
bool AdmobAdsManager::CanShowAdByTimeCap() {
    double now = world().GetClock().RealSeconds();
    // The first check has nothing to compare with, so it passes and starts the count.
    if (!capStamp_) {
        capStamp_ = now;
        return true;
    }
    // With a delay of 30 and a stamp of 100, a check at 120 is refused because 20 is below 30, and
    // one at 130 passes. Passing does not move the stamp; a closed ad does.
    if (now - *capStamp_ < PreferenceHandler::AdsDelay()) {
        GAHandler::LogDesignEvent("AdMob:iAd:ShowCallFailed:TimeCap");
        return false;
    }
    return true;
}

void AdmobAdsManager::ShowInterstitial(AdNetwork::StepCallback steps) {
    // A refusal calls steps at once, before this method returns, while the steps of a shown ad
    // arrive in later frames. Callers must be ready for both.
    if (!CanShowAdByTimeCap()) return steps(AdStep::FailedToDisplay);
    if (!IsInterstitialAdReady()) {
        GAHandler::LogAdEvent(AdAction::FailedShow, AdType::Interstitial, EventNetwork, InterstitialPlacement);
        return steps(AdStep::FailedToDisplay);
    }
    // Saved before the network is called, so the callback is in place for the first step.
    interstitialSteps_ = std::move(steps);
    AdsGA_Helper::GA_Log(adNetworkName, AdsGAEvents::ShowInterstitialAd);
    AdsGA_Helper::GA_Log(adNetworkName, AdsGAEvents::InterstitialAdWillDisplay);
    network->ShowInterstitial([post = MainThreadPost(this)](AdStep step) {
        post([step](AdmobAdsManager& m) { m.OnInterstitialStep(step); });
    });
}

// Updates the status, the cap and the analytics first, so the caller's callback already sees the
// new state when the step is passed on.
void AdmobAdsManager::OnInterstitialStep(AdStep step) {
    switch (step) {
    case AdStep::Displayed:
        // The ad is used up once it is on screen, so a load for the next one may start while this
        // one still plays.
        iAdStatus = AdLoadingStatus::NotLoaded;
        AdsGA_Helper::GA_Log(adNetworkName, AdsGAEvents::InterstitialAdDisplayed);
        GAHandler::LogAdEvent(AdAction::Show, AdType::Interstitial, EventNetwork, InterstitialPlacement);
        break;
    case AdStep::Clicked:
        AdsGA_Helper::GA_Log(adNetworkName, AdsGAEvents::InterstitialAdClicked);
        GAHandler::LogAdEvent(AdAction::Clicked, AdType::Interstitial, EventNetwork, InterstitialPlacement);
        break;
    case AdStep::Closed:
        AdsGA_Helper::GA_Log(adNetworkName, AdsGAEvents::InterstitialAdClosed);
        iAdStatus = AdLoadingStatus::NotLoaded;
        // The delay counts from the close, so the time spent watching does not use it up. A failed
        // show leaves the stamp as it was.
        capStamp_ = world().GetClock().RealSeconds();
        break;
    case AdStep::FailedToDisplay: iAdStatus = AdLoadingStatus::NotLoaded; break;
    // An interstitial pays nothing, so this step is not passed on.
    case AdStep::Rewarded: return;
    }
    if (interstitialSteps_) interstitialSteps_(step);
    // Displayed and Clicked keep the callback because more steps follow; these two end the show.
    if (step == AdStep::FailedToDisplay || step == AdStep::Closed) interstitialSteps_ = nullptr;
}

// --- Rewarded ads ---

void AdmobAdsManager::LoadRewardedVideo() {
    if (rAdStatus == AdLoadingStatus::Loaded || rAdStatus == AdLoadingStatus::Loading) return;
    if (IsRewardedAdReady() || !isAdmobInitialized || !Reachable()) return;
    AdsGA_Helper::GA_Log(adNetworkName, AdsGAEvents::LoadRewardedAd);
    GAHandler::LogAdEvent(AdAction::Request, AdType::RewardedVideo, EventNetwork, RewardedPlacementName);
    rAdStatus = AdLoadingStatus::Loading;
    network->LoadRewarded();
}

void AdmobAdsManager::ShowRewardedVideo(AdNetwork::StepCallback steps) {
    if (!IsRewardedAdReady()) {
        // The refused show asks for a load, so that a later try may find an ad. The load's own
        // guards still apply.
        LoadRewardedVideo();
        GAHandler::LogAdEvent(AdAction::FailedShow, AdType::RewardedVideo, EventNetwork, rewardedPlacement);
        return steps(AdStep::FailedToDisplay);
    }
    rewardSteps_ = std::move(steps);
    // Numbers the show so that late steps can be told apart: if show 3 reports its close after
    // show 4 has begun, 3 no longer equals rewardedShow_ and the step is dropped, leaving show 4's
    // callback and reward flag untouched.
    int show = ++rewardedShow_;
    rewardGranted_ = false;
    AdsGA_Helper::GA_Log(adNetworkName, AdsGAEvents::ShowRewardedAd);
    AdsGA_Helper::GA_Log(adNetworkName, AdsGAEvents::RewardedAdWillDisplay);
    network->ShowRewarded(rewardedPlacement, [post = MainThreadPost(this), show](AdStep step) {
        post([step, show](AdmobAdsManager& m) {
            if (show == m.rewardedShow_) m.OnRewardedStep(step);
        });
    });
}

// Rewarded is handed over inside its own case and returns; the other steps reach the shared call
// at the end. After a reward the callback is gone, so the caller hears of Closed only when the ad
// closed without paying first.
void AdmobAdsManager::OnRewardedStep(AdStep step) {
    switch (step) {
    case AdStep::Displayed:
        spdlog::info("Rewarded ad full screen content opened.");
        rAdStatus = AdLoadingStatus::NotLoaded;
        GAHandler::LogAdEvent(AdAction::Show, AdType::RewardedVideo, adNetworkName, rewardedPlacement);
        AdsGA_Helper::GA_Log(adNetworkName, AdsGAEvents::RewardedAdDisplayed);
        break;
    case AdStep::Rewarded: {
        // Once per show: the steps are let go as the reward is handed over.
        if (std::exchange(rewardGranted_, true)) return;
        auto steps = std::move(rewardSteps_);
        // A moved-from std::function has no specified content, so it is emptied outright. This
        // happens before the call because the caller may start another show, whose callback must
        // not be wiped.
        rewardSteps_ = nullptr;
        if (steps) steps(AdStep::Rewarded);
        AdsGA_Helper::GA_Log(adNetworkName, AdsGAEvents::RewardedAdReward);
        GAHandler::LogAdEvent(AdAction::RewardReceived, AdType::RewardedVideo, EventNetwork, rewardedPlacement);
        // Displayed has already put the status back to NotLoaded, so the delayed load passes the
        // status check unless another load has begun meanwhile.
        Invoke(&AdmobAdsManager::LoadRewardedVideo, RewardedReloadSeconds);
        return;
    }
    case AdStep::Closed:
        spdlog::info("Rewarded ad full screen content closed.");
        rAdStatus = AdLoadingStatus::NotLoaded;
        AdsGA_Helper::GA_Log(adNetworkName, AdsGAEvents::RewardedAdClosed);
        break;
    case AdStep::FailedToDisplay: rAdStatus = AdLoadingStatus::NotLoaded; break;
    case AdStep::Clicked: break;
    }
    if (rewardSteps_) rewardSteps_(step);
}

// --- Load answers and revenue ---

void AdmobAdsManager::OnLoaded(AdFormat format) {
    // Any format but Interstitial is taken as rewarded; banners report through their own
    // BannerReports.
    if (format == AdFormat::Interstitial) {
        iAdStatus = AdLoadingStatus::Loaded;
        AdsGA_Helper::GA_Log(adNetworkName, AdsGAEvents::InterstitialAdLoaded);
        GAHandler::LogAdEvent(AdAction::Loaded, AdType::Interstitial, EventNetwork, InterstitialPlacement);
    } else {
        spdlog::info("Rewarded ad loaded with response : {}", rewardedAdId);
        rAdStatus = AdLoadingStatus::Loaded;
        AdsGA_Helper::GA_Log(adNetworkName, AdsGAEvents::RewardedAdLoaded);
        GAHandler::LogAdEvent(AdAction::Loaded, AdType::RewardedVideo, EventNetwork, RewardedPlacementName);
    }
}

void AdmobAdsManager::OnLoadFailed(AdFormat format, const std::string& error) {
    if (format == AdFormat::Interstitial) {
        spdlog::info("_interstitialAd ad failed to load an ad with error : {}", error);
        interstitialAdErrorMessage = error;
        // NoInventory does not block the load methods, so the next request goes out again. Nothing
        // is retried from here.
        iAdStatus = AdLoadingStatus::NoInventory;
        AdsGA_Helper::GA_Log(adNetworkName, AdsGAEvents::InterstitialAdNoInventory);
    } else {
        rAdStatus = AdLoadingStatus::NoInventory;
        AdsGA_Helper::GA_Log(adNetworkName, AdsGAEvents::RewardedAdNoInventory);
        rewardedAdErrorMessage = error;
    }
}

void AdmobAdsManager::OnPaid(const AdPaid& paid) {
    bool interstitial = paid.format == AdFormat::Interstitial;
    spdlog::info("{} ad paid {} {}.", interstitial ? "Interstitial" : "Rewarded", paid.micros, paid.currency);
    // The two reporters are independent and optional; either one may be unset without affecting
    // the other.
    if (paidAdEvents) {
        if (interstitial)
            paidAdEvents->InterstitialAd_OnPaidEvent(paid, paid.adapter);
        else
            paidAdEvents->RewardedAd_OnPaidEvent(paid, paid.adapter);
    }
    if (solarEngine)
        solarEngine->TrackSolarEngineAdImpression(interstitial ? AdType::Interstitial : AdType::RewardedVideo, paid,
                                                  MediationPlatform::Admob);
}

// --- Banner ---

void AdmobAdsManager::CreateBannerView() {
    if (!network) return;
    spdlog::info("Creating banner view");
    // The old banner goes first, so its replacement is never created beside it.
    DestroyBannerView();
    BannerReports reports;
    MainThreadPost post(this);
    reports.loaded = [post](std::string response) {
        post([response](AdmobAdsManager&) { spdlog::info("Banner view loaded an ad with response : {}", response); });
    };
    reports.loadFailed = [post](std::string error) {
        post([error](AdmobAdsManager&) { spdlog::error("Banner view failed to load an ad with error : {}", error); });
    };
    reports.paid = [post](const AdPaid& paid) {
        post([paid](AdmobAdsManager&) { spdlog::info("Banner view paid {} {}.", paid.micros, paid.currency); });
    };
    // Builds a callback that logs one fixed line. Only the pointer is captured and it is read in a
    // later frame, so pass string literals, not text from a temporary string.
    auto note = [post](const char* line) {
        return [post, line] { post([line](AdmobAdsManager&) { spdlog::info("{}", line); }); };
    };
    reports.impression = note("Banner view recorded an impression.");
    reports.clicked = note("Banner view was clicked.");
    reports.opened = note("Banner view full screen content opened.");
    reports.closed = note("Banner view full screen content closed.");
    network->CreateBanner(bannerId, {.fullWidth = true}, std::move(reports));
}

void AdmobAdsManager::LoadBannerAd() {
    if (!network || !isAdmobInitialized) return;
    // An existing banner is reused and simply loaded again; bannerId is read only when a new one
    // is made.
    if (!network->HasBanner()) CreateBannerView();
    spdlog::info("Loading banner ad.");
    network->LoadBanner();
    network->ShowBanner();
}

void AdmobAdsManager::DestroyBannerView() {
    // Does nothing when there is no banner, which lets CreateBannerView call it every time.
    if (!network || !network->HasBanner()) return;
    spdlog::info("Destroying banner view.");
    network->DestroyBanner();
}

} // namespace hr
