/*
 * Picks the wall picture when the scene starts, then plays the artist's opening when the base
 * class runs InteractionSequence. The opening stops the spray, drops the can after a delay and
 * passes the artist's animator to the response controller.
 */
#include "activities/outdoor/corridor/GraffitiActivityManager.h"

#include <random>

#include "activities/outdoor/corridor/NaughtyStudentInteractionController.h"
#include "core/SoundManager.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "world/tutorial/Tutorial_GameEvent.h"

namespace hr {

HubEvent<Tutorial_GameEvent, bool>& GraffitiActivityManager::TutorialGate() const {
    return Tutorial_GameEvent::GrafitiInteractionActivity;
}

void GraffitiActivityManager::OnStarted() {
    if (graffitiSpriteRenderer && !graffitiTextures.empty()) {
        // Both bounds are inclusive, hence size - 1; the empty test above keeps that subtraction
        // from wrapping around.
        std::uniform_int_distribution<std::size_t> pick(0, graffitiTextures.size() - 1);
        graffitiSpriteRenderer->picture = graffitiTextures[pick(world().Rng())];
    }
    ListenToTrigger(SpawnedObjects.Get());
}

Routine GraffitiActivityManager::InteractionSequence() {
    if (sprayFX) sprayFX->Hide();
    if (activityCamera) activityCamera->Show();
    if (virtualCamera) virtualCamera->Show();
    SoundManager::InvokePlaySound("KidFear");
    if (graffitiArtistAnimator) graffitiArtistAnimator->CrossFade("Shock", ShockFadeSeconds);
    if (graffitiArtist) TurnToCamera(graffitiArtist->transform());
    // One second outlasts the half-second shock blend and turn, so the artist already faces the
    // camera when the can falls.
    co_await Seconds(DropDelaySeconds);
    DropCan();
    if (naughtyStudentInteractionController)
        naughtyStudentInteractionController->ShowOptions(graffitiArtistAnimator, static_cast<CorridorScene*>(this),
                                                         &CorridorScene::OnActivityComplete);
}

// The can falls freely from the hand; it stays part of the scene, so it goes with it.
void GraffitiActivityManager::DropCan() {
    if (!sprayRigidBody) return;
    // Reparented before physics takes over, so whatever held the can no longer carries it along.
    // Gravity has no effect on a kinematic body, so both settings below are needed.
    sprayRigidBody->object().SetParent(&object());
    sprayRigidBody->useGravity = true;
    sprayRigidBody->SetKinematic(false);
}

void GraffitiActivityManager::DestroyCast() {
    if (graffitiArtist) graffitiArtist->Destroy();
    if (interactionTrigger) interactionTrigger->Destroy();
    // Destroyed separately, since the dropped can hangs under the scene and would not go with the
    // artist.
    if (sprayRigidBody) sprayRigidBody->object().Destroy();
}

} // namespace hr
