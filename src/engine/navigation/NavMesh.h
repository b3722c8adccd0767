#pragma once

// The walkable surface of a level, baked from its still geometry, and the questions the game asks of
// it: a path between two points as its turning corners, the nearest walkable point to a spot, a random
// walkable point, and whether a straight walk along the surface is clear.
//
// A mesh is baked for one kind of walker (its radius, height, step and steepest slope): the surface is
// shrunk away from walls by the radius, so any point on it has room for that walker.

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/MeshData.h"

namespace hr {

struct NavMeshSettings {
    float agentRadius = 0.3f;      // metres kept clear of walls
    float agentHeight = 1.8f;      // headroom needed, metres
    float agentClimb = 0.4f;       // tallest step walked up, metres
    float maxSlopeDegrees = 45.0f; // steeper ground is not walkable
    float cellSize = 0.1f;         // horizontal sampling of the geometry, metres
    float cellHeight = 0.05f;      // vertical sampling, metres
    float minIslandArea = 0.5f;    // walkable patches smaller than this, in square metres, are dropped
    int tileCells = 128;           // the bake is done in square tiles of this many cells a side
};

// What a build is made from: triangles clockwise seen from their walkable side (as MeshData holds
// them), and boxes that no walker may enter although nothing solid stands there.
struct NavMeshSource {
    std::span<const Vec3> positions;
    std::span<const std::uint32_t> indices;
    std::span<const Bounds> blockers;
};

// A stop along a raycast: where the walk left the surface or met its edge.
struct NavRaycastHit {
    Vec3 position{0};
    Vec3 normal{0}; // the edge's outward normal, horizontal
    float distance = 0;
};

class NavMesh {
public:
    // Bakes the surface. Null (with an error logged) when the geometry has no walkable part or the
    // bake runs out of room.
    static std::shared_ptr<NavMesh> Build(const NavMeshSource& source, const NavMeshSettings& settings = {});
    static std::shared_ptr<NavMesh> Build(const MeshData& mesh, const NavMeshSettings& settings = {},
                                          std::span<const Bounds> blockers = {});

    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    const NavMeshSettings& Settings() const { return settings_; }
    Bounds WorldBounds() const { return bounds_; }

    // The corners of the shortest walk from `from` to `to`, both included, each moved onto the surface.
    // True when the walk reaches `to`. When only part of the way is walkable, `corners` lead to the
    // reachable point nearest `to` and the answer is false; when either end is off the surface, the
    // list is empty.
    bool FindPath(Vec3 from, Vec3 to, std::vector<Vec3>& corners) const;
    // The walkable point nearest `point` no farther than `maxDistance`; false when there is none.
    bool SamplePosition(Vec3 point, float maxDistance, Vec3& nearest) const;
    // A walkable point drawn from the game's seeded generator, every square metre equally likely.
    bool RandomPoint(Vec3& point) const;
    // A walkable point within `radius` of `center`, measured across the floor, on a floor within a
    // walker's height of it; every walkable square metre of that disc equally likely. False when the
    // draws keep missing the surface (there is little or none of it in the disc).
    bool RandomPointAround(Vec3 center, float radius, Vec3& point) const;
    // Walks the surface in a straight line from `from` towards `to`. True, with where it stopped, when
    // an edge of the surface is met on the way (or `from` is off it); false when the way is clear.
    bool Raycast(Vec3 from, Vec3 to, NavRaycastHit& hit) const;

    // The surface as triangles lifted slightly off the floor, for showing it over the level.
    MeshData DebugMesh(Color color, float liftMetres = 0.03f) const;

private:
    friend class NavigationModule;
    struct Baked;

    NavMesh(NavMeshSettings settings, Bounds bounds, std::unique_ptr<Baked> baked);

    NavMeshSettings settings_;
    Bounds bounds_;
    std::unique_ptr<Baked> baked_;
};

// A flat ribbon along a path's corners, for showing a path over the floor.
MeshData PathRibbon(std::span<const Vec3> corners, float widthMetres, Color color, float liftMetres = 0.05f);

} // namespace hr
