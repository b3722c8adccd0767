/*
 * Both components act from OnEnabled: one replays the StampPop on its own object, if present, the
 * other the particle systems beneath it.
 */
#include "art/ui/ShowPop.h"

#include "art/ui/Marks.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"

namespace hr {

void PopWhenShown::OnEnabled() {
    if (auto* pop = object().Get<StampPop>()) pop->Play();
}

} // namespace hr

namespace hr {

void PlayEffectsWhenShown::OnEnabled() {
    for (auto* effect : object().GetAllInChildren<ParticleSystem>()) effect->Play();
}

} // namespace hr
