#include "scenes/activities/cheating/CheatingStage.h"

#include <cmath>

#include <gtest/gtest.h>

#include "scenes/school/FloorPlan.h"

namespace hr {
namespace {

// The teacher's view turns far enough to put the cross-hair on a student in any seat, and no further
// than the room.
TEST(CheatingAimTest, EverySeatCanBeAimedAt) {
    const Quat rig = LookRotation(CheatingAim::LooksAt - CheatingAim::Eye);
    float widest = 0;
    for (const school::Spot& seat : FloorPlan::Get().school.inner.seats)
        for (float height : {0.45f, 0.85f}) { // a seated child's lap and head
            const Vec3 local = glm::inverse(rig) * (seat.position + Vec3(0, height, 0) - CheatingAim::Eye);
            const float yaw = std::atan2(local.x, local.z) * 57.29578f;
            const float pitch = std::atan2(-local.y, std::hypot(local.x, local.z)) * 57.29578f;
            EXPECT_GE(yaw, CheatingAim::MinYaw);
            EXPECT_LE(yaw, CheatingAim::MaxYaw);
            EXPECT_GE(pitch, CheatingAim::MinPitch);
            EXPECT_LE(pitch, CheatingAim::MaxPitch);
            widest = std::max(widest, std::abs(yaw));
        }
    EXPECT_LT(CheatingAim::MaxYaw - widest, 20) << "the view turns well past the class";
}

} // namespace
} // namespace hr
