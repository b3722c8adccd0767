/*
 * Puts the ring, the image and the mirror on one child, so a timer writes only to the image and
 * the mirror carries the value to the floor.
 */
#include "scenes/world/FillRing.h"

#include <utility>

#include "art/effects/GroundMarkers.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"

namespace hr {

void FillRing::Copy() {
    // With either reference unset nothing is copied, and an unchanged fill is not written again.
    if (fill && ring && ring->Progress() != fill->FillAmount()) ring->SetProgress(fill->FillAmount());
}

FilledGroundRing AddFilledGroundRing(Object& parent, std::string name, Color fillColour) {
    Object& o = parent.AddChild(std::move(name));
    o.transform().localPosition = {0, 0.04f, 0};
    auto& ground = effects::AddDwellRing(o);
    ground.fillColor = fillColour;
    auto& fill = o.Add<Image>();
    fill.type = ImageType::Filled;
    auto& mirror = o.Add<FillRing>();
    mirror.fill = fill;
    mirror.ring = ground;
    return {o, ground, fill};
}

} // namespace hr
