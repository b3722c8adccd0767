#pragma once

// The celebration after the winning basket: confetti with the fanfare, then the teacher's victory.

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace hr {

class Animator;

class OnBasketBallActivityComplete : public Component {
public:
    static constexpr float ConfettiDelay = 1.3f;
    static constexpr float AnimationDelay = 1.5f;

    Ref<Object> confetti;
    Ref<Animator> _teacher;

protected:
    void OnStarted() override;

private:
    void EnableConfettii();
    void PlayAnimationWithDelay();
};

} // namespace hr
