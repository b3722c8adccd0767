#pragma once

// One ad network as the ad facade drives it: ads are loaded ahead, asked whether one is ready, and
// shown. A show reports its steps through the callback it was given, possibly from another thread:
// Displayed (or FailedToDisplay), then for a rewarded ad Rewarded when the player has watched it to
// the end, then Closed. A failed display ends the show; an ad closed early is never Rewarded. Each
// show consumes the loaded ad, so the next one has to be loaded again.

#include <functional>
#include <string>

namespace hr {

enum class AdStep { Displayed, FailedToDisplay, Rewarded, Closed };

class AdNetwork {
public:
    using StepCallback = std::function<void(AdStep)>;

    virtual ~AdNetwork() = default;

    virtual bool IsInterstitialReady() const = 0;
    virtual bool IsRewardedReady() const = 0;
    // A network that is already loading or holds an ad ignores the call.
    virtual void LoadInterstitial() = 0;
    virtual void LoadRewarded() = 0;

    // Without a ready ad the show reports FailedToDisplay at once.
    virtual void ShowInterstitial(StepCallback steps) = 0;
    // `placement` is what the show is for, as its analytics events name it.
    virtual void ShowRewarded(std::string placement, StepCallback steps) = 0;
};

} // namespace hr
