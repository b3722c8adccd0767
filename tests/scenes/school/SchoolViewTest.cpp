// The staged school as the follow camera sees it: what every view costs, and pictures of the main
// views for a person to judge.

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <string>

#include "art/school/SchoolModel.h"
#include "engine/WorldFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/GpuFixture.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "scenes/school/FloorPlan.h"
#include "scenes/school/SchoolStage.h"

namespace hr {
namespace {

// The school's share of a frame: of 80,000 triangles and 150 draws it leaves room for six figures of
// about 2,500 triangles each, their blob shadows and the interface.
constexpr std::size_t SchoolTriangles = 64000;
// Compared with the summed material counts of the seen meshes, since CostOf counts one draw for
// each material.
constexpr int SchoolDraws = 90;
// Compared with the larger of a solid's width and depth; its height plays no part. The test is
// strict, so a post exactly 0.7 across is still passed over.
constexpr float SlimThing = 0.7f; // metres across

// The follow camera: behind and above the teacher, looking down at about 40 degrees.
ViewPose FollowPose(Vec3 teacher) {
    // The offset is fixed in world axes, so the view faces +z whichever way the teacher is turned.
    // From 7 up it aims at a point 1 above the feet, a fall of 6 over 8, or about 37 degrees.
    // Field of view and near clip keep the defaults of ViewPose.
    ViewPose pose;
    pose.position = teacher + Vec3(0, 7, -8);
    pose.rotation = LookRotation(teacher + Vec3(0, 1, 0) - pose.position);
    return pose;
}

class SchoolViewTest : public testing::WorldTest {
protected:
    // Declared before the school because members are initialised in order and BuildSchool fills
    // this object. A fixture is made anew for each test, so no test sees another's changes to the
    // school.
    Object& scene = world.CreateObject("Scene");
    StagedSchool school = BuildSchool(scene);

