#pragma once

// The basketball court's play prompt. Play begins as soon as the prompt starts: the overlay goes, the
// court hears that play began, and the swipe hint comes up. A button may back out without playing.

#include "activities/outdoor/common/ActivityOnRad.h"
#include "engine/scene/Events.h"
#include "engine/scene/Object.h"

namespace hr {

class PlaybasketballWithRad : public ActivityOnRad {
public:
    static constexpr std::string_view ActivityName = "PlayBasketBall";

    // Play begins.
    static inline Event<> OnPlayGame;

    Ref<Object> handIcon;

    void RewardReceiveAction();
    void ExitActivity();

protected:
    void OnStarted() override { RewardReceiveAction(); }
};

} // namespace hr
