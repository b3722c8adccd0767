#include "engine/math/Math.h"

#include <gtest/gtest.h>

namespace hr {
namespace {

TEST(Euler, RoundTripsThroughQuaternionsInZeroTo360) {
    const Vec3 cases[] = {{0, 0, 0}, {10, 20, 30}, {350, 90.5f, 5}, {45, 270, 180}, {300, 10, 359}, {0, 180, 0}};
    for (Vec3 e : cases) {
        Vec3 back = ToEuler(FromEuler(e));
        EXPECT_LT(Angle(FromEuler(back), FromEuler(e)), 0.05f) << e.x << "," << e.y << "," << e.z;
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(back[i], 0.0f);
            EXPECT_LT(back[i], 360.0f);
        }
    }
}

TEST(Euler, AppliesZThenXThenY) {
    // Pitching down 90 then turning 90 right points forward along +x... after the pitch, forward is -y,
    // and the yaw leaves -y alone.
    Vec3 f = FromEuler({90, 90, 0}) * Axis::Forward;
    EXPECT_NEAR(f.y, -1.0f, 1e-5f);
    // Yaw 90 alone turns forward to +x (left-handed, y up).
    Vec3 g = FromEuler({0, 90, 0}) * Axis::Forward;
    EXPECT_NEAR(g.x, 1.0f, 1e-5f);
    // Roll leaves forward alone and turns right towards up.
    Vec3 r = FromEuler({0, 0, 90}) * Axis::Right;
    EXPECT_NEAR(r.y, 1.0f, 1e-5f);
}

TEST(Angles, WrapAndDeltaStayInRange) {
    EXPECT_FLOAT_EQ(WrapDegrees(-90), 270);
    EXPECT_FLOAT_EQ(WrapDegrees(720), 0);
    EXPECT_FLOAT_EQ(DeltaAngle(350, 10), 20);
    EXPECT_FLOAT_EQ(DeltaAngle(10, 350), -20);
}

TEST(LookRotation, FacesTheGivenDirection) {
    Vec3 dir = glm::normalize(Vec3(1, 0.5f, -2));
    Vec3 f = LookRotation(dir) * Axis::Forward;
    EXPECT_NEAR(glm::distance(f, dir), 0.0f, 1e-5f);
}

} // namespace
} // namespace hr
