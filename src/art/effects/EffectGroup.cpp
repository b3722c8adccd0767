/*
 * Passes Play, Stop and IsAlive on to the particle systems and star rings under its object. The
 * tree is searched afresh on each call, so parts added later are included and no list has to be
 * kept.
 */
#include "art/effects/EffectGroup.h"

#include "art/effects/DizzyStars.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"

namespace hr::effects {

void EffectGroup::Play() {
    for (auto* system : object().GetAllInChildren<ParticleSystem>(true)) system->Play();
    for (auto* stars : object().GetAllInChildren<DizzyStars>(true)) stars->Play();
}

void EffectGroup::Stop() {
    for (auto* system : object().GetAllInChildren<ParticleSystem>(true)) system->Stop();
    for (auto* stars : object().GetAllInChildren<DizzyStars>(true)) stars->Stop();
}

// One living part is enough; a group with no parts is not alive.
bool EffectGroup::IsAlive() const {
    for (auto* system : object().GetAllInChildren<ParticleSystem>(true))
        if (system->IsAlive()) return true;
    for (auto* stars : object().GetAllInChildren<DizzyStars>(true))
        if (stars->IsAlive()) return true;
    return false;
}

} // namespace hr::effects
