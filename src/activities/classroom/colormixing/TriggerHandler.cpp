/*
 * Raises the shared trigger event when the entering collider's object holds an AIController;
 * anything else that enters is ignored.
 */
#include "activities/classroom/colormixing/TriggerHandler.h"

#include "activities/classroom/colormixing/AIController.h"
#include "activities/classroom/colormixing/ColorMixingEvents.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"

namespace hr {

void TriggerHandler::OnTriggerEnter(Collider& other) {
    if (other.object().Get<AIController>()) ColorMixingEvents::OnTriggeredInvoke();
}

} // namespace hr
