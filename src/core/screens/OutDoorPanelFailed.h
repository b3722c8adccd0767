#pragma once

// The reward panel of a lost outdoor activity: a fixed consolation salary, doubled for a rewarded ad,
// an interstitial after a plain collect, and the visit ended through the class leave. It runs when
// its object is made or shown by the activity's own template. Like the completion panel it pays once
// and leaves once, whichever press or ad reward comes first.

#include <memory>

#include "core/CurrencyManager.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace hr {

class Text;

class OutDoorPanelFailed : public Component {
public:
    static constexpr float CollectButtonDelay = 3;

    Ref<Text> salaryEarned;
    std::shared_ptr<CurrencyManager> currencyManager;
    int defaultSalaryEarned = 10;
    Ref<Object> particleObject;
    Ref<Object> overlayPanel;
    Ref<Text> doubleRewardedText;
    Ref<Object> singleRewardButton;

    void CollectCash();
    void CollectDoubleCash();
    void RewardReceived();
    // Closes the panel and leaves the activity.
    void DestroyPanel();

    bool PayoutStarted() const { return payoutStarted_; }

protected:
    void OnStarted() override;

private:
    void EnableCollectButton();
    // Shows the salary and its double, and tells the game a reward panel is up.
    void SetSalaryEarned();
    void StartPayout(int cashToAdd, CurrencyPlacement placement);
    Routine ActivateParticles(int cashToAdd, CurrencyPlacement placement);

    bool payoutStarted_ = false;
};

} // namespace hr
