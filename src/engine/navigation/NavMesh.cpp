/*
 * Turns level triangles into a Detour navigation mesh and answers path, nearest-point,
 * random-point and ray questions on it. Build checks and copies the triangles, lays square tiles
 * over their bounds, and bakes each tile with Recast before adding it to one mesh. Path and ray
 * questions first snap their points to a polygon, then work from polygon to polygon. The shared
 * query object keeps its search state inside itself, so path searches on one NavMesh must not
 * overlap across threads, although the methods are const.
 */
#include "engine/navigation/NavMesh.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>

#include "engine/navigation/NavMeshBaked.h"
#include "engine/render/MeshData.h"
#include "engine/timing/Time.h"

namespace hr {
namespace {

// Bake constants that are not a walker's measure: polygon shape and detail accuracy.
constexpr int MaxVertsPerPolygon = 6;
constexpr float MaxEdgeMetres = 12.0f;
constexpr float MaxSimplificationError = 1.3f; // cells
constexpr float MergeRegionArea = 2.0f;        // square metres below which regions merge into neighbours
constexpr float DetailSampleCells = 6.0f;
constexpr float DetailMaxErrorCells = 1.0f;
// Nodes one path search may open; when they run out, the search settles for a partial path towards
// the goal.
constexpr int QueryNodes = 4096;
// A polygon's id packs its tile and its index in the tile into 22 bits; tiles may take at most 14.
constexpr int IdBits = 22;
constexpr int MaxTileBits = 14;
// Polygons and corners a single path may hold.
constexpr int MaxPathPolygons = 512;
constexpr int MaxCorners = 256;
// Draws of a random point around a centre before giving up on one that lands on the surface.
constexpr int RandomAroundTries = 32;

// Owns the Recast intermediates of one tile and frees them whichever way the bake leaves.
struct TileBake {
    rcHeightfield* solid = rcAllocHeightfield();
    rcCompactHeightfield* compact = rcAllocCompactHeightfield();
    rcContourSet* contours = rcAllocContourSet();
    rcPolyMesh* polygons = rcAllocPolyMesh();
    rcPolyMeshDetail* detail = rcAllocPolyMeshDetail();

