/*
 * Builds one sample of each solid and checks what every closed mesh must satisfy: outward winding,
 * sound normals and no open edge. Further tests cover sizes, the direction of normals on convex
 * solids and the softness of bevels. Flat shapes are tested apart, since they have a border and
 * just one side.
 */
#include "art/kit/Shapes.h"

#include <gtest/gtest.h>

#include "art/MeshChecks.h"
#include "art/kit/Outline.h"

namespace hr::kit {
namespace {

struct ClosedShape {
    const char* name;
    MeshData mesh;
};

// Includes awkward inputs on purpose: a box whose radius is half its side, leaving no flat faces,
// a cone whose top radius is 0, and a concave L to extrude.
std::vector<ClosedShape> ClosedShapes() {
    // The profile begins and ends at x 0, on the axis, so the turned surface closes without a hole
    // at either end.
    const Vec2 vase[] = {{0, 0}, {0.2f, 0}, {0.3f, 0.2f}, {0.1f, 0.5f}, {0.15f, 0.7f}, {0, 0.7f}};
    const LoftSection limb[] = {{{0, 0, 0}, {0.05f, 0.04f}, 0},
                                {{0, 0.2f, 0.05f}, {0.06f, 0.05f}, 0.5f},
                                {{0.1f, 0.4f, 0.1f}, {0.04f, 0.04f}, 0}};
    const Vec3 curve[] = {{0, 0, 0}, {0, 0.1f, -0.1f}, {0, -0.1f, -0.25f}, {0.05f, -0.3f, -0.2f}};
    const Outline lShape = {{0, 0}, {0.3f, 0}, {0.3f, 0.1f}, {0.1f, 0.1f}, {0.1f, 0.4f}, {0, 0.4f}};
    return {
        {"rounded box", RoundedBox({0.4f, 0.2f, 0.3f}, 0.04f)},
        {"rounded box with no flat middle", RoundedBox({0.1f, 0.1f, 0.1f}, 0.05f, 2)},
        {"ellipsoid", Ellipsoid({0.2f, 0.3f, 0.1f})},
        {"capsule", Capsule(0.1f, 0.5f)},
        {"lathe", Lathe(vase)},
        {"cylinder", Cylinder(0.2f, 0.1f, 0.02f)},
        {"cone", Frustum(0.2f, 0, 0.3f)},
        {"torus", Torus(0.3f, 0.05f)},
        {"loft", Loft(limb)},
        {"tube", Tube(curve, 0.04f, 0.01f)},
        {"extruded outline", Extrude(lShape, 0.05f)},
    };
}

TEST(Shapes, AreClosedWithUnitNormalsAndFrontFacesOutward) {
    for (const ClosedShape& s : ClosedShapes()) {
        // Names the shape in each failure, as the checks are shared by the whole list.
        SCOPED_TRACE(s.name);
        ASSERT_GT(s.mesh.TriangleCount(), 0u);
        EXPECT_EQ(test::WindingFault(s.mesh), std::nullopt);
        EXPECT_EQ(test::NormalFault(s.mesh), std::nullopt);
        EXPECT_EQ(test::OpenEdgeFault(s.mesh), std::nullopt);
    }
}

TEST(Shapes, ConvexOnesPointTheirNormalsAwayFromTheirMiddle) {
    const MeshData convex[] = {RoundedBox({0.4f, 0.2f, 0.3f}, 0.04f), Ellipsoid({0.2f, 0.3f, 0.1f}),
                               Capsule(0.1f, 0.5f), Cylinder(0.2f, 0.1f, 0.02f)};
    for (const MeshData& mesh : convex) {
        Vec3 middle = mesh.ComputeBounds().Center();
        // The middle of a convex solid lies behind each of its faces, so the dot product must be
        // positive. A torus would fail here, because its inner side faces the middle.
        for (const Vertex& v : mesh.vertices) ASSERT_GT(glm::dot(v.normal, v.position - middle), 0.0f);
    }
}

TEST(Shapes, KeepTheirAskedForSize) {
    EXPECT_NEAR(glm::distance(RoundedBox({0.4f, 0.2f, 0.3f}, 0.04f).ComputeBounds().Size(), Vec3(0.4f, 0.2f, 0.3f)), 0,
                1e-5f);
    Bounds capsule = Capsule(0.1f, 0.5f).ComputeBounds();
    EXPECT_NEAR(capsule.min.y, 0, 1e-5f);
    EXPECT_NEAR(capsule.max.y, 0.5f, 1e-5f);
    // The full width is twice the ring radius plus the tube radius: 2 * (0.3 + 0.05) = 0.7.
    EXPECT_NEAR(Torus(0.3f, 0.05f).ComputeBounds().Size().x, 0.7f, 1e-4f);
}

TEST(Shapes, RoundedBoxesHaveNoSharpEdge) {
    // Across any edge of the bevelled box, neighbouring normals differ by far less than a right angle.
    MeshData box = RoundedBox({0.4f, 0.4f, 0.4f}, 0.05f, 3);
    for (std::size_t i = 0; i + 2 < box.indices.size(); i += 3)
        for (int e = 0; e < 3; ++e) {
            // The modulo joins the third corner back to the first, so all three edges of the
            // triangle are compared.
            Vec3 a = box.vertices[box.indices[i + e]].normal, b = box.vertices[box.indices[i + (e + 1) % 3]].normal;
            // Cosine falls as the angle grows, so a dot product above cos 35°, about 0.82, means
            // the normals are less than 35 degrees apart.
            ASSERT_GT(glm::dot(a, b), std::cos(35 * DegToRad));
        }
}

TEST(FlatShapes, FaceTheCameraInFrontOfThem) {
    MeshData disc = Disc({0.1f, 0.05f});
    MeshData shape = FlatShape(Arc(0.2f, 200, 340, 0.03f));
    for (const MeshData* m : {&disc, &shape}) {
        ASSERT_GT(m->TriangleCount(), 0u);
        EXPECT_EQ(test::WindingFault(*m), std::nullopt);
        // Flat shapes carry one constant normal, so exact equality is expected rather than a
        // tolerance.
        for (const Vertex& v : m->vertices) EXPECT_EQ(v.normal, -Axis::Forward);
    }
}

} // namespace
} // namespace hr::kit
