/*
 * Turns the player's entry into a short scene: input is frozen, the guide line and the marker go,
 * the camera switches, and a delayed call opens the dialogue. The freeze is not lifted here;
 * TutorialManager does that after the talk.
 */
#include "world/tutorial/TutorialTriggers.h"

#include "core/GameEvent.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"
#include "world/PlayerCamera.h"
#include "world/tutorial/Tutorial_GameEvent.h"

namespace hr {

void TutorialTriggers::OnCreated() {
    if (!BoxCollider) BoxCollider = object().Get<hr::BoxCollider>();
}

void TutorialTriggers::OnTriggerEnter(Collider& other) {
    if (other.object().tag != "Player") return;
    GameEvent::InvokeFreeInputHandler(true);
    Tutorial_GameEvent::InvokePrincipleFootprint(false);
    if (!object().Children().empty()) object().Children().front()->Hide();
    // Switched off at once, so that a second entry during the 1.2 s delay cannot schedule the
    // dialogue twice.
    if (BoxCollider) BoxCollider->SetEnabled(false);
    if (PlayerCamera) PlayerCamera->ActivateCameraByIndex(PrincipalCameraIndex);
    Invoke(&TutorialTriggers::OpenDialogue, DialogueDelaySeconds);
}

void TutorialTriggers::OpenDialogue() {
    Tutorial_GameEvent::ShowDialoguePanel(true);
    object().Hide();
}

} // namespace hr