    struct Cost {
        std::size_t triangles = 0;
        int draws = 0;
    };
    // What the renderer would draw of the school from this view: every shown mesh whose box it sees.
    Cost CostOf(const CameraView& view) const {
        // An upper estimate: a mesh counts whole as soon as its box touches the view, even when
        // only a corner shows or a wall hides it.
        Cost c;
        for (MeshRenderer* r : scene.GetAllInChildren<MeshRenderer>())
            if (view.Sees(r->WorldBounds())) {
                c.triangles += r->mesh->TriangleCount();
                c.draws += int(r->materials.size());
            }
        return c;
    }
};

TEST_F(SchoolViewTest, NoFollowViewAnywhereOnTheGroundsGoesOverTheSchoolsShareOfAFrame) {
    const Bounds& in = FloorPlan::Get().school.grounds.inside;
    ASSERT_NE(school.navMesh, nullptr);
    Cost worst;
    Vec3 worstAt{0};
    int views = 0;
    // Walks a grid of 3 metre steps, starting 1 metre inside the lower edges of the grounds.
    for (float x = in.min.x + 1; x < in.max.x; x += 3)
        for (float z = in.min.z + 1; z < in.max.z; z += 3) {
            Vec3 p;
            // Spots with no walkable floor close by, such as those inside furniture, are skipped.
            // The camera is then placed from the point found on the mesh, not from the grid point.
            if (!school.navMesh->SamplePosition({x, 0, z}, 0.5f, p)) continue;
            ++views;
            Cost c = CostOf(CameraView::From(FollowPose(p)));
            // The worst view is chosen by triangles alone, so its draws need not be the highest
            // met. That is why the draw limit is checked at each spot and the triangle limit once
            // after the sweep.
            if (c.triangles > worst.triangles) {
                worst = c;
                worstAt = p;
            }
            EXPECT_LE(c.draws, SchoolDraws) << "at " << p.x << ", " << p.z;
        }
    // Without this the test would pass when the mesh covers almost nothing, as the worst cost
    // would stay at zero.
    EXPECT_GT(views, 300);
    EXPECT_LE(worst.triangles, SchoolTriangles) << "at " << worstAt.x << ", " << worstAt.z;
    // With the variable set, lists each mesh with its triangles and marks those seen from the
    // worst spot, which shows where a budget went.
    if (std::getenv("HOMEROOM_SCHOOL_COUNTS"))
        for (MeshRenderer* r : scene.GetAllInChildren<MeshRenderer>())
            std::cout << r->object().name << " " << r->mesh->TriangleCount()
                      << (CameraView::From(FollowPose(worstAt)).Sees(r->WorldBounds()) ? " seen" : "") << "\n";
}

// Whether the segment from `a` to `b` passes through the box.
bool Crosses(const Bounds& box, Vec3 a, Vec3 b) {
    // The part of the segment still inside every axis range so far, as fractions from a to b.
    // Starting at 0 and 1 limits the test to the segment rather than the endless line through it.
    float t0 = 0, t1 = 1;
    Vec3 d = b - a;
    for (int axis = 0; axis < 3; ++axis) {
        // The segment hardly moves along this axis, so dividing by d would blow up. It can only
        // cross if it already lies within the box's range here. The follow camera shares the
        // teacher's x, so its x axis takes this branch.
        if (std::abs(d[axis]) < 1e-6f) {
            if (a[axis] < box.min[axis] || a[axis] > box.max[axis]) return false;
            continue;
        }
        // Where the line meets the two faces of this axis. From 0 to 8 with a box at 2..4 this
        // gives 0.25 and 0.5. When d is negative, as for height from eye to head, the two come out
        // swapped, hence the min and max below.
        float ta = (box.min[axis] - a[axis]) / d[axis], tb = (box.max[axis] - a[axis]) / d[axis];
        t0 = std::max(t0, std::min(ta, tb));
        t1 = std::min(t1, std::max(ta, tb));
    }
    // If one axis allows 0.25..0.5 and another 0.6..1, t0 ends at 0.6 and t1 at 0.5, so the box is
    // missed. Merely touching it counts as crossing.
    return t0 <= t1;
}

TEST_F(SchoolViewTest, NoWallOrFittingStandsBetweenTheFollowCameraAndTheTeachersHead) {
    const FloorPlan& plan = FloorPlan::Get();
    // The solids come from a model built from the same plan as the grounds swept below, so their
    // boxes and the sampled spots share one set of coordinates.
    const school::SchoolModel model = school::BuildSchoolModel(plan.school);
    const Bounds& in = plan.school.grounds.inside;
    int hidden = 0;
    Vec3 example{0};
    for (float x = in.min.x + 1; x < in.max.x; x += 2)
        for (float z = in.min.z + 1; z < in.max.z; z += 2) {
            Vec3 p;
            if (!school.navMesh->SamplePosition({x, 0, z}, 0.3f, p)) continue;
            Vec3 head = p + Vec3(0, 1.5f, 0);
            Vec3 eye = FollowPose(p).position;
            for (const Bounds& solid : model.solids)
                // A slim post or trunk hides no more than a sliver of a figure.
                if (std::max(solid.Size().x, solid.Size().z) > SlimThing && Crosses(solid, eye, head)) {
                    ++hidden;
                    example = p;
                    if (std::getenv("HOMEROOM_SCHOOL_COUNTS"))
                        std::cout << "hidden at " << p.x << ", " << p.z << " by " << solid.min.x << ".." << solid.max.x
                                  << ", " << solid.min.y << ".." << solid.max.y << ", " << solid.min.z << ".."
                                  << solid.max.z << "\n";
                    // One solid is enough, so a spot behind several walls still counts once.
                    break;
                }
        }
    EXPECT_EQ(hidden, 0) << hidden << " spots, for instance with the teacher at " << example.x << ", " << example.z;
}

class SchoolPictureTest : public SchoolViewTest {
protected:
    // A fatal failure here keeps the test body from running, so no picture is attempted without a
    // window.
    void SetUp() override { ASSERT_NE(testing::SharedWindow(), nullptr); }

    Renderer& renderer = world.AddModule<Renderer>(world);
    Camera& camera = world.CreateObject("Camera").Add<Camera>();

