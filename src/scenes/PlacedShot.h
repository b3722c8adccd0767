#pragma once

// A camera shot placed in a stage:
//
//     Object& closeUp = PlaceShot(views, "CloseUp", {0, 1.6f, 2}, {0, 1.1f, 0}, 30, 0.6f);
//     closeUp.Hide();  // Show() to take it

#include <string>

#include "engine/math/Math.h"

namespace hr {

class Object;

// A shot at `at` in `parent`'s frame, looking at `lookAt`, with a lens of `fieldOfView` degrees; the
// camera blends to it over `blendSeconds`, or cuts to it when that is 0.
Object& PlaceShot(Object& parent, std::string name, Vec3 at, Vec3 lookAt, float fieldOfView, float blendSeconds = 0);

} // namespace hr