    TileBake() = default;
    TileBake(const TileBake&) = delete;
    TileBake& operator=(const TileBake&) = delete;
    ~TileBake() {
        rcFreeHeightField(solid);
        rcFreeCompactHeightfield(compact);
        rcFreeContourSet(contours);
        rcFreePolyMesh(polygons);
        rcFreePolyMeshDetail(detail);
    }
};

// Passes Recast's errors and warnings on to the game's log and drops its progress messages.
class BakeLog : public rcContext {
public:
    BakeLog() : rcContext(true) {}

protected:
    void doLog(const rcLogCategory category, const char* message, const int) override {
        if (category == RC_LOG_ERROR)
            spdlog::error("Navigation bake: {}", message);
        else if (category == RC_LOG_WARNING)
            spdlog::warn("Navigation bake: {}", message);
    }
};

// The fewest bits that can number `value` things: 100 gives 7, since 64 is too few and 128 is
// enough, and 1 gives 0.
int CeilPowerOfTwoBits(unsigned value) {
    int bits = 0;
    while ((1u << bits) < value) ++bits;
    return bits;
}

// The checked input that the tiles share. Triangle t has its indices at triangles[3t] to
// triangles[3t + 2] and its box at triangleBounds[t], so the two lists must grow together.
// `blockers` only borrows the caller's boxes.
struct Geometry {
    std::vector<float> vertices; // x, y, z
    std::vector<int> triangles;
    std::vector<Bounds> triangleBounds;
    std::span<const Bounds> blockers;
};

// Bakes one tile into Detour data; an empty result means the tile has nothing walkable.
std::vector<unsigned char> BakeTile(BakeLog& log, const Geometry& geometry, const rcConfig& base, int tileX, int tileZ,
                                    const NavMeshSettings& settings) {
    // Only x and z are narrowed to the tile. The bottom and top stay those of the whole level, so
    // heights fall on the same steps in neighbouring tiles.
    rcConfig cfg = base;
    const float tileMetres = static_cast<float>(cfg.tileSize) * cfg.cs;
    cfg.bmin[0] = base.bmin[0] + static_cast<float>(tileX) * tileMetres;
    cfg.bmin[2] = base.bmin[2] + static_cast<float>(tileZ) * tileMetres;
    cfg.bmax[0] = cfg.bmin[0] + tileMetres;
    cfg.bmax[2] = cfg.bmin[2] + tileMetres;
    // The border lets a tile see the walls just outside it, so both sides of a seam erode alike.
    const float border = static_cast<float>(cfg.borderSize) * cfg.cs;
    cfg.bmin[0] -= border;
    cfg.bmin[2] -= border;
    cfg.bmax[0] += border;
    cfg.bmax[2] += border;

    TileBake bake;
    if (!rcCreateHeightfield(&log, *bake.solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) return {};

    std::vector<int> tris;
    for (std::size_t t = 0; t < geometry.triangleBounds.size(); ++t) {
        const Bounds& b = geometry.triangleBounds[t];
        // Height is not compared, because a tile spans the level from bottom to top. A triangle
        // that crosses a seam is taken by each tile it touches.
        if (b.max.x < cfg.bmin[0] || b.min.x > cfg.bmax[0] || b.max.z < cfg.bmin[2] || b.min.z > cfg.bmax[2]) continue;
        tris.insert(tris.end(), geometry.triangles.begin() + static_cast<std::ptrdiff_t>(3 * t),
                    geometry.triangles.begin() + static_cast<std::ptrdiff_t>(3 * t + 3));
    }
    if (tris.empty()) return {};
    const int triCount = static_cast<int>(tris.size() / 3);
    const int vertexCount = static_cast<int>(geometry.vertices.size() / 3);
    // Triangles start as not walkable and the next call marks those flat enough. Steep ones are
    // still rasterized, so walls block the space they fill.
    std::vector<unsigned char> areas(static_cast<std::size_t>(triCount), RC_NULL_AREA);
    rcMarkWalkableTriangles(&log, cfg.walkableSlopeAngle, geometry.vertices.data(), vertexCount, tris.data(), triCount,
                            areas.data());
    if (!rcRasterizeTriangles(&log, geometry.vertices.data(), vertexCount, tris.data(), areas.data(), triCount,
                              *bake.solid, cfg.walkableClimb))
        return {};

    // The filters change the walkable marks in the solid heightfield, and the compact one copies
    // them, so they must run before it is built. The first lets walkers step onto low obstacles,
    // the next removes ledges with too deep a drop, and the last removes floor without headroom.
    rcFilterLowHangingWalkableObstacles(&log, cfg.walkableClimb, *bake.solid);
    rcFilterLedgeSpans(&log, cfg.walkableHeight, cfg.walkableClimb, *bake.solid);
    rcFilterWalkableLowHeightSpans(&log, cfg.walkableHeight, *bake.solid);
    if (!rcBuildCompactHeightfield(&log, cfg.walkableHeight, cfg.walkableClimb, *bake.solid, *bake.compact)) return {};
    // Blockers are marked before the erosion so that walkers keep their radius away from them too.
    for (const Bounds& blocker : geometry.blockers) {
        // The box is stretched down by one step height so that it still covers the floor when its
        // base hovers above it: with a climb of 0.4, a base 0.3 above the floor reaches 0.1 below
        // it.
        Vec3 lo = blocker.min - Vec3(0, settings.agentClimb, 0);
        Vec3 hi = blocker.max;
        rcMarkBoxArea(&log, nav::Ptr(lo), nav::Ptr(hi), RC_NULL_AREA, *bake.compact);
    }
    if (!rcErodeWalkableArea(&log, cfg.walkableRadius, *bake.compact)) return {};
    // Regions are grown from the distance field, contours are traced around regions, and polygons
    // are cut from contours, so each step needs the result before it.
    if (!rcBuildDistanceField(&log, *bake.compact)) return {};
    if (!rcBuildRegions(&log, *bake.compact, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea)) return {};
    if (!rcBuildContours(&log, *bake.compact, cfg.maxSimplificationError, cfg.maxEdgeLen, *bake.contours)) return {};
    if (bake.contours->nconts == 0) return {};
    if (!rcBuildPolyMesh(&log, *bake.contours, cfg.maxVertsPerPoly, *bake.polygons)) return {};
    if (!rcBuildPolyMeshDetail(&log, *bake.polygons, *bake.compact, cfg.detailSampleDist, cfg.detailSampleMaxError,
                               *bake.detail))
        return {};
    rcPolyMesh& pm = *bake.polygons;
    if (pm.npolys == 0) return {};
    for (int i = 0; i < pm.npolys; ++i) {
        // The flag is read from the area before the area is overwritten. Area 0 throughout gives
        // the polygons one and the same travel cost.
        pm.flags[i] = pm.areas[i] == RC_WALKABLE_AREA ? nav::WalkableFlag : 0;
        pm.areas[i] = 0;
    }

    // `params` only points into `bake`. dtCreateNavMeshData copies what it needs into one block,
    // so the Recast objects can go when the function returns.
    dtNavMeshCreateParams params{};
    params.verts = pm.verts;
    params.vertCount = pm.nverts;
    params.polys = pm.polys;
    params.polyAreas = pm.areas;
    params.polyFlags = pm.flags;
    params.polyCount = pm.npolys;
    params.nvp = pm.nvp;
    params.detailMeshes = bake.detail->meshes;
    params.detailVerts = bake.detail->verts;
    params.detailVertsCount = bake.detail->nverts;
    params.detailTris = bake.detail->tris;
    params.detailTriCount = bake.detail->ntris;
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.agentClimb;
    params.tileX = tileX;
    params.tileY = tileZ;
    // Recast has already taken the border off these bounds, so they are the tile's own corners;
    // cfg.bmin and cfg.bmax still include it.
    rcVcopy(params.bmin, pm.bmin);
    rcVcopy(params.bmax, pm.bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) {
        spdlog::error("Navigation bake: tile {},{} could not be packed (too many vertices in one tile: lower "
                      "tileCells)",
                      tileX, tileZ);
        return {};
    }
    // Detour allocated the block, so it is copied out and released with dtFree.
    std::vector<unsigned char> out(data, data + size);
    dtFree(data);
    return out;
}

} // namespace

float nav::DrawChance() {
    // The library wants [0, 1); the generator may return 1 itself.
    return std::min(Random::Value(), 0.99999994f);
}

// The query points at the mesh, so it goes first. Both calls accept null, as Build may leave early
// with one of them not allocated.
NavMesh::Baked::~Baked() {
    dtFreeNavMeshQuery(query);
    dtFreeNavMesh(mesh);
}

// Finds the polygon nearest `point` within a box reaching `halfExtents` each way. Returns 0 when
// the box holds none or the search fails, and then `onMesh` is not written, so callers must test
// the result first.
dtPolyRef NavMesh::Baked::Nearest(Vec3 point, Vec3 halfExtents, Vec3& onMesh) const {
    dtPolyRef ref = 0;
    float nearest[3];
    if (dtStatusFailed(query->findNearestPoly(nav::Ptr(point), nav::Ptr(halfExtents), &filter, &ref, nearest)))
        return 0;
    if (ref) onMesh = nav::ToVec3(nearest);
    return ref;
}

NavMesh::NavMesh(NavMeshSettings settings, Bounds bounds, std::unique_ptr<Baked> baked)
    : settings_(settings), bounds_(bounds), baked_(std::move(baked)) {}

NavMesh::~NavMesh() = default;

std::shared_ptr<NavMesh> NavMesh::Build(const MeshData& mesh, const NavMeshSettings& settings,
                                        std::span<const Bounds> blockers) {
    std::vector<Vec3> positions;
    positions.reserve(mesh.vertices.size());
    for (const Vertex& v : mesh.vertices) positions.push_back(v.position);
    return Build(NavMeshSource{positions, mesh.indices, blockers}, settings);
}

std::shared_ptr<NavMesh> NavMesh::Build(const NavMeshSource& source, const NavMeshSettings& s) {
    Geometry geometry;
    geometry.blockers = source.blockers;
    Bounds bounds = Bounds::Empty();
    for (Vec3 p : source.positions) {
        geometry.vertices.insert(geometry.vertices.end(), {p.x, p.y, p.z});
        bounds.Encapsulate(p);
    }
    const auto vertexCount = source.positions.size();
    // Testing i + 2 ignores a trailing incomplete triangle and copes with an empty list: 7 indices
    // give triangles at 0 and 3.
    for (std::size_t i = 0; i + 2 < source.indices.size(); i += 3) {
        Bounds tb = Bounds::Empty();
        bool valid = true;
        for (std::size_t k = 0; k < 3; ++k) {
            std::uint32_t index = source.indices[i + k];
            if (index >= vertexCount) {
                valid = false;
                break;
            }
            tb.Encapsulate(source.positions[index]);
        }
        if (!valid) {
            spdlog::error("Navigation bake: triangle {} names vertex beyond the {} given; it is skipped", i / 3,
                          vertexCount);
            continue;
        }
        for (std::size_t k = 0; k < 3; ++k) geometry.triangles.push_back(static_cast<int>(source.indices[i + k]));
        geometry.triangleBounds.push_back(tb);
    }
    if (geometry.triangles.empty()) {
        spdlog::error("Navigation bake: no triangles to walk on; give the floor geometry to the bake");
        return nullptr;
    }

    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.maxSlopeDegrees;
    // Headroom and radius round up and the step rounds down, so that sampling errs towards less
    // walkable ground: in cells of 0.25 m a height of 1.8 becomes 8, while a climb of 0.4 becomes
    // 1.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(MaxEdgeMetres / cfg.cs);
    cfg.maxSimplificationError = MaxSimplificationError;
    cfg.minRegionArea = static_cast<int>(s.minIslandArea / (cfg.cs * cfg.cs));
    cfg.mergeRegionArea = static_cast<int>(MergeRegionArea / (cfg.cs * cfg.cs));
    cfg.maxVertsPerPoly = MaxVertsPerPolygon;
    cfg.detailSampleDist = DetailSampleCells * cfg.cs;
    cfg.detailSampleMaxError = DetailMaxErrorCells * cfg.ch;
    cfg.tileSize = std::max(16, s.tileCells);
    cfg.borderSize = cfg.walkableRadius + 3;
    // The border lies on both sides of the tile: 128 cells with a radius of 3 give a border of 6
    // and a width of 140.
    cfg.width = cfg.tileSize + 2 * cfg.borderSize;
    cfg.height = cfg.width;
    // Headroom above the highest floor, so a walker on it still counts as having room.
    Bounds padded = bounds;
    padded.max.y += s.agentHeight;
    rcVcopy(cfg.bmin, nav::Ptr(padded.min));
    rcVcopy(cfg.bmax, nav::Ptr(padded.max));

    int gridW = 0, gridH = 0;
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &gridW, &gridH);
    const int tilesX = (gridW + cfg.tileSize - 1) / cfg.tileSize;
    const int tilesZ = (gridH + cfg.tileSize - 1) / cfg.tileSize;
    const int tileBits = CeilPowerOfTwoBits(static_cast<unsigned>(tilesX * tilesZ));
    if (tileBits > MaxTileBits) {
        spdlog::error("Navigation bake: the level needs {} x {} tiles, more than one mesh holds; raise tileCells",
                      tilesX, tilesZ);
        return nullptr;
    }
    // Tiles and polygons share the 22 bits, so more tiles leave fewer polygons in each: 100 tiles
    // take 7 bits and leave 15, or 32768 polygons a tile.
    const int polyBits = IdBits - tileBits;

