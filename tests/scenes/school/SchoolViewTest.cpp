// The school as the follow camera sees it: what every view costs, and pictures of the main views for
// a person to judge.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "art/school/SchoolModel.h"
#include "engine/navigation/NavMesh.h"
#include "engine/render/FrameDrawer.h"
#include "engine/render/GpuFixture.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "scenes/school/FloorPlan.h"

namespace hr {
namespace {

// The school's share of a frame: of 80,000 triangles and 150 draws it leaves room for six figures of
// about 2,500 triangles each, their blob shadows and the interface.
constexpr std::size_t SchoolTriangles = 64000;
constexpr int SchoolDraws = 90;

// The follow camera: behind and above the teacher, looking down at about 40 degrees.
CameraView FollowView(Vec3 teacher, float fieldOfView = 50) {
    ViewPose pose;
    pose.position = teacher + Vec3(0, 7, -8);
    pose.rotation = LookRotation(teacher + Vec3(0, 1, 0) - pose.position);
    pose.fieldOfView = fieldOfView;
    return CameraView::From(pose);
}

struct Piece {
    std::string name;
    std::shared_ptr<Mesh> mesh;
    Mat4 model{1.0f};
    Bounds world;
};

const std::vector<Piece>& Pieces() {
    static const std::vector<Piece> pieces = [] {
        school::SchoolModel model = school::BuildSchoolModel(FloorPlan::Get().school);
        std::vector<Piece> out;
        for (school::RoomMesh& room : model.rooms) {
            Bounds b = room.mesh.ComputeBounds();
            out.push_back({room.name, Mesh::Make(std::move(room.mesh)), Mat4(1.0f), b});
        }
        for (school::DoorModel& door : model.doors) {
            Mat4 sill = door.sill.ToMatrix();
            auto add = [&](const std::string& part, MeshData& mesh, Vec3 at) {
                Mat4 m = sill * glm::translate(Mat4(1.0f), at);
                Bounds b = mesh.ComputeBounds().Transformed(m);
                out.push_back({door.name + part, Mesh::Make(std::move(mesh)), m, b});
            };
            add("Left", door.leftLeaf, door.leftHinge);
            add("Right", door.rightLeaf, door.rightHinge);
            add("Chain", door.chain, door.padlockAt + Vec3(0, 0.08f, -0.06f));
            add("Padlock", door.padlock, door.padlockAt);
            add("Key", door.key, door.keyAt);
        }
        return out;
    }();
    return pieces;
}

struct Cost {
    std::size_t triangles = 0;
    int draws = 0;
};

Cost CostOf(const CameraView& view) {
    Cost c;
    for (const Piece& p : Pieces())
        if (view.Sees(p.world)) {
            c.triangles += p.mesh->TriangleCount();
            c.draws += 1;
        }
    return c;
}

TEST(SchoolViewTest, NoFollowViewAnywhereOnTheGroundsGoesOverTheSchoolsShareOfAFrame) {
    const FloorPlan& plan = FloorPlan::Get();
    school::SchoolModel model = school::BuildSchoolModel(plan.school);
    NavMeshSettings settings;
    settings.cellSize = 0.2f;
    auto mesh = NavMesh::Build(model.walkable.floor, settings, model.walkable.blockers);
    ASSERT_NE(mesh, nullptr);
    const Bounds& in = plan.school.grounds.inside;
    Cost worst;
    Vec3 worstAt{0};
    int views = 0;
    for (float x = in.min.x + 1; x < in.max.x; x += 3)
        for (float z = in.min.z + 1; z < in.max.z; z += 3) {
            Vec3 p;
            if (!mesh->SamplePosition({x, 0, z}, 0.5f, p)) continue;
            ++views;
            Cost c = CostOf(FollowView(p));
            if (c.triangles > worst.triangles) {
                worst = c;
                worstAt = p;
            }
            EXPECT_LE(c.draws, SchoolDraws) << "at " << p.x << ", " << p.z;
        }
    EXPECT_GT(views, 300);
    EXPECT_LE(worst.triangles, SchoolTriangles) << "at " << worstAt.x << ", " << worstAt.z;
    if (std::getenv("HOMEROOM_SCHOOL_COUNTS"))
        for (const Piece& piece : Pieces())
            if (FollowView(worstAt).Sees(piece.world))
                std::cout << "seen " << piece.name << " " << piece.mesh->TriangleCount() << "\n";
    std::size_t total = 0;
    for (const Piece& piece : Pieces()) {
        total += piece.mesh->TriangleCount();
        if (std::getenv("HOMEROOM_SCHOOL_COUNTS"))
            std::cout << piece.name << " " << piece.mesh->TriangleCount() << "\n";
    }
    std::cout << "[ school ] " << total << " triangles in " << Pieces().size() << " pieces; the worst view takes "
              << worst.triangles << " in " << worst.draws << " draws, at " << worstAt.x << ", " << worstAt.z << "\n";
}

class SchoolPictureTest : public testing::GpuTest {
protected:
    FrameDrawer drawer;

