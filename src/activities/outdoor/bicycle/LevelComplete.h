#pragma once

// The finish arch of a course: the first tyre through it ends the ride in triumph (confetti, the
// finish shot, the outdoor completion panel) unless a hit is playing or the ride is already over.

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace hr {

class BicycleRide;
class CharacterController;
class CyclingAnimationHandler;

class LevelComplete : public Component {
public:
    Ref<CharacterController> cycleController;
    Ref<Object> joystick;
    Ref<CyclingAnimationHandler> _animationHandler;
    Ref<Object> completedActvityCam;
    Ref<Object> hearts;
    Ref<Object> confetti;
    Ref<BicycleRide> ride;
    bool currentLevelCompleted = false;

protected:
    void OnTriggerEnter(Collider& other) override;
};

} // namespace hr
