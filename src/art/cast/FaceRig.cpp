/*
 * Turns an expression, a blink clock and a gaze into local scales and pupil positions for the face
 * bones. Each frame takes the animator's expression if there is one, advances the blink, and calls
 * Apply only when the inputs differ from those last applied. Show and OnEnabled apply at once,
 * while Blink only starts the clock that later frames run down.
 */
#include "art/cast/FaceRig.h"

#include <array>
#include <cmath>

#include "art/cast/CastBones.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Transform.h"
#include "engine/timing/Time.h"

namespace hr {

void FaceRig::Show(Expression expression) {
    expression_ = expression;
    Apply();
}

void FaceRig::Blink() {
    blinkClock_ = 0;
}

float FaceRig::EyeOpenness() const {
    if (blinkClock_ < 0 || blinkSeconds <= 0) return 1;
    float t = Clamp01(blinkClock_ / blinkSeconds);
    // Falls from 1 to 0 and climbs back: 0.04 s into a 0.16 s blink, t is 0.25 and the eyes are
    // half open.
    return std::abs(1 - 2 * t);
}

void FaceRig::OnEnabled() {
    untilBlink_ = Random::Range(minSecondsBetweenBlinks, maxSecondsBetweenBlinks);
    blinkClock_ = -1;
    Apply();
}

void FaceRig::OnFrame() {
    if (Animator* a = animator.Get()) {
        int value = static_cast<int>(std::lround(a->Value(ExpressionValue)));
        // A value outside the enum leaves the last expression showing.
        if (value >= 0 && value < ExpressionCount) expression_ = static_cast<Expression>(value);
    }
    float dt = Time::DeltaTime();
    if (blinkClock_ >= 0) {
        blinkClock_ += dt;
        if (blinkClock_ >= blinkSeconds) blinkClock_ = -1;
    } else if (blinks) {
        untilBlink_ -= dt;
        if (untilBlink_ <= 0) {
            Blink();
            untilBlink_ = Random::Range(minSecondsBetweenBlinks, maxSecondsBetweenBlinks);
        }
    }
    // Once the pupils' rest is known, the bones only change when what sets them does.
    if (appliedKnown_ && pupilRestKnown_ && Inputs() == applied_) return;
    Apply();
}

FaceRig::Applied FaceRig::Inputs() const {
    return {expression_, EyeOpenness(), gaze, gazeReach, eyeFacing, headRadius};
}

void FaceRig::Apply() {
    applied_ = Inputs();
    appliedKnown_ = true;
    // The rest must be read before the first offset is written, or the gaze would be added to
    // itself. Until both pupils resolve, OnFrame keeps coming back here.
    if (!pupilRestKnown_ && pupils[0] && pupils[1]) {
        pupilRest_ = {pupils[0]->localPosition, pupils[1]->localPosition};
        pupilRestKnown_ = true;
    }
    if (pupilRestKnown_) {
        Vec2 g = glm::clamp(gaze, Vec2(-1), Vec2(1)) * gazeReach;
        for (std::size_t i = 0; i < 2; ++i) {
            Transform* p = pupils[i].Get();
            if (!p) continue;
            Vec3 n = eyeFacing[i];
            // Keeps the slide at right angles to n: with n (0.6, 0, 0.8) and g (0.01, 0), along is
            // -0.0075. The 0.2 limit avoids dividing by a tiny or negative n.z.
            float along = n.z > 0.2f ? -(n.x * g.x + n.y * g.y) / n.z : 0;
            float bulge = glm::dot(g, g) / (2 * headRadius);
            p->localPosition = pupilRest_[i] + Vec3(g, along + bulge);
        }
    }
    // The pose lists the expression bones in the order of their expressions, then the eyes and the pupils.
    const FacePoseScales pose = FacePose(expression_, EyeOpenness());
    const std::array<Transform*, 4> rest = {eyes[0].Get(), eyes[1].Get(), pupils[0].Get(), pupils[1].Get()};
    for (std::size_t i = 0; i < pose.size(); ++i) {
        Transform* bone = i < std::size_t(ExpressionCount) ? expressionBones[i].Get() : rest[i - ExpressionCount];
        if (bone) bone->localScale = pose[i].scale;
    }
}

} // namespace hr
