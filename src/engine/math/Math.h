#pragma once

// Vectors and rotations for the whole game. Space is left-handed: x right, y up, z forward, one unit
// a metre. Euler angles are degrees applied z, then x, then y, and read back in 0..360.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace hr {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;

inline constexpr float Pi = 3.14159265358979323846f;
inline constexpr float DegToRad = Pi / 180.0f;
inline constexpr float RadToDeg = 180.0f / Pi;

namespace Axis {
inline constexpr Vec3 Right{1, 0, 0};
inline constexpr Vec3 Up{0, 1, 0};
inline constexpr Vec3 Forward{0, 0, 1};
} // namespace Axis

// q = qy * qx * qz, each a rotation in degrees about its axis.
Quat FromEuler(Vec3 degrees);
// The inverse of FromEuler, with each angle in 0..360.
Vec3 ToEuler(Quat q);
Quat AngleAxis(float degrees, Vec3 axis);
// A rotation whose forward (+z) looks along `forward`, keeping `up` as near vertical as it can.
Quat LookRotation(Vec3 forward, Vec3 up = Axis::Up);
// The rotation that turns `from` towards `to` by at most `maxDegrees`.
Quat RotateTowards(Quat from, Quat to, float maxDegrees);
float Angle(Quat a, Quat b);

// Wraps any angle into 0..360.
float WrapDegrees(float degrees);
// The signed difference b - a in -180..180.
float DeltaAngle(float a, float b);

template <typename T>
T Lerp(T a, T b, float t) {
    return a + (b - a) * t;
}
float Clamp01(float v);
float InverseLerp(float a, float b, float v);
float MoveTowards(float current, float target, float maxDelta);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDelta);
// A critically damped spring towards `target`; `velocity` carries the state between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothSeconds, float dt);
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothSeconds, float dt);

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

// An axis-aligned box in world or local space.
struct Bounds {
    Vec3 min{0};
    Vec3 max{0};

    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    Vec3 Extents() const { return (max - min) * 0.5f; }
    bool Contains(Vec3 p) const;
    void Encapsulate(Vec3 p);
    Bounds Transformed(const Mat4& m) const;
    static Bounds Empty();
    bool IsEmpty() const { return min.x > max.x; }
};

// An sRGB colour with alpha, each in 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1) : r(r), g(g), b(b), a(a) {}
    // From 0xRRGGBB.
    static constexpr Color Hex(unsigned rgb, float alpha = 1) {
        return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
    }
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Color Scaled(float k) const { return {r * k, g * k, b * k, a}; }
    Vec4 ToVec4() const { return {r, g, b, a}; }
    Vec3 ToVec3() const { return {r, g, b}; }
    bool operator==(const Color&) const = default;
};
Color Lerp(Color a, Color b, float t);

} // namespace hr
