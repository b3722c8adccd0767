/*
 * Checks that RunCaches counts the GPU resources of the meshes and pictures noted with it and
 * keeps none of them alive. A noted pair and an unnoted pair are bound in the same way, and the
 * counts are compared with those taken at the start, so that anything noted earlier drops out.
 */
#include "engine/render/RunCaches.h"

#include <memory>

#include <gtest/gtest.h>

#include "engine/render/GpuContext.h"
#include "engine/render/GpuFixture.h"
#include "engine/render/Mesh.h"
#include "engine/render/Shapes.h"
#include "engine/render/Texture.h"

namespace hr {
namespace {

class RunCachesTest : public testing::GpuTest {
protected:
    TextureCache textures;

    // What the noted meshes and pictures hold beyond what they held at the start.
    GpuContext::Resources Since(const GpuContext::Resources& start) const {
        GpuContext::Resources now = RunCaches::OnGpu(textures);
        return {now.textures - start.textures, now.buffers - start.buffers, now.vertexArrays - start.vertexArrays};
    }
};

TEST_F(RunCachesTest, CountsWhatTheNotedMeshesAndPicturesHoldOnTheGpuAndNothingElse) {
    const GpuContext::Resources start = RunCaches::OnGpu(textures);
    const GpuContext::Resources held = GpuContext::Held();
    auto mesh = Mesh::Make(Shapes::Quad());
    auto picture = std::make_shared<Picture>(2, 2, Color{1, 0, 0, 1});
    auto unnotedMesh = Mesh::Make(Shapes::Quad());
    auto unnotedPicture = std::make_shared<Picture>(2, 2, Color{0, 0, 1, 1});
    RunCaches::NoteMesh(mesh);
    RunCaches::NotePicture(picture);

    // Noted but not yet drawn: nothing on the GPU.
    EXPECT_EQ(Since(start).buffers, 0);
    EXPECT_EQ(Since(start).textures, 0);

    ASSERT_TRUE(mesh->Bind());
    ASSERT_TRUE(unnotedMesh->Bind());
    ASSERT_TRUE(textures.For(picture).Bind(0));
    ASSERT_TRUE(textures.For(unnotedPicture).Bind(0));
    EXPECT_EQ(Since(start).vertexArrays, 1);
    EXPECT_EQ(Since(start).buffers, 2);
    EXPECT_EQ(Since(start).textures, 1);
    // The context counts both meshes at two buffers each, so it rises by four where the noted
    // count rose by two.
    EXPECT_EQ(GpuContext::Held().buffers, held.buffers + 4);

    // Gone with what kept them: noting kept nothing alive.
    std::weak_ptr<Mesh> watched = mesh;
    // Only the noted pair is let go. The unnoted mesh and picture are still held here, so the
    // zeros below also show that they never entered the count.
    mesh.reset();
    picture.reset();
    textures.Trim();
    EXPECT_TRUE(watched.expired());
    EXPECT_EQ(Since(start).vertexArrays, 0);
    EXPECT_EQ(Since(start).buffers, 0);
    EXPECT_EQ(Since(start).textures, 0);
}

} // namespace
} // namespace hr
