/*
 * Drives a corridor scene from waiting, through playing, to removal. While enabled it lets outside
 * events switch the trigger; Interaction then latches playing_, announces the activity and runs
 * the derived opening. Leaving the class leads to DestroyInteraction, which latches removing_ and
 * runs the staged teardown.
 */
#include "activities/outdoor/corridor/CorridorScene.h"

#include <cmath>

#include "activities/outdoor/corridor/NaughtyStudentInteractionController.h"
#include "core/GameEvent.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/timing/Tween.h"
#include "world/InteractionTrigger.h"
#include "world/tutorial/Tutorial_GameEvent.h"

namespace hr {

void CorridorScene::OnEnabled() {
    GameEvent::OnPrincipleAcitivtyFinish.Add(this, &CorridorScene::InteractionHandler);
    TutorialGate().Add(this, &CorridorScene::InteractionHandler);
}

void CorridorScene::OnDisabled() {
    GameEvent::OnPrincipleAcitivtyFinish.Remove(this, &CorridorScene::InteractionHandler);
    TutorialGate().Remove(this, &CorridorScene::InteractionHandler);
}

void CorridorScene::InteractionHandler(bool isEnabled) {
    // Once the scene has begun its trigger is spent, whatever the tutorial or the principal say.
    if (playing_) return;
    if (interactionTrigger) interactionTrigger->SetActive(isEnabled);
}

void CorridorScene::DisableInteractionForTutorial() {
    if (interactionTrigger) interactionTrigger->Hide();
}

void CorridorScene::ListenToTrigger(Transform* holder) {
    if (!interactionTrigger) return;
    if (holder) interactionTrigger->SetParent(&holder->object());
    if (auto* trigger = interactionTrigger->Get<InteractionTrigger>())
        trigger->OnInteraction.Add(this, &CorridorScene::Interaction);
}

void CorridorScene::Interaction() {
    if (playing_) return;
    playing_ = true;
    GameEvent::InvokeBeginActivity(Kind());
    ActivityStarted();
    // Subscribed only once this scene plays, so that leaving some other activity does not remove
    // scenes still waiting.
    GameEvent::OnExitClass.Add(this, &CorridorScene::DestroyInteraction);
    GameEvent::InvokeRoofVisibilityHandler(true);
    GameEvent::InvokeOnGameplayPanelHandler(false);
    GameEvent::InvokeOnDisableProgressBar();
    GameEvent::InvokeOnOverlayPanel(false);
    Run(InteractionSequence());
}

void CorridorScene::TurnToCamera(Transform& figure) {
    if (!virtualCamera) return;
    Vec3 to = virtualCamera->transform().Position() - figure.Position();
    // Taking x before z measures the angle from the +z axis: an offset of (1, 0, 1) gives 45
    // degrees. Height is ignored, so the figure does not tilt.
    float yaw = std::atan2(to.x, to.z) * 180.0f / 3.14159265f;
    Tween::Rotate(&figure, {0, yaw, 0}, TurnToCameraSeconds);
}

void CorridorScene::OnActivityComplete() {
    ActivityCompleted();
}

void CorridorScene::DestroyInteraction() {
    GameEvent::OnExitClass.Remove(this, &CorridorScene::DestroyInteraction);
    if (removing_) return;
    removing_ = true;
    // Must come before Run(Removal()), which it would otherwise stop too. It ends an opening cut
    // short by a skip, so the options do not appear during removal.
    StopAllRoutines();
    if (naughtyStudentInteractionController) naughtyStudentInteractionController->StopResponse();
    Run(Removal());
}

Routine CorridorScene::Removal() {
    co_await Seconds(RemovalDelaySeconds);
    GameEvent::InvokeOnGameplayPanelHandler(true);
    GameEvent::InvokeRoofVisibilityHandler(false);
    if (virtualCamera) virtualCamera->Hide();
    co_await NextFrame();
    DestroyCast();
    co_await NextFrame();
    // Listeners run while this object still exists, and after the cast was told to go a frame
    // earlier.
    OnDestroy.Raise();
    co_await NextFrame();
    object().Destroy();
}

} // namespace hr