    auto baked = std::make_unique<Baked>();
    baked->mesh = dtAllocNavMesh();
    baked->query = dtAllocNavMeshQuery();
    dtNavMeshParams params{};
    rcVcopy(params.orig, cfg.bmin);
    params.tileWidth = static_cast<float>(cfg.tileSize) * cfg.cs;
    params.tileHeight = params.tileWidth;
    params.maxTiles = 1 << tileBits;
    params.maxPolys = 1 << polyBits;
    if (!baked->mesh || !baked->query || dtStatusFailed(baked->mesh->init(&params))) {
        spdlog::error("Navigation bake: the level is too large for one mesh ({} x {} tiles); raise tileCells", tilesX,
                      tilesZ);
        return nullptr;
    }

    BakeLog log;
    int tileCount = 0;
    for (int z = 0; z < tilesZ; ++z)
        for (int x = 0; x < tilesX; ++x) {
            std::vector<unsigned char> tile = BakeTile(log, geometry, cfg, x, z, s);
            if (tile.empty()) continue;
            // With DT_TILE_FREE_DATA the mesh owns the block and releases it with dtFree, so it
            // has to come from dtAlloc and not from the vector.
            auto* data = static_cast<unsigned char*>(dtAlloc(tile.size(), DT_ALLOC_PERM));
            std::copy(tile.begin(), tile.end(), data);
            if (dtStatusFailed(
                    baked->mesh->addTile(data, static_cast<int>(tile.size()), DT_TILE_FREE_DATA, 0, nullptr))) {
                // A refused tile was not taken over by the mesh, so it is freed here.
                dtFree(data);
                continue;
            }
            ++tileCount;
        }
    if (tileCount == 0) {
        spdlog::error("Navigation bake: nothing is walkable (floors must face up, be flatter than {} degrees and "
                      "have {} m of headroom)",
                      s.maxSlopeDegrees, s.agentHeight);
        return nullptr;
    }
    if (dtStatusFailed(baked->query->init(baked->mesh, QueryNodes))) return nullptr;
    return std::shared_ptr<NavMesh>(new NavMesh(s, bounds, std::move(baked)));
}

// Works in two steps: findPath gives the chain of polygons from start to end, and findStraightPath
// pulls a line tight through it to get the corners.
bool NavMesh::FindPath(Vec3 from, Vec3 to, std::vector<Vec3>& corners) const {
    corners.clear();
    Vec3 start, end;
    dtPolyRef startRef = baked_->Nearest(from, nav::SnapReach, start);
    dtPolyRef endRef = baked_->Nearest(to, nav::SnapReach, end);
    if (!startRef || !endRef) return false;

    std::array<dtPolyRef, MaxPathPolygons> polys;
    int polyCount = 0;
    dtStatus status = baked_->query->findPath(startRef, endRef, nav::Ptr(start), nav::Ptr(end), &baked_->filter,
                                              polys.data(), &polyCount, MaxPathPolygons);
    if (dtStatusFailed(status) || polyCount == 0) return false;
    // A search that cannot reach the end, or needs more than 512 polygons, still succeeds with the
    // part it has, so the status details and the last polygon decide whether the walk is whole.
    const bool complete = polys[polyCount - 1] == endRef && !dtStatusDetail(status, DT_PARTIAL_RESULT) &&
                          !dtStatusDetail(status, DT_BUFFER_TOO_SMALL);
    if (polys[polyCount - 1] != endRef) {
        // The end is moved onto the last polygon reached, so the corners stop there and not at a
        // point outside the chain.
        float closest[3];
        baked_->query->closestPointOnPoly(polys[polyCount - 1], nav::Ptr(end), closest, nullptr);
        end = nav::ToVec3(closest);
    }

    std::array<float, 3 * std::size_t(MaxCorners)> points;
    int cornerCount = 0;
    if (dtStatusFailed(baked_->query->findStraightPath(nav::Ptr(start), nav::Ptr(end), polys.data(), polyCount,
                                                       points.data(), nullptr, nullptr, &cornerCount, MaxCorners)))
        return false;
    corners.reserve(static_cast<std::size_t>(cornerCount));
    for (int i = 0; i < cornerCount; ++i) corners.push_back(nav::ToVec3(&points[3 * static_cast<std::size_t>(i)]));
    return complete;
}

bool NavMesh::SamplePosition(Vec3 point, float maxDistance, Vec3& nearest) const {
    // Written this way round so that NaN is refused as well as a negative distance.
    if (!(maxDistance >= 0)) return false;
    Vec3 found;
    if (!baked_->Nearest(point, Vec3(maxDistance), found)) return false;
    // The search looks in a box; the answer must lie inside the sphere.
    if (glm::distance(found, point) > maxDistance) return false;
    nearest = found;
    return true;
}

bool NavMesh::RandomPoint(Vec3& point) const {
    dtPolyRef ref = 0;
    float found[3];
    if (dtStatusFailed(baked_->query->findRandomPoint(&baked_->filter, nav::DrawChance, &ref, found)) || !ref)
        return false;
    point = nav::ToVec3(found);
    return true;
}

bool NavMesh::RandomPointAround(Vec3 center, float radius, Vec3& point) const {
    if (!(radius >= 0)) return false;
    // Draws across the disc until one lands on the surface, so every walkable square metre in it is
    // equally likely; only floors within a walker's height of the centre count.
    const Vec3 reach(settings_.cellSize, settings_.agentHeight, settings_.cellSize);
    for (int attempt = 0; attempt < RandomAroundTries; ++attempt) {
        float angle = nav::DrawChance() * 2 * Pi;
        // The square root spreads the draws evenly by area. A draw of 0.25 gives half the radius,
        // and the circle of half the radius holds a quarter of the disc.
        float distance = radius * std::sqrt(nav::DrawChance());
        Vec3 candidate = center + Vec3(std::cos(angle), 0, std::sin(angle)) * distance;
        dtPolyRef ref = 0;
        float found[3];
        bool overPolygon = false;
        if (dtStatusFailed(baked_->query->findNearestPoly(nav::Ptr(candidate), nav::Ptr(reach), &baked_->filter, &ref,
                                                          found, &overPolygon)))
            return false;
        // A candidate just beside the surface also finds a polygon, at its edge. Accepting only
        // those directly over one keeps points from piling up along edges.
        if (ref && overPolygon) {
            point = nav::ToVec3(found);
            return true;
        }
    }
    return false;
}

bool NavMesh::Raycast(Vec3 from, Vec3 to, NavRaycastHit& hit) const {
    Vec3 start;
    dtPolyRef startRef = baked_->Nearest(from, nav::SnapReach, start);
    if (!startRef) {
        hit = {from, Vec3(0), 0};
        return true;
    }
    float t = 0;
    float normal[3];
    std::array<dtPolyRef, MaxPathPolygons> visited;
    int visitedCount = 0;
    if (dtStatusFailed(baked_->query->raycast(startRef, nav::Ptr(start), nav::Ptr(to), &baked_->filter, &t, normal,
                                              visited.data(), &visitedCount, MaxPathPolygons)))
        return false;
    // Detour sets t to FLT_MAX when the ray reaches its end; otherwise t is the fraction walked,
    // so 0.25 of an 8 m cast stops after 2 m.
    if (t == FLT_MAX) return false;
    Vec3 stop = start + (to - start) * t;
    // The cast runs across the floor plan; give the stop the height of the polygon it ended on.
    if (visitedCount > 0) {
        float onPoly[3];
        if (dtStatusSucceed(
                baked_->query->closestPointOnPoly(visited[visitedCount - 1], nav::Ptr(stop), onPoly, nullptr)))
            stop.y = onPoly[1];
    }
    hit.position = stop;
    hit.normal = nav::ToVec3(normal);
    // Measured across the floor from the snapped start, not from `from`, and without the climb.
    hit.distance = glm::length(Vec2(stop.x - start.x, stop.z - start.z));
    return true;
}

} // namespace hr
