/*
 * Builds a small yard in a world, runs frames and checks what the renderer draws, mostly by
 * reading colours out of captured pictures. A test changes the scene, calls Frame() or RunFor() to
 * let the world take the change in, and then captures or asks the renderer and components for
 * their state. Colours are tested by loose comparisons between channels, since light and shadow
 * shift the exact values. Besides drawing, the tests cover culling and sending ahead to the GPU,
 * camera shots and their blends, particles, lines, sprites, portraits and material sharing.
 */
#include "engine/render/Renderer.h"

#include <memory>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "engine/WorldFixture.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/GpuFixture.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Pictures.h"
#include "engine/render/Shapes.h"
#include "engine/render/Shot.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"

namespace hr {
namespace {

using testing::Brightness;
using testing::MeanAround;

// A quarter of the 1080 by 1920 reference screen each way, so the shape is the same and At() only
// has to scale.
constexpr int Width = 270, Height = 480;

// A sunny yard: grass, a brick box and a blue ball with soft shadows, a guide line and a camera.
class SceneRenderTest : public testing::WorldTest {
protected:
    // These point at things the fixture's world creates. They stay null until SetUp has passed its
    // window check.
    Renderer* renderer = nullptr;
    Camera* camera = nullptr;
    Object* ball = nullptr;
    Object* box = nullptr;

    // A shot of its own object, standing at `at`.
    Shot& ShotAt(std::string name, Vec3 at) {
        Object& o = world.CreateObject(std::move(name));
        o.transform().localPosition = at;
        return o.Add<Shot>();
    }

    void SetUp() override {
        ASSERT_NE(testing::SharedWindow(), nullptr);
        renderer = &world.AddModule<Renderer>(world);
        Object& eye = world.CreateObject("Camera");
        camera = &eye.Add<Camera>();
        eye.transform().localPosition = {0, 4, -7};
        eye.transform().LookAt({0, 0.5f, 0});

        Object& ground = world.CreateObject("Ground");
        ground.Add<MeshRenderer>(Mesh::Make(Shapes::Ground(40, Color::Hex(0x7ED164))), Material::Lit());
        box = &world.CreateObject("Box");
        box->transform().localPosition = {-1.1f, 0.5f, 0};
        box->transform().SetLocalEulerAngles({0, 25, 0});
        auto& boxRenderer =
            box->Add<MeshRenderer>(Mesh::Make(Shapes::Box({1, 1, 1}, Color::Hex(0xE2725B))), Material::Lit());
        // The two shadows come about in different ways: the box's from this flag on its renderer,
        // the ball's from a component of its own. A test that wants bare ground has to turn off
        // both.
        boxRenderer.castsBlobShadow = true;
        ball = &world.CreateObject("Ball");
        ball->transform().localPosition = {1.1f, 0.6f, 0.2f};
        ball->Add<MeshRenderer>(Mesh::Make(Shapes::Sphere(0.6f, Color::Hex(0x3FA7F5), 32)), Material::Lit());
        ball->Add<BlobShadow>().radius = 0.7f;
    }

