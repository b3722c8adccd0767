/*
 * Switches a zone's marker from either side of the contact: Indicator uses its own field when a
 * body enters or leaves, while IndicatorsChecking looks up the Indicator on the zone it touches.
 */
#include "world/Indicator.h"

#include <spdlog/spdlog.h>

#include "engine/physics/Collider.h"

namespace hr {

namespace {
constexpr const char* IndicatorTag = "Indicator";
} // namespace

void Indicator::OnTriggerEnter(Collider& other) {
    if (other.object().layer == playerLayer && hudIndicatorPoint) hudIndicatorPoint->Show();
}

void Indicator::OnTriggerExit(Collider& other) {
    if (other.object().layer == playerLayer && hudIndicatorPoint) hudIndicatorPoint->Hide();
}

void IndicatorsChecking::ShowMarkerOf(Collider& zone, bool shown) {
    if (zone.object().tag != IndicatorTag) return;
    auto* indicator = zone.object().Get<Indicator>();
    // The tag does not promise the component or its marker, so a zone lacking either is passed
    // over.
    if (!indicator || !indicator->hudIndicatorPoint) return;
    indicator->hudIndicatorPoint->SetActive(shown);
}

void IndicatorsChecking::OnTriggerEnter(Collider& other) {
    if (other.object().tag != IndicatorTag) return;
    spdlog::error("In");
    ShowMarkerOf(other, true);
}

void IndicatorsChecking::OnTriggerExit(Collider& other) {
    ShowMarkerOf(other, false);
}

} // namespace hr
