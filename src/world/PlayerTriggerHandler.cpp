/*
 * Counts the player's colliders inside the trigger. The physics step hides the building while the
 * count is above zero, and an exit shows it again if the player is on the forward side.
 */
#include "world/PlayerTriggerHandler.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"

namespace hr {

namespace {
constexpr float SamePlace = 1e-5f;
}

void PlayerTriggerHandler::OnTriggerEnter(Collider& other) {
    if (other.object().tag == "Player") ++playersInside_;
}

void PlayerTriggerHandler::OnTriggerExit(Collider& other) {
    if (other.object().tag != "Player") return;
    if (playersInside_ > 0) --playersInside_;
    if (!IsPlayerInFront()) return;
    if (SchoolBuilding) SchoolBuilding->Show();
    if (playerMask) playerMask->Hide();
}

// While the teacher stays inside.
void PlayerTriggerHandler::OnPhysicsStep() {
    // The ActiveSelf test lets this act once, and again if the building is shown while the player
    // is inside.
    if (playersInside_ == 0 || !SchoolBuilding || !SchoolBuilding->ActiveSelf()) return;
    SchoolBuilding->Hide();
    if (playerMask) playerMask->Show();
}

bool PlayerTriggerHandler::IsPlayerInFront() const {
    if (!Player) return false;
    Vec3 offset = Player->Position() - transform().Position();
    float distance = glm::length(offset);
    // Dividing by a near-zero distance is avoided; the zero vector gives a dot of 0, which is not
    // in front.
    Vec3 direction = distance > SamePlace ? offset / distance : Vec3(0);
    // With forward along z, an offset of (3, 0, 0.2) gives about 0.07 and fails; (1, 0, 1) gives
    // 0.71 and passes.
    return glm::dot(direction, transform().Forward()) > FacingThreshold;
}

} // namespace hr
