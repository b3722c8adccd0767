#include "art/clips/SportsClips.h"

#include <gtest/gtest.h>

#include "ClipPose.h"
#include "art/cast/Cast.h"
#include "art/clips/CastClips.h"
#include "art/props/SportsProps.h"

namespace hr {
namespace {

using testing::JointAt;
using namespace CastBone;

// The ankle sits this far behind and above the instep that strikes the ball.
constexpr float AnkleToInstep = 0.06f;

// The ball leaves on the swipe and the kick plays from there, so a foot that swings short of the spot
// reads as a teacher kicking the air beside a ball that flew off by itself.
TEST(KickClip, TheRightFootSwingsIntoTheBallAtContactWhileTheLeftPlantsBesideIt) {
    const Vec3 ball = clips::KickBall + Vec3(0, props::FootballRadius, 0);
    for (const Figure& figure : {Cast::FemaleTeacher(), Cast::MaleTeacher()}) {
        SCOPED_TRACE(figure.name);
        const BodyPlan plan = PlanBody(figure);
        const Skeleton skeleton = BuildSkeleton(plan);
        const auto kick = clips::MakeKick(CastClips::For(plan).body);
        const float strike = props::FootballRadius + AnkleToInstep;
        EXPECT_LT(glm::distance(JointAt(*kick, skeleton, clips::KickContactSeconds, FootRIndex), ball), strike);
        EXPECT_GT(glm::distance(JointAt(*kick, skeleton, 0, FootRIndex), ball), 2 * strike) << "no wind-up";
        for (float t = 0; t <= kick->Length(); t += 0.02f) {
            const Vec3 planted = JointAt(*kick, skeleton, t, FootLIndex);
            EXPECT_GT(glm::distance(Vec2(planted.x, planted.z), Vec2(ball.x, ball.z)), strike)
                << "the left foot stands in the ball at " << t << "s";
        }
    }
}

} // namespace
} // namespace hr
