#pragma once

// The teacher's bicycle and the course's furniture. The bicycle is made to its rider's measure (see
// SportClips::Fit) in separate moving parts, each built about its own pivot so staging can turn it:
// the frame, a wheel (about its axle, along x), the crank (about its axle, the left arm pointing up),
// and the handlebar (about the top of the head tube).

#include "art/clips/SportClips.h"
#include "engine/render/MeshData.h"

namespace hr::props {

struct BicycleLayout {
    Vec3 rearAxle{0}, frontAxle{0};
    Vec3 headTop{0}; // where the handlebar turns
};

BicycleLayout LayOutBicycle(const RideFit& fit);

MeshData BicycleFrame(const RideFit& fit, Color paint);
MeshData BicycleWheel(const RideFit& fit, Color rim);
MeshData BicycleCrank(const RideFit& fit);
// Built relative to the head tube's top.
MeshData Handlebar(const RideFit& fit, Color grips);

// A traffic cone 0.5 m tall on a square foot, orange with white bands, standing on y = 0.
MeshData TrafficCone();
// An arch over a lane `width` wide: two posts and a banner beam, standing on y = 0 across x.
MeshData FinishArch(float width, float height);
// A low kerb block `length` long along z, for lining a lane.
MeshData Kerb(float length, Color colour);

} // namespace hr::props
