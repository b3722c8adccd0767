/*
 * Places character models in a world and checks the bone objects, the skin and the face that
 * result. Tests steer the face through Show, its gaze, its blinking or an animator's clip, run
 * frames, and then read the bones, where an expression, a look or a blink shows up as a scale or a
 * position. Each test gets a freshly built model and stage from the fixture.
 */
#include "art/cast/CharacterRig.h"

#include <gtest/gtest.h>

#include "art/cast/Cast.h"
#include "art/cast/CastBones.h"
#include "art/kit/Skinning.h"
#include "engine/WorldFixture.h"
#include "engine/animation/AnimationModule.h"
#include "engine/animation/Animator.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace hr {
namespace {

class CharacterRigTest : public testing::WorldTest {
protected:
    CharacterModel model = BuildFigure(Cast::Kid(4));
    Object* stage = nullptr;

    void SetUp() override {
        world.AddModule<AnimationModule>(world);
        stage = &world.CreateObject("Stage");
    }

    // Height is the scale that tells: a hidden expression has 0, a shown one 1, and a closing eye
    // shrinks along y.
    static float ScaleOf(const CharacterRig& rig, int bone) { return rig.bones[std::size_t(bone)]->localScale.y; }
};

TEST_F(CharacterRigTest, NestsBonesSoClipsFindThemByPathAtTheirBindPlaces) {
    CharacterRig rig = PlaceCharacter(*stage, model);
    ASSERT_EQ(rig.bones.size(), model.skeleton.bones.size());
    EXPECT_EQ(rig.root->name, model.name);
    // Clips address bones by such paths, so renaming or regrouping a bone breaks the clips that
    // name it.
    Object* head = rig.root->Find("Hips/Spine/Chest/Neck/Head");
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(&head->transform(), rig.bones[CastBone::HeadIndex].Get());
    Object* hand = rig.root->Find("Hips/Spine/Chest/Shoulder.R/UpperArm.R/LowerArm.R/Hand.R");
    ASSERT_NE(hand, nullptr);
    // The plan's wrist is the left one, so the right hand is expected at its mirror image.
    EXPECT_LT(glm::distance(hand->transform().Position(), Mirror(model.plan.wrist)), 1e-4f);
    std::vector<Mat4> bind = kit::BindMatrices(model.skeleton);
    // Column 3 of a bind matrix is the bone's place in the model. It can be compared with a world
    // position because neither the stage nor the rig has been moved.
    for (std::size_t i = 0; i < rig.bones.size(); ++i)
        EXPECT_LT(glm::distance(rig.bones[i]->Position(), Vec3(bind[i][3])), 1e-4f);
    ASSERT_TRUE(rig.skin);
    EXPECT_EQ(rig.skin->bones.size(), rig.bones.size());
}

// Every placement of a look draws the look's one mesh, whether its model is a copy or the shared one,
// and the shared model keeps the shape in that mesh alone.
TEST_F(CharacterRigTest, EveryPlacementOfALookDrawsOneMesh) {
    // The fixture's model is a separate build of this same look, so the two placements below start
    // from different models.
    const CharacterModel& shared = SharedFigure(Cast::Kid(4));
    CharacterRig first = PlaceCharacter(*stage, model);
    CharacterRig second = PlaceCharacter(*stage, shared);
    ASSERT_TRUE(first.skin && second.skin);
    EXPECT_EQ(first.skin->mesh, second.skin->mesh);
    EXPECT_EQ(first.skin->mesh, shared.fullMesh);
    EXPECT_TRUE(shared.mesh.vertices.empty());
    EXPECT_EQ(model.mesh.vertices.size(), shared.fullMesh->Data().vertices.size()) << "a copy has the shape too";
    EXPECT_NE(PlaceCharacter(*stage, BuildFigure(Cast::Kid(5))).skin->mesh, first.skin->mesh);
}

TEST_F(CharacterRigTest, FaceWearsOneExpressionAtATime) {
    CharacterRig rig = PlaceCharacter(*stage, model);
    auto shown = [&] {
        // Expression e is read from the bone e places after the neutral one, so the face bones
        // must keep the order of the enum.
        std::vector<int> on;
        for (int e = 0; e < ExpressionCount; ++e)
            if (ScaleOf(rig, CastBone::FaceNeutralIndex + e) > 0.5f) on.push_back(e);
        return on;
    };
    EXPECT_EQ(shown(), std::vector<int>{int(Expression::Neutral)});
    rig.face->Show(Expression::Angry);
    Frame();
    EXPECT_EQ(shown(), std::vector<int>{int(Expression::Angry)});
    EXPECT_EQ(rig.face->Showing(), Expression::Angry);
}

TEST_F(CharacterRigTest, PupilsLookWhereTheGazePointsAndStayInTheEyes) {
    CharacterRig rig = PlaceCharacter(*stage, model);
    Vec3 rest = rig.bones[CastBone::PupilRIndex]->Position();
    rig.face->gaze = {1, -1};
    Frame();
    Vec3 moved = rig.bones[CastBone::PupilRIndex]->Position();
    // Gaze x moves the pupil along +x and gaze y along +y, so {1, -1} goes to greater x and lower
    // y.
    EXPECT_GT(moved.x, rest.x + 0.005f);
    EXPECT_LT(moved.y, rest.y - 0.005f);
    // Slid over the curve of the face: towards the nose the surface rises, and so does the pupil.
    rig.face->gaze = {-1, 0};
    Frame();
    EXPECT_GT(rig.bones[CastBone::PupilRIndex]->Position().z, rest.z);
    rig.face->gaze = {9, 0};
    Frame();
    // A gaze of 9 is far outside the range of -1 to 1 used above; the pupil must still stop within
    // 0.35 of the eye's half width.
    float reach = rig.bones[CastBone::PupilRIndex]->Position().x - rest.x;
    EXPECT_LT(reach, 0.35f * model.plan.eyeRadii.x) << "a wild gaze is held inside the eye";
    rig.face->gaze = {0, 0};
    Frame();
    // Coming back this closely shows that the offset is worked out from the rest place each time
    // and does not build up over earlier gazes.
    EXPECT_LT(glm::distance(rig.bones[CastBone::PupilRIndex]->Position(), rest), 1e-5f);
}

TEST_F(CharacterRigTest, EyesBlinkEveryFewSecondsAndOpenAgain) {
    CharacterRig rig = PlaceCharacter(*stage, model);
    int blinks = 0;
    bool shut = false;
    for (int frame = 0; frame < 60 * 12; ++frame) {
        Frame();
        float eye = ScaleOf(rig, CastBone::EyeLIndex);
        // Counts the change from open to shut, not the shut frames: scales of 1, 0.3, 0.1, 0.3, 1
        // make one blink.
        if (eye < 0.4f && !shut) ++blinks;
        shut = eye < 0.4f;
    }
    EXPECT_GE(blinks, 2);
    EXPECT_LE(blinks, 6);
    rig.face->blinks = false;
    // The half second gives a blink already under way time to end. The eye is then read once,
    // after the longer wait.
    RunFor(0.5f);
    RunFor(12);
    EXPECT_FLOAT_EQ(ScaleOf(rig, CastBone::EyeLIndex), 1.0f) << "a face told not to blink stays open";
}

TEST_F(CharacterRigTest, FaceCanFollowTheExpressionItsClipsChoose) {
    CharacterRig rig = PlaceCharacter(*stage, model);
    auto clip = std::make_shared<Clip>("Sulk", 1, true);
    // The expression travels as the enum's number in a float curve, here with a single key at time
    // 0.
    clip->Steps("Expression", {{0, float(Expression::Sad)}});
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Sulk", clip);
    auto& animator = rig.root->Add<Animator>();
    animator.SetController(controller);
    rig.face->animator = animator;
    // Nothing calls Show here; a few frames are allowed for the clip's value to reach the face and
    // its bones.
    Frames(3);
    EXPECT_EQ(rig.face->Showing(), Expression::Sad);
    EXPECT_EQ(ScaleOf(rig, CastBone::FaceSadIndex), 1.0f);
    EXPECT_EQ(ScaleOf(rig, CastBone::FaceNeutralIndex), 0.0f);
}

// A face left as it is for a while sets its bones again the frame anything that shapes it changes.
TEST_F(CharacterRigTest, AFaceLeftAloneFollowsTheNextChangeAtOnce) {
    CharacterRig rig = PlaceCharacter(*stage, model);
    auto sulk = std::make_shared<Clip>("Sulk", 1, true);
    sulk->Steps("Expression", {{0, float(Expression::Sad)}});
    auto beam = std::make_shared<Clip>("Beam", 1, true);
    beam->Steps("Expression", {{0, float(Expression::Happy)}});
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Sulk", sulk);
    controller->AddState("Beam", beam);
    auto& animator = rig.root->Add<Animator>();
    animator.SetController(controller);
    rig.face->animator = animator;
    // With blinking off, the eye can shut only through the explicit Blink call below, which still
    // works.
    rig.face->blinks = false;
    // The same still spell of two seconds comes before each of the three changes: a new clip, a
    // gaze and a blink.
    RunFor(2);
    animator.Play("Beam");
    Frames(2);
    EXPECT_EQ(ScaleOf(rig, CastBone::FaceHappyIndex), 1.0f);
    EXPECT_EQ(ScaleOf(rig, CastBone::FaceSadIndex), 0.0f);
    RunFor(2);
    // Read after the expression has settled, so the rise measured below comes from the gaze alone.
    Vec3 rest = rig.bones[CastBone::PupilLIndex]->localPosition;
    rig.face->gaze = {0, 1};
    Frame();
    EXPECT_GT(rig.bones[CastBone::PupilLIndex]->localPosition.y, rest.y + 0.001f);
    RunFor(2);
    rig.face->Blink();
    Frames(4);
    // Four frames in, the lid need only be on its way down, so the limit is loose.
    EXPECT_LT(ScaleOf(rig, CastBone::EyeLIndex), 0.9f);
}

} // namespace
} // namespace hr
