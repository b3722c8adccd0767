/*
 * Measures the cast's animation clips on figures of several sizes, then drives the same clips
 * through a live animator. The first half needs no world: it samples a clip at a time, turns the
 * pose into model matrices and compares joint positions with the ClipBody the set was made for.
 * The second half places one child in a world, sets bools, triggers and floats on its Animator,
 * lets time run, and reads back the state's name and the face shown. Clips, states and parameters
 * are looked up by name throughout, so renaming one has to be matched here.
 */
#include "art/clips/CastClips.h"

#include <gtest/gtest.h>

#include "ClipPose.h"
#include "art/cast/Cast.h"
#include "art/clips/LegReach.h"
#include "engine/WorldFixture.h"
#include "engine/animation/AnimationModule.h"
#include "engine/animation/Animator.h"

namespace hr {
namespace {

using testing::JointAt;
using namespace CastBone;

struct Body {
    // Becomes the suffix of the test's name, so each must be unique and hold only letters, digits
    // or underscores.
    const char* who;
    Figure figure;
};

// Legs, thighs and seats are measured per figure, so a clip with lengths fixed for one body fails
// on another.
const Body Bodies[] = {{"child", Cast::Kid(3)}, {"adult", Cast::FemaleTeacher()}, {"principal", Cast::Principal()}};

class EveryBody : public ::testing::TestWithParam<Body> {
protected:
    // The order of these members matters: skeleton and set are made from plan, and body refers
    // into set.
    BodyPlan plan = PlanBody(GetParam().figure);
    Skeleton skeleton = BuildSkeleton(plan);
    const CastClipSet& set = CastClips::For(plan);
    const ClipBody& body = set.body;
};

INSTANTIATE_TEST_SUITE_P(Cast, EveryBody, ::testing::ValuesIn(Bodies),
                         [](const auto& info) { return std::string(info.param.who); });

// Runs the solver's angles forward again: they are put on a rest pose, the matrices are multiplied
// out, and the foot has to come out where it was asked to be.
TEST_P(EveryBody, TheLegReachPutsTheAnkleWhereAsked) {
    struct Case {
        Vec3 hips;  // Hips offset from standing, metres
        Vec3 turn;  // Hips Euler
        Vec3 ankle; // ankle offset from standing, metres
    };
    // Every case lowers the hips, by 2 to 15 cm, which gives the knees slack to bend. The second,
    // for example, drops them 5 cm and asks for the ankle 12 cm ahead of standing.
    const Case cases[] = {
        {{0, -0.02f, 0}, {0, 0, 0}, {0, 0, 0}},          {{0, -0.05f, 0}, {0, 0, 0}, {0, 0, 0.12f}},
        {{0, -0.05f, 0}, {0, 0, 0}, {0, 0.1f, -0.1f}},   {{0.03f, -0.03f, 0}, {0, 0, 3}, {0, 0, 0}},
        {{0, -0.04f, 0}, {12, 8, 0}, {0, 0.02f, 0.05f}}, {{0, -0.15f, -0.05f}, {-6, 0, 0}, {0.02f, 0, 0.1f}},
    };
    for (const Case& c : cases)
        for (Side side : {Side::Left, Side::Right}) {
            // ClipBody holds the left ankle only, so the right one is its mirror image. The case's
            // own offset is not mirrored: 2 cm along x moves both feet the same way, outwards for
            // one and inwards for the other.
            Vec3 standing = side == Side::Left ? body.ankle : Mirror(body.ankle);
            Vec3 hips = Vec3(0, body.hipsHeight, 0) + c.hips;
            // The 15 is the pitch wanted of the foot in the root's space, in degrees. It has to
            // hold whatever the hips and knee do, so the foot's angle must cancel theirs.
            LegAngles leg = ReachLeg(body, side, hips, c.turn, standing + c.ankle, 15);
            // An ASSERT, because angles for a spot out of reach would make the distances below
            // meaningless.
            ASSERT_TRUE(leg.reached);
            Pose pose = RestPose(skeleton);
            bool left = side == Side::Left;
            // The position is replaced, not added to, so it carries the full standing height as
            // well as the case's offset.
            pose[HipsIndex].position = hips;
            pose[HipsIndex].rotation = FromEuler(c.turn);
            pose[left ? UpperLegLIndex : UpperLegRIndex].rotation = FromEuler(leg.thigh);
            pose[left ? LowerLegLIndex : LowerLegRIndex].rotation = FromEuler(leg.knee);
            pose[left ? FootLIndex : FootRIndex].rotation = FromEuler(leg.foot);
            std::vector<Mat4> m = ModelMatrices(skeleton, pose);
            Mat4 foot = m[left ? FootLIndex : FootRIndex];
            EXPECT_LT(glm::distance(Vec3(foot[3]), standing + c.ankle), 0.006f);
            // The sole keeps its pitch and stays level across.
            EXPECT_LT(Angle(glm::quat_cast(Mat3(foot)), FromEuler({15, 0, 0})), 1.0f);
            EXPECT_GT(leg.knee.x, -0.01f) << "a knee bends only forward";
        }
}

// The stance foot of a gait, played in place, must slide back at exactly the speed the figure is
// meant to travel, on the floor; otherwise it skates.
TEST_P(EveryBody, GaitsHoldTheGroundUnderTheStanceFoot) {
    // Pairs each gait clip with the Gait that states its cycle and speed; the two have to agree,
    // because a mover relies on the numbers while the eye sees the clip.
    for (auto [clip, gait] :
         {std::pair{set.Get("Walk"), set.walk}, {set.Get("Run"), set.run}, {set.Get("SadWalk"), set.sadWalk}}) {
        SCOPED_TRACE(clip->Name());
        EXPECT_NEAR(clip->Length(), gait.cycleSeconds, 1e-4f);
        // The left foot strikes at the start of the cycle and is down for a good share of it.
        const float from = 0.03f * gait.cycleSeconds, to = 0.28f * gait.cycleSeconds;
        // The ankle is compared with where it was at the start of the window, not with a fixed
        // spot, so the stride may begin anywhere along z.
        Vec3 start = JointAt(*clip, skeleton, from, FootLIndex);
        for (float t = from; t <= to; t += 0.02f * gait.cycleSeconds) {
            Vec3 ankle = JointAt(*clip, skeleton, t, FootLIndex);
            EXPECT_NEAR(ankle.y, body.ankle.y, 0.006f) << "at " << t;
            // The figure faces +z and does not travel, so its planted foot must move towards -z.
            // At 1.2 m/s, a tenth of a second after the first sample the ankle should be 0.12 m
            // further back.
            EXPECT_NEAR(ankle.z, start.z - gait.Speed() * (t - from), 0.008f) << "at " << t;
        }
    }
    EXPECT_GT(set.run.Speed(), set.walk.Speed() * 1.5f);
    EXPECT_LT(set.sadWalk.Speed(), set.walk.Speed());
}

TEST_P(EveryBody, FeetNeverSinkBelowTheFloorAndPlantedOnesStayPut) {
    for (const auto& clip : set.clips) {
        SCOPED_TRACE(clip->Name());
        // The ankle's standing height stands for the sole on the floor, so a foot may rise freely
        // but drop no more than 6 mm below it. Thirty samples a second catch dips between keys.
        for (float t = 0; t <= clip->Length(); t += 1.0f / 30)
            for (Index foot : {FootLIndex, FootRIndex})
                EXPECT_GT(JointAt(*clip, skeleton, t, foot).y, body.ankle.y - 0.006f) << "at " << t;
    }
    // Standing still, the weight shifts but the feet do not move.
    const Clip& idle = *set.Get("Idle");
    for (Index foot : {FootLIndex, FootRIndex}) {
        Vec3 first = JointAt(idle, skeleton, 0, foot);
        for (float t = 0; t <= idle.Length(); t += 0.1f)
            EXPECT_LT(glm::distance(JointAt(idle, skeleton, t, foot), first), 0.004f) << "at " << t;
    }
}

TEST_P(EveryBody, SittersRestOnTheSeat) {
    int seated = 0;
    for (const auto& shared : set.clips) {
        const std::string& name = shared->Name();
        // Seated clips are recognised by name alone, so a new one must end in "Seated" to be
        // measured here.
        bool sits = name == "Sit" || name == "Write" || name.ends_with("Seated");
        if (!sits) continue;
        ++seated;
        SCOPED_TRACE(name);
        const Clip& clip = *shared;
        for (float t = 0; t <= clip.Length(); t += 0.1f) {
            // The joint runs through the middle of the thigh, so its radius is taken off to get
            // the underside that touches the seat. A joint at 0.50 m with a radius of 0.08 m rests
            // at 0.42 m.
            float underThigh = JointAt(clip, skeleton, t, UpperLegLIndex).y - body.thighRadius;
            EXPECT_NEAR(underThigh, body.seatHeight, 0.015f) << "at " << t;
            // Seated feet are on the floor, or hang clear of it.
            EXPECT_GT(JointAt(clip, skeleton, t, FootRIndex).y, body.ankle.y - 0.006f);
        }
    }
    // Guards the name filter: a renamed clip would otherwise drop out of the loop unnoticed.
    // Adding a seated clip means raising the count.
    EXPECT_EQ(seated, 11);
    // Sitting down ends where sitting holds, and standing up ends standing.
    EXPECT_LT(glm::distance(JointAt(*set.Get("SitDown"), skeleton, 99, HipsIndex),
                            JointAt(*set.Get("Sit"), skeleton, 0, HipsIndex)),
              0.005f);
    // 99 seconds is far beyond the clip's end, so this relies on sampling to hold the last pose,
    // as does the check above.
    EXPECT_NEAR(JointAt(*set.Get("StandUp"), skeleton, 99, FootLIndex).z, body.ankle.z, 0.005f);
}

TEST(CastClips, AdultsSitOnATallerSeatAndTheirFeetReachTheFloor) {
    // No seat height is given here, so the set picks one to suit the body.
    BodyPlan adult = PlanBody(Cast::MaleTeacher());
    const CastClipSet& set = CastClips::For(adult);
    EXPECT_GT(set.body.seatHeight, 0.4f);
    Vec3 foot = JointAt(*set.Get("Sit"), BuildSkeleton(adult), 1, FootLIndex);
    EXPECT_NEAR(foot.y, set.body.ankle.y, 0.006f);
    // A chosen seat is honoured, and makes a set of its own.
    const CastClipSet& tall = CastClips::For(adult, 0.5f);
    // Addresses are compared because the point is sharing, not equal contents. It also means the
    // store of sets must leave earlier ones in place when it grows, since set is still used below.
    EXPECT_NE(&tall, &set);
    EXPECT_FLOAT_EQ(tall.body.seatHeight, 0.5f);
    EXPECT_EQ(&CastClips::For(PlanBody(Cast::MaleTeacher())), &set) << "figures of one size share a set";
    // These two figures differ only in the second argument, which must not affect the size that
    // selects a set.
    EXPECT_EQ(&CastClips::For(PlanBody(Cast::Kid(1, 0))), &CastClips::For(PlanBody(Cast::Kid(1, 2))));
}

// The face a clip wears, as the face rig reads it.
float ExpressionAt(const Clip& clip, float time) {
    // Takes the first track that matches both path and channel, and the expression's number sits
    // in x.
    for (const Clip::Track& t : clip.Tracks())
        if (t.path == FaceRig::ExpressionValue && t.channel == Channel::Value) return clip.Sample(t, time).x;
    // Expressions are keyed as their enum number, so a negative result can only mean that the clip
    // has no face track.
    return -1;
}

TEST(CastClips, ReactionsWearTheirFaces) {
    const CastClipSet& set = CastClips::For(PlanBody(Cast::Kid(0)));
    const std::pair<const char*, Expression> faces[] = {
        {"Idle", Expression::Neutral},  {"Cheer", Expression::Happy},
        {"Jump", Expression::Happy},    {"Cry", Expression::Sad},
        {"Rage", Expression::Angry},    {"Shock", Expression::Shocked},
        {"Victory", Expression::Happy}, {"Disappointment", Expression::Sad},
        {"SadWalk", Expression::Sad},   {"RaiseHandHold", Expression::Happy}};
    for (auto [name, face] : faces) {
        const Clip& clip = *set.Get(name);
        // Sampled at 80% of the clip, 1.6 s into one of 2 s, so a reaction must still wear its
        // face near the end.
        EXPECT_EQ(ExpressionAt(clip, clip.Length() * 0.8f), float(int(face))) << name;
    }
    // Each clip must key a face from its very start, even a neutral one; otherwise the face of the
    // clip before could linger.
    for (const auto& clip : set.clips) EXPECT_GE(ExpressionAt(*clip, 0), 0) << clip->Name() << " keys no face";
}

class CastController : public testing::WorldTest {
protected:
    // Must come from the same figure as the rig below, since the clips are fitted to this plan's
    // measurements.
    BodyPlan plan = PlanBody(Cast::Kid(1));
    CharacterRig rig;
    // Set in SetUp, because the rig has to exist first. The test only points at it.
    Animator* animator = nullptr;

