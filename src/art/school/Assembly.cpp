/*
 * Builds bevelled boxes and gathers painted parts into one mesh and one list of solid boxes, both
 * owned by the caller. An Assembly holds pointers to the two containers and a matrix, so the
 * frames made by At and Mirrored write into the same containers, which must outlive them. Drawing
 * runs from Box through Add, which paints, to AddPainted, which applies the frame. Solid applies
 * the same frame to a collision box and leaves the mesh alone.
 */
#include "art/school/Assembly.h"

#include <algorithm>

#include "art/kit/Paint.h"
#include "art/kit/Shapes.h"

namespace hr::school {

MeshData ChamferBox(Vec3 size, float bevel) {
    Vec3 half = size * 0.5f;
    // The 0.95 keeps a face from shrinking to nothing when the box is thinner than its bevel: a
    // side of 0.01 with a bevel of 0.01 is held to 0.00475.
    bevel = std::clamp(bevel, 0.0f, std::min({half.x, half.y, half.z}) * 0.95f);
    MeshData mesh;
    // Four vertices per face, at its corners pulled in by the bevel: index face * 4 + corner, where
    // the corner's bits give the signs along the face's two other axes.
    auto other = [](int axis, int k) { return (axis + 1 + k) % 3; };
    for (int face = 0; face < 6; ++face) {
        int axis = face / 2;
        float sign = face % 2 ? -1.0f : 1.0f;
        for (int corner = 0; corner < 4; ++corner) {
            Vertex v;
            v.position[axis] = sign * half[axis];
            for (int k = 0; k < 2; ++k) {
                int o = other(axis, k);
                v.position[o] = ((corner >> k) & 1 ? 1.0f : -1.0f) * (half[o] - bevel);
            }
            v.normal = Vec3(0);
            v.normal[axis] = sign;
            mesh.vertices.push_back(v);
        }
    }
    // The vertex of `face` nearest the box corner with signs `s`.
    auto at = [&](int face, Vec3 s) {
        int axis = face / 2, corner = 0;
        for (int k = 0; k < 2; ++k)
            if (s[other(axis, k)] > 0) corner |= 1 << k;
        return std::uint32_t(face * 4 + corner);
    };
    // The box is convex and centred on the origin, so the sum of three corners points outwards and
    // settles the winding; callers may pass corners in either direction.
    auto triangle = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        Vec3 pa = mesh.vertices[a].position, pb = mesh.vertices[b].position, pc = mesh.vertices[c].position;
        // Clockwise seen from outside: the face normal points away from the middle.
        if (glm::dot(glm::cross(pb - pa, pc - pa), pa + pb + pc) < 0) std::swap(b, c);
        mesh.indices.insert(mesh.indices.end(), {a, b, c});
    };
    auto quad = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) { // a-b-c-d around
        triangle(a, b, c);
        triangle(a, c, d);
    };
    // The corner bits give 0 (-,-), 1 (+,-), 2 (-,+) and 3 (+,+), so walking round the face takes
    // 0, 1, 3, 2.
    for (int face = 0; face < 6; ++face) quad(face * 4 + 0, face * 4 + 1, face * 4 + 3, face * 4 + 2);
    // Edges: between the positive or negative faces of two axes, running along the third.
    for (int a = 0; a < 3; ++a)
        for (int b = a + 1; b < 3; ++b) {
            // The axes 0, 1 and 2 sum to 3, so edges between x and z faces (0 and 2) run along 1,
            // which is y.
            int run = 3 - a - b;
            for (float sa : {-1.0f, 1.0f})
                for (float sb : {-1.0f, 1.0f}) {
                    int fa = a * 2 + (sa < 0), fb = b * 2 + (sb < 0);
                    Vec3 lo(0), hi(0);
                    lo[a] = hi[a] = sa;
                    lo[b] = hi[b] = sb;
                    lo[run] = -1;
                    hi[run] = 1;
                    quad(at(fa, lo), at(fa, hi), at(fb, hi), at(fb, lo));
                }
        }
    for (float sx : {-1.0f, 1.0f})
        for (float sy : {-1.0f, 1.0f})
            for (float sz : {-1.0f, 1.0f}) {
                Vec3 s{sx, sy, sz};
                triangle(at(sx < 0 ? 1 : 0, s), at(sy < 0 ? 3 : 2, s), at(sz < 0 ? 5 : 4, s));
            }
    return mesh;
}

// The new transform multiplies on the right, so `position` and `yaw` are read in this frame's
// axes, not the world's.
Assembly Assembly::At(Vec3 position, float yaw) const {
    return Assembly(*mesh_, *solids_, frame_ * Compose(position, AngleAxis(yaw, Axis::Up), Vec3(1)));
}

Assembly Assembly::Mirrored() const {
    return Assembly(*mesh_, *solids_, frame_ * glm::scale(Mat4(1.0f), Vec3(-1, 1, 1)));
}

// The part comes by value because painting overwrites its colours; a mesh added twice in two
// colours stays as the caller made it.
void Assembly::Add(MeshData part, Color color, Vec3 at, Quat rotation, Vec3 scale) const {
    kit::Paint(part, color);
    AddPainted(part, at, rotation, scale);
}

void Assembly::AddPainted(const MeshData& part, Vec3 at, Quat rotation, Vec3 scale) const {
    mesh_->Append(part, frame_ * Compose(at, rotation, scale));
}

void Assembly::Box(Vec3 center, Vec3 size, Color color, float bevel) const {
    Add(ChamferBox(size, bevel), color, center);
}

void Assembly::Solid(Vec3 center, Vec3 size) const {
    Bounds local{center - size * 0.5f, center + size * 0.5f};
    solids_->push_back(local.Transformed(frame_));
}

} // namespace hr::school
