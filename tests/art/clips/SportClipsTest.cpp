#include "art/clips/SportClips.h"

#include <gtest/gtest.h>

#include "ClipPose.h"
#include "art/cast/Cast.h"
#include "engine/animation/AnimatorController.h"

namespace hr {
namespace {

using namespace CastBone;

// The middle of a fist in the figure root's space, the frame the bicycle is built in.
Vec3 FistAt(const Clip& clip, const Skeleton& skeleton, const BodyPlan& plan, float time, Index hand) {
    const Mat4 m = ModelMatrices(skeleton, testing::PoseAt(clip, skeleton, time))[hand];
    return Vec3(m * Vec4(HandGrip(plan, hand == HandLIndex ? -1.0f : 1.0f), 1));
}

// Hands that hang short of the bar sink into a seated rider's lap, through her skirt.
TEST(RidingClips, BothFistsHoldTheHandlebarWhilePedallingAndCoasting) {
    for (const Figure& figure : {Cast::FemaleTeacher(), Cast::MaleTeacher()}) {
        const BodyPlan plan = PlanBody(figure);
        const Skeleton skeleton = BuildSkeleton(plan);
        const RideFit fit = SportClips::Fit(plan);
        const auto riding = SportClips::Riding(plan);
        for (const AnimatorState& state : riding->States())
            for (float t = 0; t <= state.ClipLength(); t += state.ClipLength() / 4)
                for (auto [hand, side] : {std::pair{HandLIndex, -1.0f}, std::pair{HandRIndex, 1.0f}}) {
                    const Vec3 fist = FistAt(*state.clip, skeleton, plan, t, hand);
                    EXPECT_LT(glm::distance(fist, SportClips::BarGrip(fit, side)), 0.04f)
                        << figure.name << " " << state.name << " at " << t << "s, side " << side;
                }
    }
}

} // namespace
} // namespace hr
