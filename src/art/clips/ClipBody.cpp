#include "art/clips/ClipBody.h"

#include <cmath>

namespace hr {
namespace {

// Children's chairs stand tall for their desks: the Hips at this share of the child's height.
constexpr float ChildSeatedHipsShare = 0.35f;
constexpr float TallestChild = 1.5f;
// An adult's thighs slope down this much to knees over feet flat on the floor.
constexpr float AdultThighSlopeDegrees = 8;

} // namespace

float DefaultSeatHeight(const BodyPlan& plan) {
    float thigh = plan.hip.y - plan.knee.y;
    float aboveHip = plan.pelvis - plan.hip.y;
    if (plan.height < TallestChild) return ChildSeatedHipsShare * plan.height - plan.thighRadius - aboveHip;
    float kneeHeight = plan.knee.y; // the shin upright over a flat foot
    return kneeHeight + thigh * std::sin(AdultThighSlopeDegrees * DegToRad) - plan.thighRadius;
}

ClipBody MeasureForClips(const BodyPlan& plan, float seatHeight) {
    ClipBody body;
    body.hipsHeight = plan.pelvis;
    body.hip = plan.hip;
    body.knee = plan.knee;
    body.ankle = plan.ankle;
    body.thigh = glm::length(plan.knee - plan.hip);
    body.shin = glm::length(plan.ankle - plan.knee);
    body.thighRadius = plan.thighRadius;
    body.seatHeight = seatHeight > 0 ? seatHeight : DefaultSeatHeight(plan);
    // The writer's forearms lie level a little below the seated elbows.
    float seatedShoulder = body.SeatedHipsHeight() + plan.shoulder.y - plan.pelvis;
    body.deskHeight = seatedShoulder - 1.05f * (plan.shoulder.y - plan.elbow.y);
    return body;
}

} // namespace hr
