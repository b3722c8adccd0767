/*
 * Builds a shot as a posed child object, setting its place, aim, lens and blend.
 */
#include "scenes/PlacedShot.h"

#include "engine/render/Shot.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace hr {

Object& PlaceShot(Object& parent, std::string name, Vec3 at, Vec3 lookAt, float fieldOfView, float blendSeconds) {
    Object& o = parent.AddChild(std::move(name));
    o.transform().localPosition = at;
    // From {0, 1.6, 2} to {0, 1.1, 0} the direction is {0, -0.5, -2}; equal points would give
    // none.
    o.transform().localRotation = LookRotation(lookAt - at);
    auto& shot = o.Add<Shot>();
    shot.fieldOfView = fieldOfView;
    shot.blendSeconds = blendSeconds;
    if (blendSeconds <= 0) shot.blend = ShotBlend::Cut;
    return o;
}

} // namespace hr
