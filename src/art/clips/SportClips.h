#pragma once

// The clips and state machines of the two sports the teacher plays in person.
//
// Boxing, for the gym bag (`Boxing(plan)`):
//   int      PunchCount  1, 2, 3: a jab, a cross, an uppercut; kept at 3, a flurry; 0 back to the guard
//   triggers Tutorial    from standing at ease into the bouncing guard
//            SuperPunch  a crouching charge, then a leaping uppercut held high
//            Tired       the bout lost: a slumped, disappointed sigh
// Clip events: "Punch1SFX", "Punch2SFX", "Punch3SFX" as each glove lands, with "TriggerPunchEffect"
// (jab and cross) or "TriggerPunchEffect2" (uppercut and super punch), "SuperPunchLands" as the super
// punch connects, and "OnFailAnimiationComplete" at
// the end of the sigh.
//
// Riding, on a bicycle made to the rider's measure (`Riding(plan)` with `Fit(plan)`):
//   bool     isMoving      pedalling, else coasting with the feet level
//   float    CyclingBlend  -1..1, how far the rider leans into a turn (read by the staging)
//   float    PedalRate     turns of the cranks a second while pedalling
// The clips also turn the bicycle's crank ("Bicycle/Crank" under the rider's root), so feet and
// pedals never part.

#include <memory>

#include "engine/math/Math.h"

namespace hr {

class AnimatorController;
struct BodyPlan;

// Where a rider of this build meets the bicycle, in the rider's root space (the root stands on the
// ground below the saddle, facing +z).
struct RideFit {
    Vec3 saddle{0}; // the top of the saddle
    Vec3 crank{0};  // the crank's axle
    float crankRadius = 0;
    Vec3 grip{0}; // the middle of the handlebar
    float gripHalfWidth = 0;
    float wheelRadius = 0;
    float wheelBase = 0; // axle to axle
};

namespace SportClips {

RideFit Fit(const BodyPlan& plan);
// The middle of the handlebar's grip on one side (-1 the left, at -x; 1 the right), where the
// rider's fist closes.
Vec3 BarGrip(const RideFit& fit, float side);
// Shared by every figure of this build.
std::shared_ptr<const AnimatorController> Boxing(const BodyPlan& plan);
std::shared_ptr<const AnimatorController> Riding(const BodyPlan& plan);

inline constexpr const char* CrankPath = "Bicycle/Crank";

} // namespace SportClips
} // namespace hr
