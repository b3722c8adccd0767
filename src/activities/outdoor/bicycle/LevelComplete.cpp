/*
 * A tyre entering the trigger claims the ride, ends it at once and sets off the whole finish in a
 * single call, without waits.
 */
#include "activities/outdoor/bicycle/LevelComplete.h"

#include "activities/outdoor/bicycle/BicycleRide.h"
#include "activities/outdoor/bicycle/CyclingAnimationHandler.h"
#include "core/GameEvent.h"
#include "core/SoundManager.h"
#include "engine/physics/CharacterController.h"

namespace hr {

void LevelComplete::OnTriggerEnter(Collider& other) {
    // The flag also covers a finish with no ride set, where the second wheel would otherwise
    // complete the course again and move the stored number on twice.
    if (other.object().tag != "Tyre" || currentLevelCompleted) return;
    if (ride && !ride->TryBegin()) return;
    if (ride) ride->End();
    currentLevelCompleted = true;
    if (confetti) confetti->Show();
    if (hearts) hearts->Hide();
    SoundManager::InvokePlaySound("LevelPassed");
    if (completedActvityCam) completedActvityCam->Show();

    if (_animationHandler) {
        _animationHandler->ActivityCompleted(true);
        _animationHandler->StopCycling();
    }
    if (joystick) joystick->Hide();
    if (cycleController) cycleController->SetEnabled(false);

    GameEvent::InvokeCompletionPopup(false);
    GameEvent::OnBicycleLevelCompletedInvoke();
}

} // namespace hr
