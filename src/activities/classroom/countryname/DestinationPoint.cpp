/*
 * Raises OnTriggered when a collider whose own object carries an AIControllerCountryName enters
 * the volume; anything else passing through is ignored.
 */
#include "activities/classroom/countryname/DestinationPoint.h"

#include "activities/classroom/countryname/AIControllerCountryName.h"
#include "activities/classroom/countryname/CountryNameEvents.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"

namespace hr {

void DestinationPoint::OnTriggerEnter(Collider& other) {
    if (other.object().Get<AIControllerCountryName>()) CountryNameEvents::OnTriggeredInvoke();
}

} // namespace hr
