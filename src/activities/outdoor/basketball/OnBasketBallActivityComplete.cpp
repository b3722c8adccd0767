/*
 * Schedules both steps from OnStarted, so the teacher's trigger follows the confetti by 0.2
 * seconds. Each reference may be unset: without confetti the sound still plays, and without a
 * teacher the trigger is skipped.
 */
#include "activities/outdoor/basketball/OnBasketBallActivityComplete.h"

#include "core/SoundManager.h"
#include "engine/animation/Animator.h"

namespace hr {

void OnBasketBallActivityComplete::OnStarted() {
    Invoke(&OnBasketBallActivityComplete::EnableConfettii, ConfettiDelay);
    Invoke(&OnBasketBallActivityComplete::PlayAnimationWithDelay, AnimationDelay);
}

void OnBasketBallActivityComplete::EnableConfettii() {
    if (confetti) confetti->Show();
    SoundManager::InvokePlaySound("LevelPassed");
}

void OnBasketBallActivityComplete::PlayAnimationWithDelay() {
    if (_teacher) _teacher->SetTrigger("Win");
}

} // namespace hr
