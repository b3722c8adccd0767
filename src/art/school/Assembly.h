#pragma once

// A room being put together: painted parts merged into one mesh, and the solid boxes the parts stand
// for, both placed through a frame that nests (a desk within a row within a room). What is built is
// what collides, because the same call adds both.

#include <vector>

#include "art/school/SchoolPlan.h"
#include "engine/render/MeshData.h"

namespace hr::school {

class Assembly {
public:
    Assembly(MeshData& mesh, std::vector<Bounds>& solids, Mat4 frame = Mat4(1.0f))
        : mesh_(&mesh), solids_(&solids), frame_(frame) {}

    // The same room seen from a frame placed at `position`, turned by `yaw` degrees, within this one.
    Assembly At(Vec3 position, float yaw = 0) const;
    Assembly At(const Spot& spot) const { return At(spot.position, spot.yaw); }
    // The same frame seen in a mirror across its x = 0 plane: left and right swap.
    Assembly Mirrored() const;
    const Mat4& Frame() const { return frame_; }

    // A part, painted `color`, placed in this frame.
    void Add(MeshData part, Color color, Vec3 at = Vec3(0), Quat rotation = Quat(1, 0, 0, 0),
             Vec3 scale = Vec3(1)) const;
    // A part that keeps its own colours.
    void AddPainted(const MeshData& part, Vec3 at = Vec3(0), Quat rotation = Quat(1, 0, 0, 0),
                    Vec3 scale = Vec3(1)) const;
    // A box by its middle and size, its edges bevelled by `bevel` and shaded round.
    void Box(Vec3 center, Vec3 size, Color color, float bevel = 0.04f) const;
    // A box nothing walks or rolls through, in this frame.
    void Solid(Vec3 center, Vec3 size) const;
    // Both at once.
    void SolidBox(Vec3 center, Vec3 size, Color color, float bevel = 0.04f) const {
        Box(center, size, color, bevel);
        Solid(center, size);
    }

private:
    MeshData* mesh_;
    std::vector<Bounds>* solids_;
    Mat4 frame_;
};

// A box with its edges and corners cut by `bevel`, in 44 triangles: the bevels share the faces'
// vertices, so their normals blend and the edges read as rounded. Far cheaper than a rounded box for
// furniture seen from across a room.
MeshData ChamferBox(Vec3 size, float bevel);

// Euler degrees as a rotation, for parts tipped off the vertical.
inline Quat Turn(float x, float y, float z) {
    return FromEuler({x, y, z});
}

} // namespace hr::school
