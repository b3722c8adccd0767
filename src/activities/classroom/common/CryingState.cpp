#include "activities/classroom/common/CryingState.h"

#include "activities/classroom/common/StudentController.h"
#include "core/SoundManager.h"
#include "engine/animation/Animator.h"
#include "engine/timing/Time.h"

namespace hr {

void CryingState::Enter() {
    if (animator) animator->CrossFade("Crying", FadeSeconds);
    SoundManager::InvokePlaySound("KidSad");
}

void CryingState::Execute() {
    if (timer > duration) {
        if (aIController) aIController->GoToDisappointmentWalkState();
        return;
    }
    timer += Time::DeltaTime();
}

} // namespace hr