    Picture Draw(const CameraView& view, int w = 540, int h = 960) {
        static auto material = Material::Lit();
        FrameSetup setup;
        setup.camera = view;
        std::vector<DrawItem> items;
        for (const Piece& p : Pieces())
            if (view.Sees(p.world)) items.push_back({p.mesh.get(), material.get(), p.model});
        OffscreenTarget target(w, h, 4);
        EXPECT_TRUE(target.Ready());
        target.Bind();
        drawer.Draw(setup, items, nullptr, ScreenFit::For(w, h));
        return target.Read();
    }
};

// How far a colour is from grey, 0..1.
float Saturation(Color c) {
    float hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b});
    return hi <= 0 ? 0 : (hi - lo) / hi;
}

TEST_F(SchoolPictureTest, EveryMainViewIsColourfulAndNeverDark) {
    const FloorPlan& plan = FloorPlan::Get();
    struct Shot {
        std::string name;
        CameraView view;
    };
    std::vector<Shot> shots;
    ViewPose top;
    top.position = {0, 150, 23};
    top.rotation = LookRotation({0, -1, 0.0001f}, {0, 0, 1});
    top.fieldOfView = 42;
    shots.push_back({"school-top", CameraView::From(top)});
    shots.push_back({"school-yard", FollowView(plan.playerStart.position)});
    shots.push_back({"school-corridor", FollowView({0, 0, 12})});
    shots.push_back({"school-corridor-end", FollowView({0, 0, 30})});
    for (const ClassEntrancePlan& e : plan.entrances)
        shots.push_back({"school-room-" + std::string(e.className),
                         FollowView(e.activityHolder.Place(plan.school.inner.teacherStand.position))});
    shots.push_back({"school-principal", FollowView(plan.principalLate.trigger.center)});
    shots.push_back({"school-gym", FollowView(plan.gym.trigger.center)});
    shots.push_back({"school-gym-inside", FollowView(plan.school.gym.Center())});
    shots.push_back({"school-basketball", FollowView(plan.basketball.trigger.center)});
    shots.push_back({"school-football", FollowView(plan.football.trigger.center)});
    shots.push_back({"school-cycling", FollowView(plan.cycling.trigger.center)});
    for (const Shot& shot : shots) {
        SCOPED_TRACE(shot.name);
        Picture p = Draw(shot.view);
        testing::Keep(p, shot.name);
        int grey = 0, dark = 0, samples = 0;
        for (int y = 0; y < p.height; y += 6)
            for (int x = 0; x < p.width; x += 6) {
                Color c = p.At(x, y);
                ++samples;
                if (Saturation(c) < 0.12f) ++grey;
                if (testing::Brightness(c) < 0.15f) ++dark;
            }
        EXPECT_LT(grey, samples / 4) << "too much of the picture is grey";
        EXPECT_LT(dark, samples / 50) << "nothing should be near black";
    }
}

} // namespace
} // namespace hr
