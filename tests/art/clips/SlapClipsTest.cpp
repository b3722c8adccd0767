#include "art/clips/SlapClips.h"

#include <gtest/gtest.h>

#include "ClipPose.h"
#include "art/cast/Cast.h"
#include "art/clips/CastClips.h"

namespace hr {
namespace {

using testing::JointAt;
using namespace CastBone;

// The principal faces the teacher SlapReach away along his +z; her face is at the front of her head.
class SlapClips : public ::testing::Test {
protected:
    BodyPlan principal = PlanBody(Cast::Principal());
    Skeleton principalBones = BuildSkeleton(principal);
    const ClipBody& principalBody = CastClips::For(principal).body;
    BodyPlan teacher = PlanBody(Cast::FemaleTeacher());
    Skeleton teacherBones = BuildSkeleton(teacher);

    // Her face as the principal sees it, in his root's space.
    Vec3 TeacherFace() const {
        const auto slapped = clips::MakeSlapped(CastClips::For(teacher).body);
        const Vec3 head = JointAt(*slapped, teacherBones, 0, HeadIndex);
        constexpr float HeadBaseToCheek = 0.12f, CheekAhead = 0.1f;
        return {-head.x, head.y + HeadBaseToCheek, clips::SlapReach - CheekAhead};
    }
};

TEST_F(SlapClips, TheSlapSwingsAcrossTheFaceOfTheOneStandingAtSlappingDistance) {
    const auto slap = clips::MakeSlap(principalBody);
    const Vec3 face = TeacherFace();
    float nearest = 1e9f, when = 0;
    for (float t = 0; t <= 0.5f; t += 0.01f) {
        const float d = glm::distance(JointAt(*slap, principalBones, t, HandLIndex), face);
        if (d < nearest) nearest = d, when = t;
    }
    EXPECT_LT(nearest, 0.1f) << "the hand passes the face, not the chest";
    EXPECT_GT(when, 0.1f) << "after a wind-up";
    EXPECT_LT(when, 0.25f) << "about a sixth of a second in";
    // It swings across, from his left to his right, at the height of her face.
    const Vec3 before = JointAt(*slap, principalBones, when - 0.05f, HandLIndex);
    const Vec3 after = JointAt(*slap, principalBones, when + 0.05f, HandLIndex);
    EXPECT_LT(before.x, after.x - 0.1f);
    EXPECT_NEAR(before.y, face.y, 0.15f);
}

TEST_F(SlapClips, TheScoldingNeverReachesTheOneBeingScolded) {
    const auto scold = clips::MakeScold(principalBody);
    const Vec3 face = TeacherFace();
    for (float t = 0; t <= scold->Length(); t += 0.05f)
        for (Index hand : {HandLIndex, HandRIndex})
            EXPECT_LT(JointAt(*scold, principalBones, t, hand).z, face.z - 0.1f) << "at " << t << "s";
}

} // namespace
} // namespace hr
