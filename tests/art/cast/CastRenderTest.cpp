/*
 * Places figures on a stage, has the real renderer draw them, and judges the draw counts and
 * pixels that come back. The fixture makes the renderer, a camera facing the row and an empty
 * stage object. A test then adds its figures, runs a frame and captures a picture.
 */
#include <gtest/gtest.h>

#include "art/cast/Cast.h"
#include "art/cast/CharacterRig.h"
#include "engine/WorldFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/GpuFixture.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace hr {
namespace {

constexpr int Width = 540, Height = 960;

// The cast standing in a row in front of the camera, drawn by the real renderer.
class CastRenderTest : public testing::WorldTest {
protected:
    Renderer* renderer = nullptr;
    Object* stage = nullptr;

    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so no test uses the renderer
        // or the stage while they are null.
        ASSERT_NE(testing::SharedWindow(), nullptr);
        renderer = &world.AddModule<Renderer>(world);
        Object& eye = world.CreateObject("Camera");
        eye.Add<Camera>();
        eye.transform().localPosition = {0, 1.0f, 7.5f};
        eye.transform().localRotation = LookRotation({0, -0.05f, -1});
        stage = &world.CreateObject("Stage");
    }

    CharacterRig Place(const Figure& figure, float x) {
        CharacterRig rig = PlaceCharacter(*stage, BuildFigure(figure));
        rig.root->transform().localPosition = {x, 0, 0};
        return rig;
    }

    // Adds up the red, green and blue differences and leaves alpha out. The loops run over the
    // size of a, so b must be at least as large.
    static float Difference(const Picture& a, const Picture& b) {
        float sum = 0;
        for (int y = 0; y < a.height; ++y)
            for (int x = 0; x < a.width; ++x) {
                Color p = a.At(x, y), q = b.At(x, y);
                sum += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
            }
        return sum;
    }
};

TEST_F(CastRenderTest, EachFigureIsOneDrawAndStandsWhereItIsPlaced) {
    Frame();
    renderer->Capture(Width, Height, 0);
    // The cost of the bare stage is the baseline, so the bounds below count just what the figures
    // add.
    int empty = renderer->LastFrame().drawCalls;
    const Figure row[] = {Cast::MaleTeacher(), Cast::Kid(0), Cast::Principal(), Cast::Kid(5, 1), Cast::FemaleTeacher()};
    // Steps of 0.95 from -1.9 put the third figure, the principal, at about x = 0, where the chest
    // is sampled below.
    float x = -1.9f;
    for (const Figure& f : row) Place(f, x), x += 0.95f;
    Frame();
    Picture picture = renderer->Capture(Width, Height, 4);
    testing::Keep(picture, "cast-row");
    // Five figures and their shadows: five more draws at most, one each, plus the shadows' one.
    EXPECT_LE(renderer->LastFrame().drawCalls, empty + 6);
    EXPECT_GE(renderer->LastFrame().drawCalls, empty + 5);
    // The middle figure's jacket shows at its chest, beside the tie.
    Vec3 chest = renderer->WorldToScreen({0.1f, 1.15f, 0.2f});
    // Screen points span 1080 by 1920 with y upwards, while picture rows run downwards: a y of
    // 1200 becomes row 960 - 600 = 360.
    Color c = testing::MeanAround(picture, int(chest.x / 1080 * Width), int(Height - chest.y / 1920 * Height), 2);
    Color navy = Palette::ClothNavy;
    EXPECT_LT(std::abs(c.b - navy.b) + std::abs(c.r - navy.r), 0.35f) << c.r << " " << c.g << " " << c.b;
}

TEST_F(CastRenderTest, PortraitsShowTheFaceAndChangeWithTheExpression) {
    CharacterModel model = BuildFigure(Cast::Kid(3));
    CharacterRig rig = PlaceCharacter(*stage, model);
    // A blink during either capture would add to the difference measured at the end.
    rig.face->blinks = false;
    Frame();
    ViewPose pose = PortraitPose(model, rig.root->transform());
    Picture neutral = renderer->CapturePortrait(*rig.root, pose, 256, 256, 4);
    testing::Keep(neutral, "portrait-neutral");
    EXPECT_LT(neutral.At(2, 2).a, 0.1f) << "the background stays see-through";
    Color face = testing::MeanAround(neutral, 128, 128, 4);
    EXPECT_GT(face.a, 0.9f);
    rig.face->Show(Expression::Shocked);
    Frame();
    Picture shocked = renderer->CapturePortrait(*rig.root, pose, 256, 256, 4);
    testing::Keep(shocked, "portrait-shocked");
    // Spread over 256 x 256 pixels, 150 is about 0.0023 a pixel, so a change confined to small
    // features is enough.
    EXPECT_GT(Difference(neutral, shocked), 150.0f) << "the mouth and eyes change";
}

} // namespace
} // namespace hr
