#pragma once

// Code attached to an animator state, told when the state is entered, on every frame it plays and
// when it is left. Each animator playing the state has its own instance, so a behaviour may keep
// state of its own ("already reported this visit").
//
//   struct FaceForwardNearTheEnd : StateBehaviour {
//       void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state) override {
//           if (state.normalizedTime >= 0.9f) animator.transform().SetRotation(Quat(1, 0, 0, 0));
//       }
//   };
//   controller->AddState("Bow", clips.bow).AddBehaviour<FaceForwardNearTheEnd>();

#include "engine/animation/Playback.h"

namespace hr {

class Animator;

class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;
    virtual void OnStateEnter(Animator&, const AnimatorStateInfo&) {}
    virtual void OnStateUpdate(Animator&, const AnimatorStateInfo&) {}
    virtual void OnStateExit(Animator&, const AnimatorStateInfo&) {}
};

} // namespace hr
