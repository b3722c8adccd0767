#pragma once

// Announces, once a visit of its animator state, that the state has played through.

#include "engine/animation/StateBehaviour.h"
#include "engine/scene/Events.h"

namespace hr {

class AnimationCompleteEvent : public StateBehaviour {
public:
    // What OnAnimationCompleted calls: no arguments, no result (a member of a component works too).
    using AnimationCompletedHandler = void (*)();

    static inline Event<> OnAnimationCompleted;

    bool hasCompleted = false;

    void OnStateUpdate(Animator&, const AnimatorStateInfo& state) override {
        if (state.normalizedTime < 1 || hasCompleted) return;
        hasCompleted = true;
        if (OnAnimationCompleted.HasHandlers()) OnAnimationCompleted.Raise();
    }
    void OnStateExit(Animator&, const AnimatorStateInfo&) override { hasCompleted = false; }
};

} // namespace hr
