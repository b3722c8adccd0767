/*
 * Turns walkable surfaces and paths into coloured meshes that can be drawn. Both builders lift
 * their points by a given height and pass them to one helper, which gives each triangle its own
 * three vertices, so normals and shades stay flat and nothing is shared between neighbours.
 * Neither keeps state between calls.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/navigation/NavMeshBaked.h"
#include "engine/render/MeshData.h"

namespace hr {
namespace {

// Adds a triangle facing up (clockwise seen from above), whatever order its corners come in.
void AddUpTriangle(MeshData& mesh, Vec3 a, Vec3 b, Vec3 c, Color color) {
    Vec3 normal = glm::cross(b - a, c - a);
    if (normal.y < 0) {
        std::swap(b, c);
        normal = -normal;
    }
    // A triangle without area has no direction to normalise; it is kept, with a normal straight
    // up, to avoid dividing by zero.
    float length = glm::length(normal);
    normal = length > 0 ? normal / length : Axis::Up;
    auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    for (Vec3 p : {a, b, c}) {
        Vertex v;
        v.position = p;
        v.normal = normal;
        v.color = color;
        mesh.vertices.push_back(v);
    }
    mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2});
}

// A stable shade per polygon so neighbouring polygons read apart.
float PolygonShade(unsigned index) {
    // The product's top byte picks a shade from 0.8 to 1: index 0 gives 0.8, index 1 gives 158 and
    // so about 0.92.
    unsigned h = index * 2654435761u;
    return 0.8f + 0.2f * static_cast<float>((h >> 24) & 0xFF) / 255.0f;
}

} // namespace

MeshData NavMesh::DebugMesh(Color color, float liftMetres) const {
    MeshData out;
    out.name = "NavMesh";
    const Vec3 lift(0, liftMetres, 0);
    const dtNavMesh& mesh = *baked_->mesh;
    unsigned polygonIndex = 0;
    for (int i = 0; i < mesh.getMaxTiles(); ++i) {
        const dtMeshTile* tile = mesh.getTile(i);
        // Tile slots may be empty, and those have no header to read.
        if (!tile || !tile->header) continue;
        for (int p = 0; p < tile->header->polyCount; ++p) {
            const dtPoly& poly = tile->polys[p];
            // Off-mesh connections are links, with no surface to draw.
            if (poly.getType() == DT_POLYTYPE_OFFMESH_CONNECTION) continue;
            const dtPolyDetail& detail = tile->detailMeshes[p];
            Color shade = color.Scaled(PolygonShade(polygonIndex++));
            for (int t = 0; t < detail.triCount; ++t) {
                const unsigned char* tri =
                    &tile->detailTris[std::size_t(detail.triBase + static_cast<unsigned>(t)) * 4];
                Vec3 corner[3];
                for (int k = 0; k < 3; ++k) {
                    // Low indices name the polygon's own corners, the rest its extra detail
                    // vertices: with five corners, index 7 reads detail vertex vertBase + 2.
                    const float* v =
                        tri[k] < poly.vertCount
                            ? &tile->verts[std::size_t(poly.verts[tri[k]]) * 3]
                            : &tile->detailVerts[std::size_t(detail.vertBase + tri[k] - poly.vertCount) * 3];
                    corner[k] = nav::ToVec3(v) + lift;
                }
                AddUpTriangle(out, corner[0], corner[1], corner[2], shade);
            }
        }
    }
    return out;
}

MeshData PathRibbon(std::span<const Vec3> corners, float widthMetres, Color color, float liftMetres) {
    MeshData out;
    out.name = "PathRibbon";
    const Vec3 lift(0, liftMetres, 0);
    const float half = widthMetres * 0.5f;
    // Written as i + 1 so that an empty path doesn't wrap round; under two corners gives an empty
    // mesh.
    for (std::size_t i = 0; i + 1 < corners.size(); ++i) {
        Vec3 a = corners[i] + lift;
        Vec3 b = corners[i + 1] + lift;
        Vec3 along = b - a;
        along.y = 0;
        float length = glm::length(along);
        // A segment going straight up or down has no sideways direction.
        if (length < 1e-4f) continue;
        Vec3 side = Vec3(along.z, 0, -along.x) / length * half;
        AddUpTriangle(out, a - side, a + side, b + side, color);
        AddUpTriangle(out, a - side, b + side, b - side, color);
    }
    return out;
}

} // namespace hr
