#include "activities/classroom/common/AngryState.h"

#include "activities/classroom/common/StudentController.h"
#include "core/SoundManager.h"
#include "engine/animation/Animator.h"
#include "engine/timing/Time.h"

namespace hr {

void AngryState::Enter() {
    if (animator) animator->Play("Angry");
    SoundManager::InvokePlaySound("KidAngry");
}

void AngryState::Execute() {
    if (timer > duration) {
        if (aIController) aIController->GoToDisappointmentWalkState();
        return;
    }
    timer += Time::DeltaTime();
}

} // namespace hr
