/*
 * Shows or hides the principal's figure as the event's value says: true shows it and false hides
 * it, despite the event's name.
 */
#include "activities/outdoor/principal/PrincipleHandler.h"

#include "core/GameEvent.h"
#include "engine/scene/Object.h"

namespace hr {

void PrincipleHandler::OnEnabled() {
    GameEvent::OnDisablePrinciple.Add(this, &PrincipleHandler::HandlePrinciple);
}

void PrincipleHandler::OnDisabled() {
    GameEvent::OnDisablePrinciple.Remove(this, &PrincipleHandler::HandlePrinciple);
}

void PrincipleHandler::HandlePrinciple(bool shown) {
    if (Principle) Principle->SetActive(shown);
}

} // namespace hr
