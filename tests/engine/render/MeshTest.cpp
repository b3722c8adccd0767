#include "engine/render/Mesh.h"

#include <algorithm>
#include <span>
#include <vector>

#include <gtest/gtest.h>

#include <glm/gtc/packing.hpp>

#include "engine/render/GpuFixture.h"
#include "engine/render/Shapes.h"
#include "engine/render/VertexLayout.h"

namespace hr {
namespace {

using MeshTest = testing::GpuTest;

// A mesh kept on the GPU alone lets go of its shape once uploaded, still draws and counts as before, and
// makes the shape again when it is asked for; new data given to it is kept as any mesh's is.
TEST_F(MeshTest, AMeshKeptOnTheGpuOnlyLetsGoOfItsShapeOnceUploaded) {
    const MeshData quad = Shapes::Quad();
    Mesh mesh(quad);
    int rebuilt = 0;
    mesh.KeepOnGpuOnly([&] {
        ++rebuilt;
        return quad;
    });
    EXPECT_TRUE(mesh.HoldsShape()) << "kept until it is on the GPU";
    ASSERT_TRUE(mesh.Bind());
    EXPECT_FALSE(mesh.HoldsShape());
    EXPECT_TRUE(mesh.Bind()) << "drawn again from the GPU copy";
    EXPECT_EQ(mesh.IndexCount(), int(quad.indices.size()));
    EXPECT_EQ(mesh.TriangleCount(), quad.TriangleCount());
    EXPECT_EQ(rebuilt, 0);
    EXPECT_EQ(mesh.Data().vertices.size(), quad.vertices.size());
    EXPECT_EQ(rebuilt, 1);

    MeshData twice = quad;
    twice.Append(quad);
    mesh.SetData(twice);
    ASSERT_TRUE(mesh.Bind());
    EXPECT_TRUE(mesh.HoldsShape()) << "new data is no longer the rebuilt shape";
    EXPECT_EQ(mesh.TriangleCount(), twice.TriangleCount());
}

// What the GPU is sent reads back as the vertex it came from: a colour lit past one keeps its light, and
// weights and normals keep far more precision than a drawn pixel shows.
TEST(GpuVertexTest, APackedVertexReadsBackAsItWas) {
    Vertex v;
    v.position = {1.5f, -2.25f, 40.125f};
    v.normal = glm::normalize(Vec3(0.3f, -0.8f, 0.52f));
    v.color = {1.6f, 0.5f, 0.003f, 1};
    v.uv = {0.25f, 3.5f};
    v.bones = {1, 7, 0, 200};
    v.weights = {0.7f, 0.2f, 0.1f, 0};
    std::vector<GpuVertex> packed;
    PackVertices(std::span(&v, 1), packed);
    ASSERT_EQ(packed.size(), 1u);
    const GpuVertex& g = packed[0];
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(g.position[k], v.position[k]);
        EXPECT_NEAR(g.normal[k] / 32767.0f, v.normal[k], 1e-4f);
    }
    const float color[] = {v.color.r, v.color.g, v.color.b, v.color.a};
    for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(glm::unpackHalf1x16(g.color[k]), color[k], color[k] * 1e-3f + 1e-5f) << k;
        EXPECT_NEAR(g.weights[k] / 65535.0f, v.weights[k], 1e-4f) << k;
        EXPECT_EQ(g.bones[k], v.bones[std::size_t(k)]);
    }
    EXPECT_EQ(g.uv[0], v.uv.x);
    EXPECT_EQ(g.uv[1], v.uv.y);
}

// A skinned mesh's program blends as many bone slots as its furthest weight reaches, even past an empty
// slot, and no weight too small to survive the packing keeps a slot in use.
TEST(GpuVertexTest, AMeshsSkinReadsTheSlotsUpToItsFurthestKeptWeight) {
    struct Case {
        const char* what;
        std::vector<Vec4> weights;
        int slots;
    };
    const Case cases[] = {
        {"a still mesh", {Vec4(0), Vec4(0)}, 0},
        {"one bone each", {{1, 0, 0, 0}, {1, 0, 0, 0}}, 1},
        {"a blend on one vertex", {{1, 0, 0, 0}, {0.6f, 0.4f, 0, 0}}, 2},
        {"a gap before the third", {{0.5f, 0, 0.5f, 0}, {1, 0, 0, 0}}, 3},
        {"all four", {{0.4f, 0.3f, 0.2f, 0.1f}}, 4},
        {"a weight packed away", {{1, 0, 0, 1e-6f}}, 1},
    };
    for (const Case& c : cases) {
        MeshData data = Shapes::Quad();
        for (std::size_t i = 0; i < data.vertices.size(); ++i)
            data.vertices[i].weights = c.weights[std::min(i, c.weights.size() - 1)];
        EXPECT_EQ(SkinSlots(data.vertices), c.slots) << c.what;
        EXPECT_EQ(Mesh(data).SkinSlots(), std::max(c.slots, data.IsSkinned() ? 1 : 0)) << c.what;
    }
}

} // namespace
} // namespace hr
