/*
 * Moves the student forward each frame and reports the end of the step through flags on the
 * controller, which makes the actual change of state.
 */
#include "activities/classroom/common/StepForwardState.h"

#include "activities/classroom/common/StudentController.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Transform.h"
#include "engine/timing/Time.h"

namespace hr {

void StepForwardState::Enter() {
    if (animator) animator->Play("StepForward");
    timer = 0;
}

void StepForwardState::Execute() {
    const bool active = aiController && aiController->IsActive();
    const bool finished = active ? aiController->IsDestinationReached() : timer > moveDuration;
    if (finished) {
        // Called directly, not through the machine, so this stays the current state until the
        // controller acts on the pending idle request.
        Exit();
        return;
    }
    if (characterTransform)
        characterTransform->Translate(characterTransform->Forward() * moveSpeed * Time::DeltaTime());
    timer += Time::DeltaTime();
}

void StepForwardState::Exit() {
    if (!aiController) return;
    aiController->SetTransitionToIdle(true);
    if (aiController->IsActive()) {
        aiController->SetMixingStart(true);
        // Uses up the arrival, so it cannot end this student's next step at once.
        aiController->SetDestinationReached(false);
    }
}

} // namespace hr
