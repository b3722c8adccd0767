/*
 * Fades into the crying clip over 0.1 seconds; the sound plays even with no animator.
 */
#include "activities/classroom/common/CryingState.h"

#include "core/SoundManager.h"
#include "engine/animation/Animator.h"

namespace hr {

void CryingState::Enter() {
    if (animator) animator->CrossFade("Crying", FadeSeconds);
    SoundManager::InvokePlaySound("KidSad");
}

} // namespace hr
