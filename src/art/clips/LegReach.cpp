#include "art/clips/LegReach.h"

#include <algorithm>
#include <cmath>

namespace hr {
namespace {

// A leg never locks quite straight: it reads as stiff, and the knee's direction is lost.
constexpr float LongestReach = 0.999f;

Vec3 Wrapped(Vec3 euler) {
    return {DeltaAngle(0, euler.x), DeltaAngle(0, euler.y), DeltaAngle(0, euler.z)};
}

// The leg's own solution, which takes the thigh and shin to hang straight down from the hip.
LegAngles ReachStraightLeg(const ClipBody& body, Vec3 reach) {
    LegAngles leg;
    const float l1 = body.thigh, l2 = body.shin;
    float distance = glm::length(reach);
    float longest = (l1 + l2) * LongestReach, shortest = std::abs(l1 - l2) + 0.01f;
    if (distance > longest) leg.reached = distance <= l1 + l2 + 1e-4f;
    float d = std::clamp(distance, shortest, longest);
    reach = distance > 1e-6f ? reach * (d / distance) : Vec3(0, -d, 0);

    // The knee folds the shin back (a positive turn about x); the thigh then rolls toward the ankle's
    // side and pitches so the folded leg's chord points at it.
    float cosKnee = std::clamp((l1 * l1 + l2 * l2 - d * d) / (2 * l1 * l2), -1.0f, 1.0f);
    float bend = Pi - std::acos(cosKnee);
    float along = l1 + l2 * std::cos(bend), behind = l2 * std::sin(bend);
    float roll = std::asin(std::clamp(reach.x / along, -1.0f, 1.0f));
    float pitch = std::atan2(reach.z, reach.y) - std::atan2(-behind, -along * std::cos(roll));

    leg.thigh = Wrapped({pitch * RadToDeg, 0, roll * RadToDeg});
    leg.knee = {bend * RadToDeg, 0, 0};
    return leg;
}

} // namespace

LegAngles ReachLeg(const ClipBody& body, Side side, Vec3 hipsPosition, Vec3 hipsEuler, Vec3 ankle, float footPitch) {
    const auto own = [&](Vec3 p) { return side == Side::Left ? p : Mirror(p); };
    const Quat hips = FromEuler(hipsEuler);
    const Vec3 hipJoint = hipsPosition + hips * (own(body.hip) - Vec3(0, body.hipsHeight, 0));
    const Vec3 reach = glm::inverse(hips) * (ankle - hipJoint);
    // The real thigh and shin lean a little off the vertical; a few rounds of aiming off by the miss
    // they cause bring the ankle home.
    const Vec3 thighBone = own(body.knee - body.hip), shinBone = own(body.ankle - body.knee);
    Vec3 aim = reach;
    LegAngles leg;
    bool reached = true;
    for (int round = 0; round < 4; ++round) {
        leg = ReachStraightLeg(body, aim);
        reached = reached && leg.reached;
        Vec3 reached = FromEuler(leg.thigh) * (thighBone + FromEuler(leg.knee) * shinBone);
        aim += reach - reached;
    }
    leg.reached = reached;
    Quat chain = hips * FromEuler(leg.thigh) * FromEuler(leg.knee);
    leg.foot = Wrapped(ToEuler(glm::inverse(chain) * FromEuler({footPitch, 0, 0})));
    return leg;
}

} // namespace hr
