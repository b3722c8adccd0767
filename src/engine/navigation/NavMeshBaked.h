#pragma once

// What a baked NavMesh holds, shared by the navigation folder's own sources and by no header outside
// it: this is where the pathfinding library's types stop.

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include "engine/math/Math.h"
#include "engine/navigation/NavMesh.h"

namespace hr {

struct NavMesh::Baked {
    dtNavMesh* mesh = nullptr;
    dtNavMeshQuery* query = nullptr;
    dtQueryFilter filter;

    ~Baked();

    // The polygon under or nearest `point` within the given half extents, and the point on it.
    dtPolyRef Nearest(Vec3 point, Vec3 halfExtents, Vec3& onMesh) const;
};

namespace nav {

// The polygon flag every walkable polygon carries, so the default filter passes it.
inline constexpr unsigned short WalkableFlag = 1;

// How far from the surface an end of a path, a destination or an agent may be and still be moved
// onto it: a metre across, two up or down.
inline constexpr Vec3 SnapReach{1.0f, 2.0f, 1.0f};

inline const float* Ptr(const Vec3& v) {
    return &v.x;
}
inline float* Ptr(Vec3& v) {
    return &v.x;
}
inline Vec3 ToVec3(const float* p) {
    return {p[0], p[1], p[2]};
}

// The chance source handed to the library: the game's seeded generator, kept below 1.
float DrawChance();

} // namespace nav
} // namespace hr
