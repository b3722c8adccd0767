/*
 * Runs the dwell as a routine that entering starts and leaving stops; if it gets to its end, it
 * raises the interaction. `updateForAutoInteract` holds the routine's id, with 0 meaning that none
 * is pending.
 */
#include "world/InteractionTrigger.h"

#include "core/GameEvent.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"

namespace hr {

namespace {
constexpr const char* PlayerTag = "Player";
} // namespace

void InteractionTrigger::OnEnabled() {
    updateForAutoInteract = 0;
    SetFill(0);
}

void InteractionTrigger::SetFill(float amount) {
    if (fill) fill->SetFillAmount(amount);
}

void InteractionTrigger::OnTriggerEnter(Collider& other) {
    if (other.object().tag != PlayerTag) return;
    GameEvent::InvokeOnOverlayPanel(true);
    StartAutoInteraction();
}

void InteractionTrigger::OnTriggerExit(Collider& other) {
    if (other.object().tag != PlayerTag) return;
    GameEvent::InvokeOnOverlayPanel(false);
    StopAutoInteraction();
}

void InteractionTrigger::StartAutoInteraction() {
    if (!object().ActiveInHierarchy()) return;
    // A second entry starts the dwell over; two routines side by side would announce the
    // interaction twice.
    if (updateForAutoInteract != 0) Stop(updateForAutoInteract);
    updateForAutoInteract = Run(Dwell());
}

void InteractionTrigger::StopAutoInteraction() {
    if (updateForAutoInteract != 0) Stop(updateForAutoInteract);
    updateForAutoInteract = 0;
    SetFill(0);
}

// Announced on the first frame whose accumulated time passes the dwell, so the ring never shows full.
Routine InteractionTrigger::Dwell() {
    float elapsed = 0;
    while (elapsed <= loadTime) {
        SetFill(elapsed / loadTime);
        elapsed += world().Time().deltaTime;
        co_await NextFrame();
    }
    // Cleared before the event, so a handler that leads to StopAutoInteraction does not try to
    // stop the routine it is being called from.
    updateForAutoInteract = 0;
    OnInteraction.Raise();
    object().Hide();
}

} // namespace hr
