/*
 * Starts the angry clip at once, without a fade; the sound plays even with no animator.
 */
#include "activities/classroom/common/AngryState.h"

#include "core/SoundManager.h"
#include "engine/animation/Animator.h"

namespace hr {

void AngryState::Enter() {
    if (animator) animator->Play("Angry");
    SoundManager::InvokePlaySound("KidAngry");
}

} // namespace hr
