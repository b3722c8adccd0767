/*
 * Gives the punch clips their effects: each handler either plays its particle burst, if one is
 * set, or requests a punch sound by name, and none of them keeps state between calls.
 */
#include "activities/outdoor/gym/GymAnimEventHandler.h"

#include "core/SoundManager.h"
#include "engine/render/ParticleSystem.h"

namespace hr {

void GymAnimEventHandler::TriggerPunchEffect() {
    if (punchParticleEffect) punchParticleEffect->Play();
}

void GymAnimEventHandler::TriggerPunchEffect2() {
    if (punchParticleEffect2) punchParticleEffect2->Play();
}

void GymAnimEventHandler::Punch1SFX() {
    SoundManager::InvokePlaySound("Punch1");
}

void GymAnimEventHandler::Punch2SFX() {
    SoundManager::InvokePlaySound("Punch2");
}

void GymAnimEventHandler::Punch3SFX() {
    SoundManager::InvokePlaySound("Punch2");
}

} // namespace hr
