/*
 * Creates particle systems on hidden children and sets them up for one-shot bursts; the caller
 * shows the child once its settings are complete.
 */
#include "art/effects/ParticleSetup.h"

#include <utility>

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace hr::effects {

ParticleSystem& AddHiddenParticles(Object& parent, const char* name, Vec3 at) {
    Object& o = parent.AddChild(name);
    o.SetActive(false);
    o.transform().localPosition = at;
    return o.Add<ParticleSystem>();
}

void BurstOnce(ParticleSystem& system, float seconds, std::vector<ParticleBurst> bursts) {
    system.looping = false;
    system.playOnShow = false;
    system.duration = seconds;
    // With no steady rate, the bursts are the only source of particles.
    system.ratePerSecond = 0;
    system.bursts = std::move(bursts);
}

} // namespace hr::effects
