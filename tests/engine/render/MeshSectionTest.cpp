#include <vector>

#include <gtest/gtest.h>

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shapes.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/timing/Clock.h"

namespace hr {
namespace {

// Quads at `centre`, `triangles` of them in all.
MeshData Cluster(Vec3 centre, int triangles) {
    MeshData cluster;
    const MeshData quad = Shapes::Quad();
    for (int i = 0; i < triangles / 2; ++i) {
        const int row = i / 10, column = i % 10;
        cluster.Append(quad, glm::translate(Mat4(1.0f), centre + 0.01f * Vec3(float(column), float(row), 0)));
    }
    return cluster;
}

// A big still mesh is cut into runs in index order that cover every index once, each boxing its own
// triangles; a small one and a skinned one are drawn whole.
TEST(MeshSectionTest, ABigStillMeshIsCutIntoRunsThatCoverItsIndicesInOrder) {
    MeshData big;
    for (int i = 0; i < 5; ++i) big.Append(Cluster({10.0f * float(i), 0, 0}, 256));
    big.Append(Cluster({0, 50, 0}, 100));
    Mesh mesh(big);
    const std::vector<MeshSection>& sections = mesh.Sections();
    ASSERT_EQ(sections.size(), 6u);
    std::uint32_t next = 0;
    for (const MeshSection& s : sections) {
        EXPECT_EQ(s.firstIndex, next);
        next += s.indexCount;
        for (std::uint32_t i = s.firstIndex; i < s.firstIndex + s.indexCount; ++i)
            EXPECT_TRUE(s.bounds.Contains(big.vertices[big.indices[i]].position));
    }
    EXPECT_EQ(next, big.indices.size());
    EXPECT_LT(sections[0].bounds.max.x, sections[1].bounds.min.x) << "a run boxes only its own triangles";

    EXPECT_TRUE(Mesh(Cluster({0, 0, 0}, 600)).Sections().empty());
    MeshData skinned = big;
    for (Vertex& v : skinned.vertices) v.weights = {1, 0, 0, 0};
    EXPECT_TRUE(Mesh(skinned).Sections().empty());
}

// Only the runs in view are gathered; neighbours in view, and two in view with a single one out of view
// between them, are one item; a longer gap splits them.
TEST(MeshSectionTest, OnlyTheRunsInViewAreGatheredNeighboursAsOneItem) {
    World world(std::make_shared<ManualClock>());
    // In index order: seen, unseen, seen, unseen, unseen, seen.
    const bool seen[] = {true, false, true, false, false, true};
    MeshData room;
    for (int i = 0; i < 6; ++i) room.Append(Cluster({seen[i] ? 0.0f : 100.0f, 0, 10.0f + float(i)}, 256));
    Object& o = world.CreateObject("Room");
    auto& renderer = o.Add<MeshRenderer>(Mesh::Make(room), Material::Lit());
    ASSERT_EQ(renderer.mesh->Sections().size(), 6u);

    CameraView view = CameraView::From(ViewPose{});
    FrameGather frame(view);
    renderer.Gather(frame);
    const std::uint32_t run = 256 * 3;
    ASSERT_EQ(frame.Items().size(), 2u);
    EXPECT_EQ(frame.Items()[0].firstIndex, 0u);
    EXPECT_EQ(frame.Items()[0].indexCount, 3 * run);
    EXPECT_EQ(frame.Items()[1].firstIndex, 5 * run);
    EXPECT_EQ(frame.Items()[1].indexCount, run);

    // Looking away, nothing of it is drawn.
    ViewPose away;
    away.rotation = glm::angleAxis(glm::pi<float>(), Axis::Up);
    CameraView behind = CameraView::From(away);
    FrameGather none(behind);
    renderer.Gather(none);
    EXPECT_TRUE(none.Items().empty());
    // A frame that readies everything for the GPU takes it whole all the same.
    FrameGather everything(behind, true);
    renderer.Gather(everything);
    ASSERT_EQ(everything.Items().size(), 1u);
    EXPECT_EQ(everything.Items()[0].indexCount, 0u);
}

} // namespace
} // namespace hr