    // Sets all four values of the pose on the one shared camera, so nothing carries over from the
    // shot before.
    Picture Shoot(const ViewPose& pose) {
        camera.transform().SetPosition(pose.position);
        camera.transform().SetRotation(pose.rotation);
        camera.fieldOfView = pose.fieldOfView;
        camera.nearClip = pose.nearClip;
        return renderer.Capture(540, 960, 4);
    }
};

// How far a colour is from grey, 0..1.
float Saturation(Color c) {
    // The spread of the channels relative to the brightest: (0.8, 0.6, 0.4) gives 0.5. Black
    // returns 0 instead of dividing by zero, so a black pixel counts as grey as well as dark.
    float hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b});
    return hi <= 0 ? 0 : (hi - lo) / hi;
}

TEST_F(SchoolPictureTest, EveryMainViewIsColourfulAndNeverDark) {
    const FloorPlan& plan = FloorPlan::Get();
    struct Shot {
        std::string name;
        ViewPose pose;
    };
    std::vector<Shot> shots;
    ViewPose top;
    top.position = {0, 150, 24};
    // Looking straight down, the world's up would lie along the view, so +z is given as the top of
    // the picture instead.
    top.rotation = LookRotation({0, -1, 0.0001f}, {0, 0, 1});
    top.fieldOfView = 42;
    top.nearClip = 100; // from this high, keep the depth fine enough for painted lines
    shots.push_back({"school-top", top});
    shots.push_back({"school-yard", FollowPose(plan.playerStart.position)});
    shots.push_back({"school-corridor", FollowPose({0, 0, 12})});
    shots.push_back({"school-corridor-end", FollowPose({0, 0, 30})});
    // All rooms share one teacher stand in the plan; each entrance's holder places it in its own
    // room.
    for (const ClassEntrancePlan& e : plan.entrances)
        shots.push_back({"school-room-" + std::string(e.className),
                         FollowPose(e.activityHolder.Place(plan.school.inner.teacherStand.position))});
    shots.push_back({"school-principal", FollowPose(plan.principalLate.trigger.center)});
    shots.push_back({"school-gym", FollowPose(plan.gym.trigger.center)});
    shots.push_back({"school-gym-inside", FollowPose(plan.school.gym.Center())});
    shots.push_back({"school-basketball", FollowPose(plan.basketball.trigger.center)});
    shots.push_back({"school-football", FollowPose(plan.football.trigger.center)});
    shots.push_back({"school-cycling", FollowPose(plan.cycling.trigger.center)});
    ViewPose doorView;
    Vec3 door = plan.school.classrooms[0].door.sill.position;
    doorView.position = door + Vec3(3.2f, 2.2f, -2.4f);
    doorView.rotation = LookRotation(door + Vec3(0, 1.1f, 0) - doorView.position);
    shots.push_back({"school-door", doorView});
    ViewPose roofView;
    roofView.position = {-16, 14, -6};
    roofView.rotation = LookRotation(Vec3(0, 1, 16) - roofView.position);
    shots.push_back({"school-roof", roofView});
    for (const Shot& shot : shots) {
        SCOPED_TRACE(shot.name);
        // Set for each shot, on or off, so the order of the list does not matter.
        school.corridorRoof->SetActive(shot.name == "school-roof");
        Picture p = Shoot(shot.pose);
        testing::Keep(p, shot.name);
        int grey = 0, dark = 0, samples = 0;
        // Every sixth pixel both ways: a 540 by 960 picture gives 90 * 160 = 14400 samples, so
        // fewer than 3600 may be grey and fewer than 288 dark.
        for (int y = 0; y < p.height; y += 6)
            for (int x = 0; x < p.width; x += 6) {
                Color c = p.At(x, y);
                ++samples;
                if (Saturation(c) < 0.12f) ++grey;
                if (testing::Brightness(c) < 0.15f) ++dark;
            }
        EXPECT_LT(grey, samples / 4) << "too much of the picture is grey";
        EXPECT_LT(dark, samples / 50) << "nothing should be near black";
        // These three are not taken by the follow camera, so its budget does not bind them. The
        // count belongs to the latest capture and has to be read before the next Shoot.
        if (shot.name != "school-top" && shot.name != "school-roof" && shot.name != "school-door") {
            EXPECT_LE(renderer.LastFrame().triangles, SchoolTriangles + 2000)
                << "the renderer drew more than the budget";
        }
    }
}

} // namespace
} // namespace hr
