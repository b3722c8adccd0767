/*
 * Raises the found event whenever an object tagged "Player" enters; repeats are left to the
 * errand's handler.
 */
#include "activities/outdoor/principal/FindingObjectCompleteTrigger.h"

#include "core/GameEvent.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"

namespace hr {

void FindingObjectCompleteTrigger::OnTriggerEnter(Collider& other) {
    if (other.object().tag == "Player") GameEvent::InvokeOnFindingObjComplete();
}

} // namespace hr
