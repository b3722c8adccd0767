#pragma once

// Twinkles that draw the eye: a soft loop of glints around something to tap or collect, and a one-shot
// flash of them when it is picked, unlocked or answered right.
//
//     effects::AddSparkleLoop(reward, 0.5f);             // twinkles while the reward is shown
//     effects::AddSparkleBurst(reward).Play();            // a flash of glints

#include "engine/math/Math.h"

namespace hr {
class Object;
class ParticleSystem;
} // namespace hr

namespace hr::effects {

// Glints appearing and fading in a ball of `radius` metres around `at`; plays while shown.
ParticleSystem& AddSparkleLoop(Object& parent, float radius = 0.5f, Vec3 at = Vec3(0));
// Glints flying out from `at` and fading; waits for Play.
ParticleSystem& AddSparkleBurst(Object& parent, Vec3 at = Vec3(0));

} // namespace hr::effects
