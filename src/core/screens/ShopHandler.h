#pragma once

// Free cash in the shop: a rewarded ad pays a configured amount, three real seconds after the reward
// while coins fly from the button. Closing the shop gives the school's panels back.

#include <memory>

#include "core/CurrencyManager.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace hr {

class Button;

// Cash paid for watching an ad.
struct CurrencyRewards {
    int WatchAdsFreeReward = 100;
};

class ShopHandler : public Component {
public:
    static constexpr float PayoutRealSeconds = 3;

    std::shared_ptr<CurrencyManager> currencyManager;
    std::shared_ptr<CurrencyRewards> rewards;
    Ref<Button> freeCash;
    Ref<Object> particleObject;
    Ref<Object> overlayPanel;
    int delay = 0; // seconds the particles stay

    void FreeCash();
    void OnBackShopButtonPressed();
    void RewardReceived();

protected:
    void OnStarted() override;

private:
    void StopAllParticleAnimations();
    void PayFreeCash();
};

} // namespace hr
