#pragma once

// The two steps the kit's effects build their particle systems with. A system is made on a new hidden
// child, which the builder shows once every setting is in place: a system wakes (and plays, if it plays
// on show) with the settings it has then. A one-shot effect emits its bursts once each time it is played.
//
//     auto& glints = effects::AddHiddenParticles(parent, "Glints", at);
//     effects::BurstOnce(glints, 0.2f, {{0.0f, 26}});
//     glints.object().Show();

#include <vector>

#include "engine/math/Math.h"
#include "engine/render/ParticleSystem.h"

namespace hr {
class Object;
} // namespace hr

namespace hr::effects {

// A particle system on a new child `name` of `parent` at `at`, the child hidden.
ParticleSystem& AddHiddenParticles(Object& parent, const char* name, Vec3 at = Vec3(0));

// Emits `bursts` once over `seconds` each time it is played, and nothing in between nor on being shown.
void BurstOnce(ParticleSystem& system, float seconds, std::vector<ParticleBurst> bursts);

} // namespace hr::effects
