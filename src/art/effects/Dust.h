#pragma once

// Dust for cartoon motion: little puffs kicked up behind running feet, a ring of them on landing, and
// the rolling cloud of a slapstick tussle with stars popping out of it.
//
//     auto& trail = effects::AddRunDust(feet);   // on while `trail` plays: Play when running, Stop when not
//     effects::AddLandingDust(feet).Play();
//     effects::AddTussleCloud(yard, spot).Play();

#include "engine/math/Math.h"

namespace hr {
class Object;
class ParticleSystem;
} // namespace hr

namespace hr::effects {

class EffectGroup;

// Puffs left behind at `feet` while it plays; it waits for Play.
ParticleSystem& AddRunDust(Object& feet);
// A ring of puffs rolling outwards along the ground; waits for Play.
EffectGroup& AddLandingDust(Object& feet);
// A boiling cloud the size of two children at `at`, with stars and puffs flying out; waits for Play and
// boils until stopped.
EffectGroup& AddTussleCloud(Object& parent, Vec3 at = Vec3(0));

} // namespace hr::effects