    Picture Capture() { return renderer->Capture(Width, Height, 0); }
    // Averages the captured colour around a point of the world. WorldToScreen answers in reference
    // units with y up, while picture rows run down, hence the flip: the screen's middle, (540,
    // 960), becomes pixel (135, 240). The picture must come from the view that is live now, or the
    // point lands elsewhere.
    Color At(const Picture& p, Vec3 world, int radius = 2) {
        Vec3 s = renderer->WorldToScreen(world);
        return MeanAround(p, int(s.x / 1080 * Width), int(Height - s.y / 1920 * Height), radius);
    }
};

TEST_F(SceneRenderTest, ASunnyYardShowsSkyGrassAndItsObjectsInTheirColours) {
    Frame();
    Picture p = Capture();
    Color sky = MeanAround(p, Width / 2, 4);
    EXPECT_GT(sky.b, 0.9f);
    EXPECT_GT(sky.b, sky.r);
    Color grass = MeanAround(p, Width / 2, Height - 10);
    EXPECT_GT(grass.g, grass.r + 0.2f);
    // The middle of the box's top face: the box is 1 high and centred at 0.5.
    Color brick = At(p, {-1.1f, 1.0f, 0});
    EXPECT_GT(brick.r, brick.g + 0.2f);
    // This point is 0.5 from the ball's centre, towards the camera and up, so it lies inside the
    // 0.6 radius and its pixel is covered by the ball.
    Color blue = At(p, {1.1f, 0.9f, -0.2f});
    EXPECT_GT(blue.b, blue.r + 0.3f);
    EXPECT_GE(renderer->LastFrame().items, 4) << "ground, box, ball and the shadows";
    float darkest = 3;
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x) {
            Color c = p.At(x, y);
            darkest = std::min(darkest, c.r + c.g + c.b);
        }
    EXPECT_GT(darkest, 0.3f) << "nothing is black, even the shaded sides";
    testing::Keep(renderer->Capture(), "yard");
}

TEST_F(SceneRenderTest, BlobShadowsDarkenTheGroundUnderWhatStandsOnIt) {
    Frame();
    Picture with = Capture();
    ball->Get<BlobShadow>()->SetEnabled(false);
    box->Get<MeshRenderer>()->castsBlobShadow = false;
    Frame();
    Picture without = Capture();
    // The ground just in front of the ball, where the disc shows past the ball's edge.
    Vec3 beside{1.1f, 0.0f, -0.1f};
    // The point is 0.3 from where the ball touches the ground, well within the shadow's radius of
    // 0.7.
    Color shaded = At(with, beside), bare = At(without, beside);
    EXPECT_LT(Brightness(shaded), Brightness(bare) - 0.05f);
    EXPECT_GT(shaded.g, shaded.r) << "the grass stays green in shadow";
    Vec3 farAway{0, 0, 6};
    // Six units back, beyond both shadows, the two pictures must agree, so the darkening is local
    // and not a change of the whole light.
    EXPECT_NEAR(Brightness(At(with, farAway)), Brightness(At(without, farAway)), 0.01f);
}

TEST_F(SceneRenderTest, HidingAnObjectRemovesItFromThePicture) {
    Frame();
    // Just under the top of the ball, which reaches 0.6 + 0.6 = 1.2.
    Vec3 top{1.1f, 1.15f, 0.2f};
    EXPECT_GT(At(Capture(), top).b, 0.6f);
    ball->Hide();
    Frame();
    Color after = At(Capture(), top);
    EXPECT_GT(after.g, after.b) << "grass where the ball was";
}

TEST_F(SceneRenderTest, APicturePreparedAheadIsOnTheGpuWithTheNextFrameThoughNothingShowsIt) {
    auto ahead = std::make_shared<Picture>(64, 64, Color::Hex(0xFFC93C));
    renderer->Prepare(ahead);
    // Prepare only asks for the upload; it happens with the next frame drawn.
    EXPECT_FALSE(renderer->Textures().OnGpu(ahead));
    Frame();
    Capture();
    EXPECT_TRUE(renderer->Textures().OnGpu(ahead));
}

// What is out of view is not drawn, but reaches the GPU ahead, one mesh a frame, so that the frame it
// comes into view does not upload it.
TEST_F(SceneRenderTest, ThingsOutOfViewAreCulledNotDrawnButSentAheadOneAFrame) {
    std::shared_ptr<Mesh> unseen[2];
    // Out of view and gathered first, with nothing to send.
    Object& empty = world.CreateObject("Empty");
    // The camera stands at z = -7 and looks towards positive z, so everything at z = -30 is behind
    // it.
    empty.transform().localPosition = {0, 0, -30};
    empty.Add<MeshRenderer>(Mesh::Make({}), Material::Lit());
    for (float x : {-1.0f, 1.0f}) {
        Object& behind = world.CreateObject("Behind");
        behind.transform().localPosition = {x, 0, -30};
        auto mesh = Mesh::Make(Shapes::Box({1, 1, 1}));
        unseen[x < 0 ? 0 : 1] = mesh;
        behind.Add<MeshRenderer>(mesh, Material::Lit());
    }
    Frame();
    Capture();
    EXPECT_GE(renderer->LastCulled(), 2);
    const int drawn = renderer->LastFrame().drawCalls;
    // Exactly one of the two, in either order. The empty mesh must not use up the frame's turn, or
    // this would be zero.
    EXPECT_EQ(int(unseen[0]->OnGpu()) + int(unseen[1]->OnGpu()), 1);
    Frame();
    Capture();
    EXPECT_TRUE(unseen[0]->OnGpu() && unseen[1]->OnGpu());
    // Sending the second mesh ahead must not show up as a draw.
    EXPECT_EQ(renderer->LastFrame().drawCalls, drawn);
}

TEST_F(SceneRenderTest, TheLiveShotPlacesTheCameraAndHidingItGoesBack) {
    Object& wide = world.CreateObject("Wide");
    wide.transform().localPosition = {0, 6, -9};
    auto& wideShot = wide.Add<Shot>();
    wideShot.lookAt = Ref<Transform>(&box->transform());
    wideShot.fieldOfView = 40;
    Frame();
    EXPECT_TRUE(wideShot.IsLive());
    EXPECT_NEAR(glm::distance(camera->transform().Position(), Vec3(0, 6, -9)), 0, 1e-4f) << "the first shot cuts";
    Vec3 boxOnScreen = renderer->WorldToScreen(box->transform().Position());
    // The shot aims at the box's centre, which therefore lands in the middle of the 1080 by 1920
    // reference screen.
    EXPECT_NEAR(boxOnScreen.x, 540, 1);
    EXPECT_NEAR(boxOnScreen.y, 960, 1);

    Object& close = world.CreateObject("Close");
    close.transform().localPosition = {1.1f, 1.2f, -2.5f};
    auto& closeShot = close.Add<Shot>();
    closeShot.lookAt = Ref<Transform>(&ball->transform());
    closeShot.blendSeconds = 1.0f;
    Frame();
    EXPECT_TRUE(closeShot.IsLive());
    EXPECT_FALSE(wideShot.IsLive());
    // Part way: between the two, and still moving.
    RunFor(0.5f);
    Vec3 middle = camera->transform().Position();
    EXPECT_GT(glm::distance(middle, Vec3(0, 6, -9)), 0.5f);
    EXPECT_GT(glm::distance(middle, close.transform().Position()), 0.5f);
    // With the 0.5 seconds before, this makes 1.1, just past the one-second blend, so the camera
    // has arrived.
    RunFor(0.6f);
    EXPECT_NEAR(glm::distance(camera->transform().Position(), close.transform().Position()), 0, 1e-3f);
    Picture closeUp = Capture();
    testing::Keep(closeUp, "close-up");
    EXPECT_GT(MeanAround(closeUp, Width / 2, Height / 2, 6).b, 0.7f) << "the ball fills the middle";

    close.Hide();
    Frame();
    EXPECT_TRUE(wideShot.IsLive());
    // Going back blends too, over the time set on the shot that becomes live again, not on the one
    // hidden.
    RunFor(wideShot.blendSeconds + 0.1f);
    EXPECT_NEAR(glm::distance(camera->transform().Position(), Vec3(0, 6, -9)), 0, 1e-3f);
    // A shot drives the camera's field of view as well as its place.
    EXPECT_NEAR(camera->fieldOfView, 40, 1e-3f);
}

TEST_F(SceneRenderTest, TheCameraShownLastDrawsAndHidingItGivesTheViewBack) {
    Object& other = world.CreateObject("ActivityCamera");
    other.transform().localPosition = {5, 2, -5};
    auto& activityCamera = other.Add<Camera>();
    EXPECT_EQ(Camera::Main(world), &activityCamera);
    // No frame has run since the camera was added: the live view follows the main camera at once.
    EXPECT_NEAR(glm::distance(renderer->LiveView().pose.position, Vec3(5, 2, -5)), 0, 1e-4f);
    other.Hide();
    EXPECT_EQ(Camera::Main(world), camera);
    // With both cameras hidden there is no main camera, so callers of Main have to expect null.
    camera->object().Hide();
    EXPECT_EQ(Camera::Main(world), nullptr);
    other.Show();
    EXPECT_EQ(Camera::Main(world), &activityCamera);
}

TEST_F(SceneRenderTest, ACutShotMovesTheCameraInOneFrame) {
    ShotAt("A", {0, 3, -6});
    Frame();
    // The blend is read from the shot coming in, so setting it on the second one is enough.
    ShotAt("B", {4, 3, -6}).blend = ShotBlend::Cut;
    Frame();
    EXPECT_NEAR(glm::distance(camera->transform().Position(), Vec3(4, 3, -6)), 0, 1e-4f);
}

TEST_F(SceneRenderTest, AFinishedBlendLeavesTheCameraOnTheLiveShotAtOnce) {
    ShotAt("A", {0, 3, -6});
    Frame();
    Shot& b = ShotAt("B", {4, 3, -6});
    b.blendSeconds = 2.0f;
    Frame();
    ShotDirector& shots = ShotDirector::Of(world);
    ASSERT_TRUE(shots.Blending());
    // Ends a blend that would otherwise run for two seconds; the camera is checked after the
    // following frame.
    shots.FinishBlend();
    Frame();
    EXPECT_FALSE(shots.Blending());
    EXPECT_NEAR(glm::distance(camera->transform().Position(), Vec3(4, 3, -6)), 0, 1e-4f);

    // The next shot shown blends again.
    b.object().Hide();
    Frame();
    EXPECT_TRUE(shots.Blending());
}

TEST_F(SceneRenderTest, AConfettiBurstScattersColouredPaperThatFallsAndEnds) {
    Object& popper = world.CreateObject("Popper");
    popper.transform().localPosition = {0, 1.5f, 0};
    auto& confetti = popper.Add<ParticleSystem>();
    confetti.look = ParticleLook::Confetti;
    confetti.looping = false;
    confetti.duration = 0.2f;
    confetti.ratePerSecond = 0;
    // Sixty pieces at time 0. With the rate at zero, this burst is the only source of particles.
    confetti.bursts = {{0, 60}};
    confetti.shape = EmitShape::Sphere;
    confetti.speed = {2, 4};
    confetti.size = {0.15f, 0.25f};
    confetti.lifetime = {1.5f, 2};
    confetti.gravity = 0.3f;
    confetti.palette = {Color::Hex(0xFFC93C), Color::Hex(0xF2545B), Color::Hex(0x3FA7F5), Color::Hex(0x4CC95B)};
    Frame();
    EXPECT_EQ(confetti.ParticleCount(), 60) << "the burst goes out at once";
    RunFor(0.4f);
    Picture p = renderer->Capture();
    testing::Keep(p, "confetti");
    // At 0.4 seconds the 0.2 second duration is over, so it no longer plays, though its pieces
    // still live for at least 1.5 seconds.
    EXPECT_FALSE(confetti.IsPlaying());
    // Now 2.5 seconds in, past the longest lifetime of 2, so every piece is gone and the system
    // counts as ended.
    RunFor(2.1f);
    EXPECT_EQ(confetti.ParticleCount(), 0);
    EXPECT_FALSE(confetti.IsAlive());

    // Shown again, it starts over.
    popper.Hide();
    Frame();
    popper.Show();
    Frame();
    EXPECT_EQ(confetti.ParticleCount(), 60);
}

TEST_F(SceneRenderTest, AStreamEmitsAtItsRateAndStopsWhenAsked) {
    Object& spout = world.CreateObject("Spout");
    auto& dust = spout.Add<ParticleSystem>();
    dust.ratePerSecond = 20;
    // Longer than the whole test, so no particle dies of age and the count is simply what was
    // emitted: 20 a second for one second. Had Stop not worked, the second check would find about
    // 40.
    dust.lifetime = {10, 10};
    dust.duration = 5;
    RunFor(1.0f);
    EXPECT_NEAR(dust.ParticleCount(), 20, 2);
    dust.Stop();
    RunFor(1.0f);
    EXPECT_NEAR(dust.ParticleCount(), 20, 2) << "stopped: the ones out live on";
    dust.Clear();
    EXPECT_EQ(dust.ParticleCount(), 0);
}

TEST_F(SceneRenderTest, AGuideLineOnTheFloorShowsItsColourAlongItsPath) {
    Object& guide = world.CreateObject("Guide");
    auto& line = guide.Add<LineRenderer>();
    line.alignment = LineAlignment::Ground;
    line.width = 0.5f;
    line.color = Color::Hex(0xFFC93C);
    line.picture = Pictures::Chevron();
    line.tileLength = 0.6f;
    line.scrollSpeed = 1;
    line.points = {{-2, 0, -2.5f}, {0, 0, -1.5f}, {2, 0, -2.5f}};
    Frame();
    Picture p = Capture();
    testing::Keep(renderer->Capture(), "guide");
    // Somewhere along the middle of the first leg the yellow shows over the grass.
    bool yellow = false;
    // The picture repeats along the line and scrolls, so what lies at a given point changes with
    // time. The samples are about 0.11 units apart, roughly five to each 0.6 tile, and one yellow
    // hit is enough.
    for (float t = 0.2f; t < 0.8f; t += 0.05f) {
        Color c = At(p, Lerp(Vec3(-2, 0, -2.5f), Vec3(0, 0, -1.5f), t), 1);
        if (c.r > 0.8f && c.g > 0.6f && c.b < 0.5f) yellow = true;
    }
    EXPECT_TRUE(yellow);
}

TEST_F(SceneRenderTest, SpritesFacingTheCameraShowTheirPicture) {
    Object& sign = world.CreateObject("Sign");
    sign.transform().localPosition = {0, 2.2f, 0};
    auto& sprite = sign.Add<SpriteRenderer>(std::make_shared<Picture>(8, 8, Color::Hex(0xF2545B)), 0.8f);
    sprite.faceCamera = true;
    Frame();
    Color c = At(Capture(), {0, 2.2f, 0});
    // The picture's own red is 0xF2, about 0.95, and its green 0x54, about 0.33, so the sprite
    // shows close to its plain colour.
    EXPECT_GT(c.r, 0.85f);
    EXPECT_LT(c.g, 0.45f);
}

TEST_F(SceneRenderTest, APortraitShowsOnlyItsSubjectOnAClearBackground) {
    Frame();
    ViewPose pose;
    pose.position = {1.1f, 0.6f, -2.2f};
    pose.rotation = LookRotation(Vec3(0, 0, 1));
    pose.fieldOfView = 40;
    Picture portrait = renderer->CapturePortrait(*ball, pose, 64, 64, 0);
    ASSERT_EQ(portrait.width, 64);
    Color middle = MeanAround(portrait, 32, 32);
    EXPECT_GT(middle.b, 0.7f);
    EXPECT_NEAR(middle.a, 1, 0.01f);
    // From 2.4 units away the 0.6 ball spans about 14.5 degrees either side of the middle, inside
    // the 20 that the view allows, so the corners stay free of it.
    EXPECT_LT(portrait.At(1, 1).a, 0.01f) << "no sky, no ground: the corner is see-through";
    // The box stands to the left, in view of this pose, but is not part of the portrait.
    pose.rotation = LookRotation(box->transform().Position() - pose.position);
    Picture other = renderer->CapturePortrait(*ball, pose, 64, 64, 0);
    EXPECT_LT(MeanAround(other, 32, 32).a, 0.01f);
}

TEST_F(SceneRenderTest, MaterialCopiesChangeOneRendererAndSharedOnesChangeAll) {
    auto shared = Material::Lit(Color::Hex(0xE2725B));
    auto& a = world.CreateObject("A").Add<MeshRenderer>(Mesh::Make(Shapes::Box({1, 1, 1})), shared);
    auto& b = world.CreateObject("B").Add<MeshRenderer>(Mesh::Make(Shapes::Box({1, 1, 1})), shared);
    Material& own = a.OwnMaterial();
    own.color = Color::Hex(0x4CC95B);
    EXPECT_EQ(&a.OwnMaterial(), &own) << "asking again gives the same copy";
    EXPECT_EQ(b.SharedMaterial()->color, Color::Hex(0xE2725B));
    // Changed after the first renderer took its copy: the second follows the shared material, the
    // first keeps its own green.
    shared->color = Color::Hex(0x3FA7F5);
    EXPECT_EQ(b.SharedMaterial()->color, Color::Hex(0x3FA7F5));
    EXPECT_EQ(a.SharedMaterial()->color, Color::Hex(0x4CC95B));
    EXPECT_EQ(Material::PropertyId("_SurfaceLevel"), Material::PropertyId("_SurfaceLevel"));
    EXPECT_NE(Material::PropertyId("_SurfaceLevel"), Material::PropertyId("_GravityDirection"));
    // A name the engine has a constant for must give that same id, so setting it by name or by
    // constant reaches one property.
    EXPECT_EQ(Material::PropertyId("_Color"), MaterialProperty::Color);
}

} // namespace
} // namespace hr