    void SetUp() override {
        world.AddModule<AnimationModule>(world);
        rig = PlaceCharacter(world.CreateObject("Class"), BuildFigure(Cast::Kid(1)));
        animator = &CastClips::Animate(rig, plan);
        // Runs one frame so that each test starts with an animator that has already been updated.
        Frame();
    }
    std::string State() const { return std::string(animator->CurrentState().name); }
    void Settle(float seconds) { RunFor(seconds); }
};

TEST_F(CastController, BoolsMoveTheFigureBetweenStandingWalkingAndRunning) {
    EXPECT_EQ(State(), "Idle");
    // The flags are left on as the loop goes, so this tests precedence too: SadWalk has to win
    // over Walk, and Run over both.
    const std::pair<const char*, const char*> steps[] = {{"Walk", "Walk"}, {"SadWalk", "SadWalk"}, {"Run", "Run"}};
    for (auto [flag, state] : steps) {
        animator->SetBool(flag, true);
        Settle(0.4f);
        EXPECT_EQ(State(), state) << flag;
    }
    // All three go off before any time runs, so the figure must go straight back to Idle.
    for (const char* flag : {"Run", "SadWalk", "Walk"}) animator->SetBool(flag, false);
    Settle(0.4f);
    EXPECT_EQ(State(), "Idle");
}

TEST_F(CastController, TheSpeedParameterIsTheGroundSpeed) {
    const Gait walk = CastClips::For(plan).walk;
    animator->SetBool("Walk", true);
    // Speed is in metres per second, not a multiplier, so the state divides it by the gait's own
    // speed.
    animator->SetFloat("Speed", walk.Speed() * 2);
    Settle(0.5f);
    ASSERT_EQ(State(), "Walk");
    float before = animator->CurrentState().normalizedTime;
    // At double rate a quarter of the cycle's time plays half the cycle. For a 1 s cycle, 0.25 s
    // advances normalizedTime by 0.5. The settling before it keeps the blend into Walk out of the
    // measurement.
    Settle(walk.cycleSeconds * 0.25f);
    EXPECT_NEAR(animator->CurrentState().normalizedTime - before, 0.5f, 0.03f) << "twice the speed, twice the rate";
}

TEST_F(CastController, ASitterWritesRaisesAHandAndStandsUpAgain) {
    animator->SetBool("Sit", true);
    // The short wait lands inside the SitDown clip and the longer one runs past its end, so both
    // the passage and the hold are seen. The same pattern is used for raising the hand and
    // standing up.
    Settle(0.2f);
    EXPECT_EQ(State(), "SitDown");
    Settle(1.5f);
    EXPECT_EQ(State(), "Sit");
    animator->SetBool("Write", true);
    Settle(0.5f);
    EXPECT_EQ(State(), "Write");
    animator->SetBool("HandUp", true);
    Settle(0.3f);
    EXPECT_EQ(State(), "RaiseHandSeated");
    Settle(0.8f);
    EXPECT_EQ(State(), "RaiseHandHoldSeated");
    EXPECT_EQ(rig.face->Showing(), Expression::Happy) << "the eager hand smiles";
    animator->SetBool("HandUp", false);
    // Write is cleared along with HandUp; left on, it would call the sitter back to writing
    // instead of Sit.
    animator->SetBool("Write", false);
    Settle(0.5f);
    EXPECT_EQ(State(), "Sit");
    animator->SetBool("Sit", false);
    Settle(0.2f);
    EXPECT_EQ(State(), "StandUp");
    Settle(1.5f);
    EXPECT_EQ(State(), "Idle");
}

TEST_F(CastController, ReactionsPlayOnceWithTheirFaceAndReturn) {
    // These are trigger names, which need not match the clip: "Disappointed" here, but
    // "Disappointment" in the set.
    const std::pair<const char*, Expression> reactions[] = {{"Cheer", Expression::Happy},
                                                            {"Rage", Expression::Angry},
                                                            {"Shock", Expression::Shocked},
                                                            {"Disappointed", Expression::Sad}};
    for (auto [trigger, face] : reactions) {
        animator->SetTrigger(trigger);
        Settle(0.8f);
        EXPECT_EQ(rig.face->Showing(), face) << trigger;
        // Long enough for the longest of these reactions to finish and blend out. No flag is
        // cleared, so the return to Idle has to come from the clip ending.
        Settle(3.0f);
        EXPECT_EQ(State(), "Idle") << trigger;
        EXPECT_EQ(rig.face->Showing(), Expression::Neutral) << trigger;
    }
    // A seated child reacts on its chair and stays there.
    animator->SetBool("Sit", true);
    Settle(2.0f);
    for (const char* trigger : {"Cheer", "Jump", "Shock"}) {
        animator->SetTrigger(trigger);
        Settle(0.3f);
        // Only the suffix is checked, so each trigger is free to choose its seated clip, but a
        // standing one would lift the child off the chair.
        EXPECT_TRUE(State().ends_with("Seated")) << trigger << " played " << State();
        Settle(3.0f);
        EXPECT_EQ(State(), "Sit") << trigger;
    }
    // Unlike the triggers above, Cry is a bool: it holds its state until cleared.
    animator->SetBool("Cry", true);
    Settle(0.5f);
    EXPECT_EQ(State(), "CrySeated");
    EXPECT_EQ(rig.face->Showing(), Expression::Sad);
    animator->SetBool("Cry", false);
    Settle(0.5f);
    EXPECT_EQ(State(), "Sit");
}

} // namespace
} // namespace hr
