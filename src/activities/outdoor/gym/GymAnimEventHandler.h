#pragma once

// Listens on the gym teacher's clips: each punch lands with its sound and, where set, a burst of
// stars at the glove.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace hr {

class ParticleSystem;

class GymAnimEventHandler : public Component {
public:
    Ref<ParticleSystem> punchParticleEffect, punchParticleEffect2;

    void TriggerPunchEffect();
    void TriggerPunchEffect2();
    void Punch1SFX();
    void Punch2SFX();
    // The third punch reuses the second's sound.
    void Punch3SFX();
};

} // namespace hr
