/*
 * Builds the school model from the floor plan and checks its meshes, colours, doors, walkable area
 * and signs. Mesh checks cover winding and normals, while the door and blocker tests compare the
 * model with the plan it came from. The tests share a single model and only read it.
 */
#include "art/school/SchoolModel.h"

#include <gtest/gtest.h>

#include "art/MeshChecks.h"
#include "art/school/Assembly.h"
#include "art/school/Lettering.h"
#include "scenes/school/FloorPlan.h"

namespace hr::school {
namespace {

// Built on the first call and kept for the rest of the run, so the tests do not each pay for
// building it. It is const because a change would leak into later tests.
const SchoolModel& Model() {
    static const SchoolModel model = BuildSchoolModel(FloorPlan::Get().school);
    return model;
}

TEST(SchoolModelTest, AChamferBoxIsClosedFacesOutwardsAndFillsItsSize) {
    MeshData box = ChamferBox({1.0f, 0.5f, 2.0f}, 0.1f);
    // Six faces and twelve bevels take two triangles each and the eight corners one: 12 + 24 + 8 =
    // 44.
    EXPECT_EQ(box.TriangleCount(), 44u);
    EXPECT_EQ(test::WindingFault(box), std::nullopt);
    EXPECT_EQ(test::NormalFault(box), std::nullopt);
    EXPECT_EQ(test::OpenEdgeFault(box), std::nullopt);
    Bounds b = box.ComputeBounds();
    EXPECT_LT(glm::distance(b.Size(), Vec3(1.0f, 0.5f, 2.0f)), 1e-5f);
    // A bevel larger than the box allows is held inside it.
    EXPECT_EQ(test::WindingFault(ChamferBox({0.1f, 0.1f, 0.1f}, 1.0f)), std::nullopt);
}

TEST(SchoolModelTest, EveryRoomAndDoorPartFacesOutwardsWithSoundNormals) {
    // Each classroom has one entry of things. This is an ASSERT, so a wrong count ends the test
    // before the meshes are examined.
    ASSERT_EQ(Model().classroomThings.size(), FloorPlan::Get().school.classrooms.size());
    for (const std::vector<RoomMesh>* meshes : {&Model().rooms, &Model().classroomThings})
        for (const RoomMesh& room : *meshes) {
            SCOPED_TRACE(room.name);
            EXPECT_GT(room.mesh.TriangleCount(), 0u);
            EXPECT_EQ(test::WindingFault(room.mesh), std::nullopt);
            EXPECT_EQ(test::NormalFault(room.mesh), std::nullopt);
        }
    for (const DoorModel& door : Model().doors)
        for (const MeshData* part : {&door.leftLeaf, &door.rightLeaf, &door.chain, &door.padlock, &door.key}) {
            SCOPED_TRACE(door.name);
            EXPECT_EQ(test::WindingFault(*part), std::nullopt);
        }
}

TEST(SchoolModelTest, NoRoomIsLeftGreyOrDark) {
    for (const RoomMesh& room : Model().rooms) {
        SCOPED_TRACE(room.name);
        std::size_t grey = 0, dark = 0;
        for (const Vertex& v : room.mesh.vertices) {
            float hi = std::max({v.color.r, v.color.g, v.color.b}), lo = std::min({v.color.r, v.color.g, v.color.b});
            // The spread between the strongest and weakest channel measures colourfulness; (0.50,
            // 0.48, 0.45) spreads 0.05 and counts as grey.
            if (hi - lo < 0.06f) ++grey;
            if (hi < 0.12f) ++dark;
        }
        // Fewer than a fifth may be grey. A room without vertices fails too, because 0 < 0 is
        // false.
        EXPECT_LT(grey, room.mesh.vertices.size() / 5) << "too many colourless vertices";
        EXPECT_EQ(dark, 0u) << "nothing is near black";
    }
}

TEST(SchoolModelTest, DoorLeavesHangFromTheirHingesAndMeetInTheMiddleClosed) {
    const FloorPlan& plan = FloorPlan::Get();
    // One door for each classroom and one more besides.
    ASSERT_EQ(Model().doors.size(), plan.school.classrooms.size() + 1);
    for (const DoorModel& door : Model().doors) {
        SCOPED_TRACE(door.name);
        Bounds left = door.leftLeaf.ComputeBounds(), right = door.rightLeaf.ComputeBounds();
        // Each leaf starts at its hinge (its own origin) and reaches towards the other.
        EXPECT_NEAR(left.min.x, 0.0f, 0.05f);
        EXPECT_NEAR(right.max.x, 0.0f, 0.05f);
        // In the door's own space the leaves meet at x 0: a hinge at -1 needs a leaf reaching 1 to
        // the right. The right leaf mirrors this with its smallest x.
        EXPECT_NEAR(door.leftHinge.x + left.max.x, 0.0f, 0.05f);
        EXPECT_NEAR(door.rightHinge.x + right.min.x, 0.0f, 0.05f);
        EXPECT_GT(left.max.y, 2.0f);
        // The lock hangs on the corridor side, in front of the leaves.
        EXPECT_GT(door.padlockAt.z, left.max.z);
        // The key sits further out than the padlock, which itself is in front of the leaves.
        EXPECT_GT(door.keyAt.z, door.padlockAt.z);
    }
}

TEST(SchoolModelTest, WalkersAreKeptOutOfEveryClassroomAndOnlyShutDoorsAddBlockers) {
    const FloorPlan& plan = FloorPlan::Get();
    // Both calls differ only in the last flag, so the difference in blockers comes from the doors
    // alone, one for each.
    WalkableSource open = BuildWalkable(plan.school, Model().solids, Model().doors, false);
    WalkableSource shut = BuildWalkable(plan.school, Model().solids, Model().doors, true);
    EXPECT_EQ(shut.blockers.size(), open.blockers.size() + Model().doors.size());
    for (const ClassroomPlan& room : plan.school.classrooms) {
        // Half a unit above the room's origin, so the point is inside a blocker's volume rather
        // than on its floor face.
        Vec3 middle = room.frame.position + Vec3(0, 0.5f, 0);
        bool blocked = false;
        // The open variant is searched, so the room must be blocked by something other than a shut
        // door.
        for (const Bounds& b : open.blockers) blocked = blocked || b.Contains(middle);
        EXPECT_TRUE(blocked) << room.name;
    }
}

TEST(SchoolModelTest, LetteringCentresItsWordAndLeavesUnknownCharactersAsSpace) {
    MeshData word = Lettering("ART", 0.4f);
    Bounds b = word.ComputeBounds();
    EXPECT_NEAR(b.Center().x, 0.0f, 0.03f);
    EXPECT_NEAR(b.Size().y, 0.4f * 1.2f, 0.05f); // the letters' height plus the strokes' round ends
    EXPECT_EQ(test::WindingFault(word), std::nullopt);
    // The unknown character draws nothing but still takes up width, so the word with it is wider.
    EXPECT_GT(LetteringWidth("A?T", 0.4f), LetteringWidth("AT", 0.4f));
    // Text made up of unknown characters gives an empty mesh, not a failure.
    EXPECT_EQ(Lettering("???", 0.4f).TriangleCount(), 0u);
}

} // namespace
} // namespace hr::school
