#pragma once

// The throwing teacher's side of the throw: a throw request starts the throw animation, whose events
// show the ball in the hands and, at the release, hand over to the launcher.

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Events.h"
#include "engine/scene/Transform.h"

namespace hr {

class Animator;

class BasketBallAnimatorHandler : public Component {
public:
    // A throw request, with the animator trigger to set.
    static inline Event<const std::string&> OnBallThrow;

    Ref<Animator> _animator;
    Ref<Transform> ballInHand;

    void PlayAnim(const std::string& trigger);
    // Animation events.
    void ToggleBallInHand(int toggle);
    void ThrowBomb();

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
};

} // namespace hr
