/*
 * Hides the listed chairs on the class-enter event and shows them on the class-exit event,
 * listening only while the component is enabled.
 */
#include "activities/classroom/common/ChairsAdjustment.h"

#include "core/GameEvent.h"
#include "engine/scene/Object.h"

namespace hr {

void ChairsAdjustment::OnEnabled() {
    GameEvent::OnEnterClass.Add(this, &ChairsAdjustment::DisableChairs);
    GameEvent::OnExitClass.Add(this, &ChairsAdjustment::EnableChairs);
}

void ChairsAdjustment::OnDisabled() {
    // Must take off the same pairs that OnEnabled added; the chairs stay as they are, hidden or
    // shown.
    GameEvent::OnEnterClass.Remove(this, &ChairsAdjustment::DisableChairs);
    GameEvent::OnExitClass.Remove(this, &ChairsAdjustment::EnableChairs);
}

void ChairsAdjustment::DisableChairs() {
    for (const Ref<Object>& chair : chairs)
        if (chair) chair->Hide();
}

void ChairsAdjustment::EnableChairs() {
    for (const Ref<Object>& chair : chairs)
        if (chair) chair->Show();
}

} // namespace hr
