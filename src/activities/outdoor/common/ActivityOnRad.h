#pragma once

// The play prompt every outdoor activity carries. Play begins at once through the prompt's reward
// action; the prompt also offers to start play behind a rewarded ad, whose reward runs that same
// action, and to back out ("later") without playing or payout. The player's choice is reported to
// analytics under the activity's name ("Cycling", "PlayBasketBall", "FootballActivity", "GymActivity",
// which is also the name of its rewarded placement).
//
//     void PlaybasketballWithRad::ExitActivity() { LeaveActivity(ActivityName); }

#include <string_view>

#include "engine/scene/Component.h"
#include "services/ads/AdsCalling.h"

namespace hr {

class ActivityOnRad : public Component {
protected:
    // Each sends one design event and does nothing else.
    static void ClickedLater(std::string_view activityName);
    static void UnlockOnRad(std::string_view activityName);
    static void UnlockOnRadNotLoaded(std::string_view activityName);

    // Play with ad: the reward runs when the ad pays out. With no ad ready the prompt stays as it is,
    // the ad toast slides in and a load is asked for, so the player may try again.
    template <typename T>
    void PlayWithRad(RewardedPlacement placement, T* prompt, void (T::*reward)()) {
        AdsCalling* ads = AdsCalling::Instance.Get();
        if (ads && ads->ShowRewardedAd(placement, prompt, reward))
            UnlockOnRad(NameOf(placement));
        else
            NoRewardedAd(NameOf(placement));
    }

    // Later: reports the choice, then leaves through the class leave (the visit ends without payout).
    static void LeaveActivity(std::string_view activityName);

private:
    static void NoRewardedAd(std::string_view activityName);
};

} // namespace hr
