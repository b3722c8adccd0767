#pragma once

// The classroom globe: a sphere wrapped in the map of the Earth, the stand it turns in, and where a
// place on it lies. In the globe's own frame latitude 0 and longitude 0 face -z (the front), north is
// +y and east is +x seen from the front, matching how the map is wrapped.
//
//     auto map = LoadGlobeMap();                     // null, with an error logged, when it is missing
//     MeshData ball = GlobeSphere(0.38f);
//     Quat front = FrontRotation(35.7f, 139.7f);     // turns that place to the front, north up

#include <memory>
#include <string>

#include "engine/math/Math.h"
#include "engine/render/MeshData.h"
#include "engine/render/Picture.h"

namespace hr {

// A place on a sphere of radius 1 in the globe's frame.
Vec3 GlobePoint(float latitudeDegrees, float longitudeDegrees);
// The globe rotation that brings that place to the front with north straight up.
Quat FrontRotation(float latitudeDegrees, float longitudeDegrees);
// How a marker at that place sits on the globe: its -z out of the surface and its +y towards north, so
// that it reads upright once the place has been turned to the front.
Quat SurfaceRotation(float latitudeDegrees, float longitudeDegrees);

// A sphere whose texture coordinates wrap the map (longitude -180 at its left edge, north at its top).
MeshData GlobeSphere(float radius, int columns = 48, int rows = 24);
// The stand: a foot, a post and a half ring round a sphere of `radius` whose middle is `height` up.
MeshData GlobeStand(float radius, float height);

// The map of the Earth from the asset folder's pictures (or the file given), or null with an error
// logged that names the file when it cannot be read.
std::shared_ptr<Picture> LoadGlobeMap(const std::string& path = "");

} // namespace hr
