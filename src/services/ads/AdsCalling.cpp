/*
 * Chooses between two ad networks, the primary first and the fallback when the primary has nothing
 * ready. Loads are spread out with delayed Invoke calls, while an interstitial passes the time
 * cap, then a short break panel, then goes to the network picked before the break. The steps of a
 * show return through OnMainThread, which queues them on the world and drops them if this
 * component is gone by then.
 */
#include "services/ads/AdsCalling.h"

#include "core/GameEvent.h"
#include "core/PreferenceHandler.h"
#include "engine/scene/World.h"
#include "platform/Services.h"
#include "services/analytics/DesignEvents.h"
#include "services/analytics/GAHandler.h"

namespace hr {

// The names go to the networks as placement strings, so changing one changes what they receive. A
// value outside the enum falls through to the last return.
std::string_view NameOf(RewardedPlacement placement) {
    switch (placement) {
    case RewardedPlacement::UnlockClassRoom: return "UnlockClassRoom";
    case RewardedPlacement::FreeCurrency: return "FreeCurrency";
    case RewardedPlacement::UnlockActivity: return "UnlockActivity";
    case RewardedPlacement::DoubleReward: return "DoubleReward";
    case RewardedPlacement::CorridorInteractions: return "CorridorInteractions";
    case RewardedPlacement::PlayBasketBall: return "PlayBasketBall";
    case RewardedPlacement::Cycling: return "Cycling";
    case RewardedPlacement::GymActivity: return "GymActivity";
    case RewardedPlacement::FootballActivity: return "FootballActivity";
    case RewardedPlacement::TeacherComingLate: return "TeacherComingLate";
    case RewardedPlacement::FindingObjectActivity: return "FindingObjectActivity";
    }
    return "";
}

void AdsCalling::OnCreated() {
    // A later copy stops here, before it takes the networks or is kept across loads.
    if (Instance) return;
    Instance = this;
    if (!object().Parent()) object().KeepAcrossLoads();
    if (auto* services = Services::Of(world())) {
        if (!primary) primary = services->primaryAds;
        if (!fallback) fallback = services->fallbackAds;
    }
}

double AdsCalling::RealNow() const {
    return world().GetClock().RealSeconds();
}

// --- Loading ---

void AdsCalling::LoadInterstitialAd() {
    // The primary is asked at once and the fallback after its delay, whatever the primary answers.
    if (primary) primary->LoadInterstitial();
    Invoke(&AdsCalling::LoadFallbackInterstitial, FallbackInterstitialDelay);
}

void AdsCalling::LoadRewardedAd() {
    Invoke(&AdsCalling::LoadPrimaryRewarded, PrimaryRewardedDelay);
    Invoke(&AdsCalling::LoadFallbackRewarded, FallbackRewardedDelay);
}

void AdsCalling::LoadFallbackInterstitial() {
    if (fallback) fallback->LoadInterstitial();
}

void AdsCalling::LoadPrimaryRewarded() {
    if (primary) primary->LoadRewarded();
}

void AdsCalling::LoadFallbackRewarded() {
    if (fallback) fallback->LoadRewarded();
}

// --- Interstitials ---

void AdsCalling::ShowInterstitialAd() {
    Run(ShowIad());
}

Routine AdsCalling::ShowIad() {
    if (!CanShowAdByTimeCap()) co_return;
    // The network picked now is the one shown, even if the other becomes ready during the break.
    std::shared_ptr<AdNetwork> picked;
    if (primary && primary->IsInterstitialReady())
        picked = primary;
    else if (fallback && fallback->IsInterstitialReady())
        picked = fallback;
    // Leaving before the panel is shown means that players never sit through a break with no ad
    // picked.
    if (!picked) co_return;

    // Raised before the wait, so the flag covers the break as well as the ad itself.
    interstitialOnScreen_ = true;
    if (adBreakPanel) adBreakPanel->Show();
    co_await Seconds(AdBreakSeconds);
    bool fromPrimary = picked == primary;
    picked->ShowInterstitial(OnMainThread([this, fromPrimary](AdStep step) { OnInterstitialStep(step, fromPrimary); }));
}

void AdsCalling::OnInterstitialStep(AdStep step, bool fromPrimary) {
    // Any step takes the panel down, so it covers the gap until the network first reports, and a
    // failed show cannot leave it up.
    DisableAdBreak();
    if (step == AdStep::Closed || step == AdStep::FailedToDisplay) interstitialOnScreen_ = false;
    // A failed show does not restart the cap, so it costs the next try no extra wait.
    if (step == AdStep::Closed && fromPrimary) ResetTimer();
}

void AdsCalling::DisableAdBreak() {
    if (adBreakPanel) adBreakPanel->Hide();
}

bool AdsCalling::CanShowAdByTimeCap() {
    if (!capStamp_) {
        capStamp_ = RealNow();
        return true;
    }
    // With a delay of 60 and a first check at 10, a check at 69 is refused and one at 70 passes.
    // The stamp stays where it is on a pass; ResetTimer moves it.
    if (RealNow() - *capStamp_ < PreferenceHandler::AdsDelay()) {
        GAHandler::LogDesignEvent(DesignEvents::InterstitialTimeCap);
        return false;
    }
    return true;
}

void AdsCalling::ResetTimer() {
    capStamp_ = RealNow();
}

// --- Rewarded ads ---

bool AdsCalling::IsRewardedAdReady() const {
    return (primary && primary->IsRewardedReady()) || (fallback && fallback->IsRewardedReady());
}

// True means only that a show was asked for. The reward runs later, at most once, and not at all
// if the ad never pays or the owner is gone by then.
bool AdsCalling::ShowRewardedAd(RewardedPlacement placement, Ref<Referable> owner, std::function<void()> reward) {
    std::shared_ptr<AdNetwork> network;
    if (primary && primary->IsRewardedReady())
        network = primary;
    else if (fallback && fallback->IsRewardedReady())
        network = fallback;
    if (!network) return false;

    // Shared, because std::function may copy the lambda: each copy must see the same flag, or a
    // repeated Rewarded step could pay twice.
    auto granted = std::make_shared<bool>(false);
    network->ShowRewarded(std::string(NameOf(placement)),
                          OnMainThread([owner, reward = std::move(reward), granted](AdStep step) {
                              if (step != AdStep::Rewarded || *granted || !owner) return;
                              *granted = true;
                              reward();
                          }));
    return true;
}

void AdsCalling::ShowAdToast() {
    GameEvent::InvokeOnAdToast();
    // Starts loads on both networks, so that a later try may find an ad.
    LoadRewardedAd();
}

AdNetwork::StepCallback AdsCalling::OnMainThread(std::function<void(AdStep)> handle) {
    World* world = &this->world();
    Ref<AdsCalling> self(this);
    return [world, self, handle = std::move(handle)](AdStep step) {
        world->Post([self, handle, step] {
            // Tested inside the posted work, since the component may be destroyed between the
            // report and the moment the work runs.
            if (self) handle(step);
        });
    };
}

} // namespace hr
