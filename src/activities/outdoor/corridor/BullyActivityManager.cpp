/*
 * Creates the bully and the victim when the scene starts and plays the opening once CorridorScene
 * runs InteractionSequence. The opening only starts the tweens and animations, then waits and
 * hands the bully's animator to the response controller. DestroyCast removes the figures when the
 * base class takes the scene down.
 */
#include "activities/outdoor/corridor/BullyActivityManager.h"

#include "activities/outdoor/corridor/NaughtyStudentInteractionController.h"
#include "core/SoundManager.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/timing/Tween.h"
#include "world/tutorial/Tutorial_GameEvent.h"

namespace hr {

HubEvent<Tutorial_GameEvent, bool>& BullyActivityManager::TutorialGate() const {
    return Tutorial_GameEvent::BullyInteractionActivity;
}

void BullyActivityManager::OnStarted() {
    ListenToTrigger(SpawnedObject.Get());
    bully = Place(bullyPrefab, bullySpawn);
    victim = Place(victimPrefab, victimSpawn);
    if (bully) bullyAnimator = bully->GetInChildren<Animator>(true);
    if (victim) victimAnimator = victim->GetInChildren<Animator>(true);
}

Ref<Object> BullyActivityManager::Place(const std::string& prefab, const Ref<Transform>& spot) {
    // Without a SpawnedObject the figures are parented to the scene's own object.
    Object* holder = SpawnedObject ? &SpawnedObject->object() : &object();
    Object* made = world().Instantiate(prefab, holder);
    if (made && spot) {
        made->transform().SetPosition(spot->Position());
        made->transform().SetRotation(spot->Rotation());
    }
    return made;
}

Routine BullyActivityManager::InteractionSequence() {
    if (activityCamera) activityCamera->Show();
    if (virtualCamera) virtualCamera->Show();
    SoundManager::InvokePlaySound("KidFear");
    if (bullyAnimator) bullyAnimator->CrossFade("Shock", ShockFadeSeconds);
    if (bully) TurnToCamera(bully->transform());
    if (victimAnimator) victimAnimator->CrossFade("Walk", VictimFadeSeconds);
    if (victim && victimWalkAway) {
        // The callback holds its own Ref and tests it, because leaving early can destroy the
        // victim before the walk ends.
        Ref<Object> walker = victim;
        Tween::Rotate(&victim->transform(), victimWalkAway->EulerAngles(), VictimTurnSeconds);
        Tween::Move(&victim->transform(), victimWalkAway->Position(), VictimWalkSeconds)
            .SetEase(Ease::Linear)
            .OnComplete([walker] {
                if (walker) walker->Hide();
            });
    }
    // The tweens run alongside this wait. The walk takes 2 seconds, as does the wait, so the
    // victim is leaving view as the options come up.
    co_await Seconds(OptionsDelaySeconds);
    // The cast makes the receiver's type agree with the class of the member pointer passed beside
    // it.
    if (naughtyStudentInteractionController)
        naughtyStudentInteractionController->ShowOptions(bullyAnimator, static_cast<CorridorScene*>(this),
                                                         &CorridorScene::OnActivityComplete);
}

void BullyActivityManager::DestroyCast() {
    if (victim) victim->Destroy();
    if (bully) bully->Destroy();
    if (interactionTrigger) interactionTrigger->Destroy();
}

} // namespace hr
