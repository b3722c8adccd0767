#pragma once

// The corridor scenes' own clips and the state machines that play them: a sprayer at work, a student
// knocked dizzy by a boxing glove, a student squirming under a spray, beside the cast's rage, cry,
// shock, walk and victory. Rules cross-fade to the states by name ("Shock", "Walk", "Knockout",
// "Spray") and the teacher cheers on the trigger "Win".
//
//     Animator& bully = CastClips::Animate(rig, plan);
//     bully.SetController(CorridorClips::Controller(plan, CorridorClips::Role::Bully));

#include <memory>

#include "art/cast/BodyPlan.h"
#include "art/clips/ClipBody.h"
#include "engine/animation/AnimatorController.h"

namespace hr {

namespace clips {
// The right arm held up at a wall with a can, sweeping from side to side; the left hand on the hip.
std::shared_ptr<const Clip> MakeSpraying(const ClipBody& body);
// Dazed on soft knees: the body circles, the head lolls and the arms dangle.
std::shared_ptr<const Clip> MakeKnockout(const ClipBody& body);
// The right arm held out straight with a can, spraying whoever stands in front; the left hand on the hip.
std::shared_ptr<const Clip> MakeSprayAt(const ClipBody& body);
// Arms crossed before the face, leaning and turning away, shaking under the spray.
std::shared_ptr<const Clip> MakeSprayed(const ClipBody& body);
} // namespace clips

namespace CorridorClips {

// Who plays the controller; it decides the state each starts (and restarts) in.
enum class Role { Bully, Victim, Sprayer, Teacher };

// States: Idle, Taunt (a looping rage), Cry, Spraying, Shock (then a slump, Busted, then Idle), Walk,
// Knockout, Spray, SprayAt, Victory (on the trigger "Win", then Idle). Shared per body and role.
std::shared_ptr<const AnimatorController> Controller(const BodyPlan& plan, Role role);

} // namespace CorridorClips
} // namespace hr
