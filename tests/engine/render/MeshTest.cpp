#include "engine/render/Mesh.h"

#include <gtest/gtest.h>

#include "engine/render/GpuFixture.h"
#include "engine/render/Shapes.h"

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

} // namespace
} // namespace hr
