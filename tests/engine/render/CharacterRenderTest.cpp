/*
 * Builds a small skinned figure in a test world, runs frames and checks the result through
 * captured pixels, draw counts, bounds and trail points. SetUp makes the renderer, camera and arm
 * that every test starts from; a test then changes bones, camera or components and calls Frame
 * before it reads anything back. At links the two sides by turning a world position into a pixel
 * of the captured picture, so expectations can be written in metres.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include <gtest/gtest.h>

#include "engine/WorldFixture.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/GpuFixture.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shapes.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Object.h"

namespace hr {
namespace {

using testing::MeanAround;

constexpr int Width = 270, Height = 480;

// A two-bone arm standing upright: the lower half follows the shoulder, the upper half the elbow.
class CharacterRenderTest : public testing::WorldTest {
protected:
    // Borrowed pointers, taken in SetUp from references the world and its objects hand out; the
    // fixture never deletes them.
    Renderer* renderer = nullptr;
    Object* shoulder = nullptr;
    Object* elbow = nullptr;
    SkinnedMeshRenderer* arm = nullptr;

    void SetUp() override {
        // Comes first because the call opens the shared window if none is open yet. A fatal
        // failure here also makes googletest skip the test body, so the tests use the pointers
        // without null checks.
        ASSERT_NE(testing::SharedWindow(), nullptr);
        renderer = &world.AddModule<Renderer>(world);
        Object& eye = world.CreateObject("Camera");
        eye.Add<Camera>();
        eye.transform().localPosition = {0, 1, -5};

        MeshData bar;
        for (int bone : {0, 1}) {
            MeshData half = Shapes::Box({0.3f, 1, 0.3f}, Color::Hex(0xF2545B));
            for (Vertex& v : half.vertices) {
                // The index points into arm->bones, 0 for the shoulder and 1 for the elbow. With
                // the whole weight on one bone each half moves rigidly, so sample points can be
                // worked out by hand.
                v.bones = {static_cast<std::uint8_t>(bone), 0, 0, 0};
                v.weights = {1, 0, 0, 0};
            }
            bar.Append(half, Compose({0, 0.5f + bone, 0}, {1, 0, 0, 0}, Vec3(1)));
        }
        Object& figure = world.CreateObject("Figure");
        shoulder = &figure.AddChild("Shoulder");
        elbow = &shoulder->AddChild("Elbow");
        elbow->transform().localPosition = {0, 1, 0};
        arm = &figure.Add<SkinnedMeshRenderer>();
        arm->mesh = Mesh::Make(std::move(bar));
        arm->materials = {Material::Lit()};
        arm->bones = {Ref<Transform>(&shoulder->transform()), Ref<Transform>(&elbow->transform())};
        // Where each bone stands while the mesh is unbent, in the same order as arm->bones. A
        // vertex at height 1.8 is thus 0.8 above the elbow, and turns about the elbow rather than
        // about the feet.
        const Mat4 bind[] = {Mat4(1.0f), Compose({0, 1, 0}, {1, 0, 0, 0}, Vec3(1))};
        arm->SetBindPose(bind);
    }

    Color At(const Picture& p, Vec3 world) {
        // Screen positions are in a 1080 by 1920 reference with y upwards, while picture rows
        // count from the top, hence the flip. Reference (540, 480) becomes pixel (135, 360).
        Vec3 s = renderer->WorldToScreen(world);
        return MeanAround(p, int(s.x / 1080 * Width), int(Height - s.y / 1920 * Height), 2);
    }
    bool IsArm(Color c) { return c.r > 0.6f && c.g < 0.5f; }
};

TEST_F(CharacterRenderTest, BonesBendTheSkinInOneDraw) {
    Frame();
    Picture straight = renderer->Capture(Width, Height, 0);
    // Kept to compare with the bent frame rather than with a fixed number, so whatever else the
    // frame draws cancels out.
    int draws = renderer->LastFrame().drawCalls;
    EXPECT_TRUE(IsArm(At(straight, {0, 1.8f, -0.15f})));
    EXPECT_FALSE(IsArm(At(straight, {-0.8f, 1.2f, -0.15f})));

    // Bend the elbow 90 degrees: the forearm now points left (-x); the lower half stays.
    elbow->transform().SetLocalEulerAngles({0, 0, 90});
    Frame();
    Picture bent = renderer->Capture(Width, Height, 0);
    testing::Keep(bent, "bent-arm");
    EXPECT_TRUE(IsArm(At(bent, {0, 0.5f, -0.15f})));
    EXPECT_FALSE(IsArm(At(bent, {0, 1.8f, -0.15f})));
    // A quarter turn about z takes (x, y) to (-y, x) around the elbow at (0, 1): the point at
    // height 1.8, 0.8 above it, lands at (-0.8, 1.0).
    EXPECT_TRUE(IsArm(At(bent, {-0.8f, 1.0f, -0.15f})));
    EXPECT_EQ(renderer->LastFrame().drawCalls, draws) << "the whole figure is still one draw";
}

TEST_F(CharacterRenderTest, AFigureStandsOnASoftShadowUnlessToldNot) {
    world.CreateObject("Ground").Add<MeshRenderer>(Mesh::Make(Shapes::Ground(20, Color::Hex(0x7ED164))),
                                                   Material::Lit());
    world.FindComponent<Camera>()->transform().localPosition = {0, 3, -4};
    world.FindComponent<Camera>()->transform().LookAt({0, 0.5f, 0});
    Frame();
    // On the ground 0.05 outside the arm's side, which ends at x = 0.15, and about 0.21 from its
    // centre, well inside the 0.35 radius set below.
    Vec3 besideFeet{0.2f, 0, -0.05f};
    Color shaded = At(renderer->Capture(Width, Height, 0), besideFeet);
    // Its own BlobShadow replaces the default disc rather than doubling it.
    auto& own = arm->object().Add<BlobShadow>();
    own.radius = 0.35f;
    own.opacity = 0.4f;
    Frame();
    Color single = At(renderer->Capture(Width, Height, 0), besideFeet);
    // Both sources have to be off for bare ground: the default disc, and the component that stands
    // in for it.
    arm->castsBlobShadow = false;
    own.SetEnabled(false);
    Frame();
    Color bare = At(renderer->Capture(Width, Height, 0), besideFeet);
    EXPECT_LT(testing::Brightness(shaded), testing::Brightness(bare) - 0.05f);
    EXPECT_NEAR(testing::Brightness(single), testing::Brightness(shaded), 0.02f);
}

TEST_F(CharacterRenderTest, AFigureSmallOnTheScreenDrawsItsDistantMeshOnTheSameBones) {
    MeshData coarse;
    for (int bone : {0, 1}) {
        // Same shape and bones as the full mesh but blue, so the colour of a pixel tells which
        // mesh was drawn.
        MeshData half = Shapes::Box({0.3f, 1, 0.3f}, Color::Hex(0x3D7BF2));
        for (Vertex& v : half.vertices) {
            v.bones = {static_cast<std::uint8_t>(bone), 0, 0, 0};
            v.weights = {1, 0, 0, 0};
        }
        coarse.Append(half, Compose({0, 0.5f + bone, 0}, {1, 0, 0, 0}, Vec3(1)));
    }
    arm->distantMesh = Mesh::Make(std::move(coarse));
    elbow->transform().SetLocalEulerAngles({0, 0, 90});
    Transform& eye = world.FindComponent<Camera>()->transform();
    auto blue = [](Color c) { return c.b > 0.6f && c.r < 0.5f; };
    // Close by, the full mesh: five metres from a two-metre figure it fills more than a third of the picture.
    Frame();
    Picture near = renderer->Capture(Width, Height, 0);
    EXPECT_EQ(arm->MeshSeenFrom(renderer->LiveView()), arm->mesh.get());
    EXPECT_TRUE(IsArm(At(near, {-0.8f, 1.0f, -0.15f})));
    EXPECT_TRUE(arm->distantMesh->OnGpu()) << "sent along with the full mesh, so the switch uploads nothing";
    // Far off, the distant one, still bent by the elbow.
    eye.localPosition = {0, 1, -40};
    Frame();
    Picture far = renderer->Capture(Width, Height, 0);
    EXPECT_EQ(arm->MeshSeenFrom(renderer->LiveView()), arm->distantMesh.get());
    EXPECT_TRUE(blue(At(far, {-0.8f, 1.0f, 0})));
    EXPECT_FALSE(blue(At(far, {0, 1.8f, 0})));
}

TEST_F(CharacterRenderTest, MovingTheFigureMovesItsBoundsForCulling) {
    Frame();
    Bounds here = arm->WorldBounds();
    EXPECT_TRUE(here.Contains({0, 1, 0}));
    // Moves the bone, not the figure that carries the renderer, so the bounds pass only if they
    // follow the skeleton.
    shoulder->transform().localPosition = {0, 0, 50};
    Frame();
    EXPECT_TRUE(arm->WorldBounds().Contains({0, 1, 50}));
    EXPECT_FALSE(arm->WorldBounds().Contains({0, 1, 0}));
}

TEST_F(CharacterRenderTest, ATrailFollowsItsObjectAndFadesAfterItsTime) {
    Object& wheel = world.CreateObject("Wheel");
    auto& trail = wheel.Add<TrailRenderer>();
    trail.seconds = 0.5f;
    trail.minVertexDistance = 0.05f;
    for (int i = 0; i < 20; ++i) {
        // Each step of 0.1 exceeds the 0.05 minimum distance, so no step is too short to leave a
        // point.
        wheel.transform().localPosition = {i * 0.1f, 0.2f, 0};
        Frame();
    }
    int moving = trail.PointCount();
    EXPECT_GT(moving, 10);
    // Stops new points while the old ones age; 0.6 seconds then outlasts the 0.5 that a point
    // lives.
    trail.emitting = false;
    RunFor(0.6f);
    EXPECT_EQ(trail.PointCount(), 0) << "every point outlived its time";
    trail.emitting = true;
    Frame();
    wheel.Hide();
    wheel.Show();
    EXPECT_EQ(trail.PointCount(), 0) << "shown again, it starts afresh";
}

} // namespace
} // namespace hr
