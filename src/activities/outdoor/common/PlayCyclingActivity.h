#pragma once

// The bicycle course's play prompt. The ride starts as soon as the prompt does: the overlay goes, the
// hearts and the stick come up, and the course hears that the ride began. Buttons may also start it
// behind a rewarded ad, or back out.

#include "activities/outdoor/common/ActivityOnRad.h"
#include "engine/scene/Object.h"

namespace hr {

class PlayCyclingActivity : public ActivityOnRad {
public:
    static constexpr std::string_view ActivityName = "Cycling";

    Ref<Object> hearts;
    Ref<Object> variableJoystick;

    void RewardReceivedEvent();
    void PlayActivityWithRad();
    void ExitActivity();

protected:
    void OnStarted() override { RewardReceivedEvent(); }
};

} // namespace hr
