#pragma once

// What a frame is seen through and lit by: the camera's pose and lens, the sky and the sun, and how the
// 1080 x 1920 reference screen sits in a window of any shape. All of it is plain math, usable without
// a drawing context.

#include "engine/math/Math.h"

namespace hr {

inline constexpr float ReferenceWidth = 1080;
inline constexpr float ReferenceHeight = 1920;

// A half-line in world space.
struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1}; // unit length
    Vec3 At(float distance) const { return origin + direction * distance; }
};

// The gradient sky with drifting clouds.
struct SkyStyle {
    Color zenith = Color::Hex(0x7CC8FF);
    Color horizon = Color::Hex(0xDFF3FF);
    Color cloudLight = Color::Hex(0xFFFFFF);
    Color cloudShade = Color::Hex(0xC9DDF2);
    float cloudCover = 0.5f; // 0 clear, 1 overcast
    float cloudScale = 1.0f; // larger: smaller clouds
};

// The sunny light every lit surface shares.
struct Lighting {
    Vec3 towardsSun = glm::normalize(Vec3(-0.5f, 0.85f, -0.45f));
    Color sun = Color::Hex(0xFFEBC8);
    float sunIntensity = 0.62f;
    Color skyFill = Color::Hex(0xA8D8FF);
    float skyIntensity = 0.62f;
    Color bounce = Color::Hex(0xFFD9B0);
    float bounceIntensity = 0.42f;
    Color rim = Color::Hex(0xFFF7E6);
    float wrap = 0.5f;                   // how far light wraps past the terminator (0 hard, 1 very soft)
    float characterRim = 0.5f;           // rim given to skinned characters
    Color shadow = Color::Hex(0x2B2D5C); // the tint of blob shadows
};

// A camera's pose and lens.
struct ViewPose {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    float fieldOfView = 50; // vertical, degrees
    float nearClip = 0.1f;
    float farClip = 300;
};

// The matrices of a pose seen at an aspect, with the reference screen's conversions.
struct CameraView {
    ViewPose pose;
    float aspect = ReferenceWidth / ReferenceHeight;
    Mat4 view{1.0f};
    Mat4 projection{1.0f};
    Mat4 viewProjection{1.0f};

    static CameraView From(const ViewPose& pose, float aspect = ReferenceWidth / ReferenceHeight);
    Vec3 Forward() const { return pose.rotation * Axis::Forward; }

    // Reference-screen pixels (origin bottom left) in x and y, and the distance in front of the camera
    // in z (negative behind it).
    Vec3 WorldToScreen(Vec3 world) const;
    // The ray from the camera through a reference-screen pixel.
    Ray ScreenToRay(Vec2 screen) const;
    // The world point at `distance` in front of the camera under a reference-screen pixel.
    Vec3 ScreenToWorld(Vec2 screen, float distance) const;

    // Whether any part of a world box is inside the view.
    bool Sees(const Bounds& world) const;
};

// Where the 9:16 picture sits in a surface of another shape: as large as fits, centred, with bars on the
// long sides. The same mapping serves drawing (in drawable pixels, origin bottom left) and touches (in
// window coordinates, origin top left).
struct ScreenFit {
    int x = 0, y = 0, width = 0, height = 0; // the picture's rectangle, origin bottom left
    int surfaceWidth = 0, surfaceHeight = 0;

    static ScreenFit For(int surfaceWidth, int surfaceHeight);
    // A window point (origin top left) to reference pixels (origin bottom left). Points on the bars map
    // outside 0..1080 x 0..1920.
    Vec2 WindowToReference(Vec2 windowPoint) const;
    Vec2 ReferenceToWindow(Vec2 reference) const;
};

} // namespace hr
