#pragma once

// The cast's shared clips and the state machine that plays them. Every figure of one size shares
// one set, built the first time it is asked for: a child and an adult differ in stride, in how far
// they crouch and in the chair they sit on, while every angle is the same.
//
//     const CastClipSet& clips = CastClips::For(model.plan);
//     Animator& animator = CastClips::Animate(rig, model.plan);   // face follows the clips
//     animator.SetBool("Walk", true);
//     animator.SetFloat("Speed", agent.speed);                    // metres a second: feet hold the floor
//     animator.SetTrigger("Cheer");
//
// Parameters of the controller:
//   bools    Walk, Run, SadWalk   move (Run wins over SadWalk, SadWalk over Walk); in place, no root motion
//            Sit                  sit down on the chair behind (see ClipBody::SeatCentre), stand when cleared
//            Write                while seated: write at the desk
//            HandUp               raise a hand eagerly, seated or standing, until cleared
//            Talk, Cry            loop while set (Talk standing; Cry seated too)
//   float    Speed                the ground speed in metres a second while moving (starts at the walk's)
//   triggers Wave, Cheer, Jump, Rage, Shock, Victory, Disappointed: one-shots, played seated while Sit is
//            set (a seated Jump cheers), back to standing or sitting when done
// States carry the clips' names: Idle, Walk, Run, SadWalk, SitDown, Sit, StandUp, Write, RaiseHand,
// RaiseHandHold, Talk, Jump, Cry, Wave, Cheer, Rage, Shock, Victory, Disappointment, and the seated
// RaiseHandSeated, RaiseHandHoldSeated, CrySeated, WaveSeated, CheerSeated, RageSeated, ShockSeated,
// VictorySeated, DisappointmentSeated.
//
// Gaits cover a stride of 1.25 leg lengths a cycle walking, 2.4 running and 0.8 trudging, in cycles that
// grow with the square root of the leg. At rate 1:
//                 walk                     run                      sad walk
//   child 1.2 m   0.44 m / 0.60 s 0.74 m/s  0.85 m / 0.45 s 1.88 m/s  0.28 m / 0.86 s 0.33 m/s
//   adult 1.75 m  0.98 m / 0.89 s 1.11 m/s  1.88 m / 0.67 s 2.80 m/s  0.63 m / 1.29 s 0.49 m/s
// A set's walk, run and sadWalk hold its exact figures; a gait reads well up to about 1.5 times its own
// speed, so a rule moving faster should run.
//
// Animate makes the face follow the clips' expressions; to set a face by hand, clear face.animator.
//
// The shared clips carry no events (an event nothing receives is a warning); a rule that needs one
// copies the clip and adds it.

#include <memory>
#include <string_view>
#include <vector>

#include "art/cast/CharacterRig.h"
#include "art/clips/ClipBody.h"
#include "art/clips/ClipMakers.h"
#include "engine/animation/AnimatorController.h"

namespace hr {

class Animator;

struct CastClipSet {
    ClipBody body;
    std::vector<std::shared_ptr<const Clip>> clips;
    // Ground covered per cycle, and the cycle's length, of the gaits at rate 1.
    Gait walk, run, sadWalk;
    std::shared_ptr<const AnimatorController> controller;

    // The clip of that name, or null.
    std::shared_ptr<const Clip> Get(std::string_view name) const;
};

namespace CastClips {

// The shared set for figures of this plan, seated on its default seat or on one `seatHeight` metres
// high.
const CastClipSet& For(const BodyPlan& plan, float seatHeight = 0);
// Makes a set that is not shared (for tests and tools).
CastClipSet Make(const ClipBody& body);

// Gives the placed figure an animator playing its size's controller, with its face following the
// clips' expressions.
Animator& Animate(const CharacterRig& rig, const BodyPlan& plan, float seatHeight = 0);

} // namespace CastClips
} // namespace hr
