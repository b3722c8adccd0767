/*
 * Rotation, easing, transform and box helpers on top of glm, with angles in degrees at the
 * interface. FromEuler and ToEuler share one turn order and must change together. Nothing is kept
 * between calls; SmoothDamp leaves its velocity with the caller.
 */
#include "engine/math/Math.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace hr {

Quat AngleAxis(float degrees, Vec3 axis) {
    return glm::angleAxis(degrees * DegToRad, glm::normalize(axis));
}

// Read right to left: roll about z first, then pitch about x, then yaw about y.
Quat FromEuler(Vec3 degrees) {
    return glm::angleAxis(degrees.y * DegToRad, Axis::Up) * glm::angleAxis(degrees.x * DegToRad, Axis::Right) *
           glm::angleAxis(degrees.z * DegToRad, Axis::Forward); // the axes are unit already
}

float WrapDegrees(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0) wrapped += 360.0f;
    // A tiny negative angle plus 360 can round to exactly 360, which has to become 0 to keep the
    // result below 360.
    if (wrapped >= 360.0f) wrapped -= 360.0f;
    return wrapped;
}

// The signed short way from a to b, above -180 and up to 180: from 350 to 10 is 20, from 10 to 350
// is -20.
float DeltaAngle(float a, float b) {
    float d = WrapDegrees(b - a);
    return d > 180.0f ? d - 360.0f : d;
}

Vec3 ToEuler(Quat q) {
    // With q = qy * qx * qz, the rotation matrix's third column is the rotated forward axis and its
    // second row carries the pitch.
    Mat3 m = glm::mat3_cast(glm::normalize(q));
    // Rounding can push the value just past 1, where asin gives NaN.
    float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y, z;
    // Near a pitch of 90 degrees either way, yaw and roll turn about the same axis and only their
    // combination is known: (90, 30, 10) comes back as about (90, 20, 0).
    if (std::abs(sinX) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: put all of the remaining turn into y.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    return {WrapDegrees(x * RadToDeg), WrapDegrees(y * RadToDeg), WrapDegrees(z * RadToDeg)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    if (glm::length(forward) < 1e-6f) return Quat(1, 0, 0, 0);
    Vec3 f = glm::normalize(forward);
    Vec3 r = glm::cross(up, f);
    // `up` is parallel to `forward` (or zero), so another axis stands in; if `forward` lies along
    // that one too, Right is perpendicular to it.
    if (glm::length(r) < 1e-6f) r = glm::cross(Axis::Forward, f);
    if (glm::length(r) < 1e-6f) r = Axis::Right;
    r = glm::normalize(r);
    Vec3 u = glm::cross(f, r);
    Mat3 m(r, u, f);
    return glm::normalize(glm::quat_cast(m));
}

float Angle(Quat a, Quat b) {
    // q and -q are the same rotation, so the sign of the dot product is dropped. The cap at 1
    // keeps acos from returning NaN.
    float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
    return 2.0f * std::acos(d) * RadToDeg;
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    float angle = Angle(from, to);
    if (angle <= maxDegrees || angle < 1e-4f) return to;
    return glm::slerp(from, to, maxDegrees / angle);
}

float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

float InverseLerp(float a, float b, float v) {
    // Also works downwards: a = 10, b = 0, v = 2.5 gives -7.5 / -10 = 0.75.
    return a == b ? 0.0f : Clamp01((v - a) / (b - a));
}

float MoveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDelta) {
    Vec3 d = target - current;
    float len = glm::length(d);
    if (len <= maxDelta || len < 1e-7f) return target;
    return current + d / len * maxDelta;
}

// A critically damped spring: pass the same `velocity` back in on every call. `decay` approximates
// exp(-x). From 0 to 10 at rest, with smoothSeconds 1 and dt 0.1, x is 0.2, decay about 0.819, and
// the result about 0.17 with a velocity of about 3.28.
float SmoothDamp(float current, float target, float& velocity, float smoothSeconds, float dt) {
    smoothSeconds = std::max(0.0001f, smoothSeconds);
    float omega = 2.0f / smoothSeconds;
    float x = omega * dt;
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // True when the step went past the target, which is then taken exactly and the velocity
    // dropped to 0.
    if ((target - current > 0.0f) == (result > target)) {
        result = target;
        velocity = dt > 0 ? (result - target) / dt : 0.0f;
    }
    return result;
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothSeconds, float dt) {
    return {SmoothDamp(current.x, target.x, velocity.x, smoothSeconds, dt),
            SmoothDamp(current.y, target.y, velocity.y, smoothSeconds, dt),
            SmoothDamp(current.z, target.z, velocity.z, smoothSeconds, dt)};
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    Mat4 m = glm::mat4_cast(rotation);
    // Scaling the columns applies the scale before the rotation; the position comes last.
    m[0] *= scale.x;
    m[1] *= scale.y;
    m[2] *= scale.z;
    m[3] = Vec4(position, 1.0f);
    return m;
}

bool Bounds::Contains(Vec3 p) const {
    return p.x >= min.x && p.y >= min.y && p.z >= min.z && p.x <= max.x && p.y <= max.y && p.z <= max.z;
}

void Bounds::Encapsulate(Vec3 p) {
    min = glm::min(min, p);
    max = glm::max(max, p);
}

Bounds Bounds::Empty() {
    // Inside out on purpose, so the first point encapsulated becomes both min and max.
    return {Vec3(1e30f), Vec3(-1e30f)};
}

Bounds Bounds::Transformed(const Mat4& m) const {
    // The corners of an empty box would otherwise span a huge real one.
    if (IsEmpty()) return *this;
    Bounds out = Empty();
    for (int i = 0; i < 8; ++i) {
        // The bits of i choose the corner: i = 5 takes max x, min y, max z. All eight are needed
        // because a rotation can make any of them the new extreme.
        Vec3 corner{(i & 1) ? max.x : min.x, (i & 2) ? max.y : min.y, (i & 4) ? max.z : min.z};
        out.Encapsulate(Vec3(m * Vec4(corner, 1.0f)));
    }
    return out;
}

Color Lerp(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

} // namespace hr
