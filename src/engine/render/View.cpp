/*
 * Does the camera and screen arithmetic between world space, the reference screen and a real
 * surface. CameraView::From derives the matrices from a pose; WorldToScreen and Sees read those
 * matrices, while ScreenToRay works from the pose and aspect directly. Editing the pose of a
 * finished view therefore leaves the two sides disagreeing, so build a new view instead. ScreenFit
 * is separate: For computes the picture's rectangle, and its two conversions map points through
 * it.
 */
#include "engine/render/View.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace hr {

CameraView CameraView::From(const ViewPose& pose, float aspect) {
    CameraView v;
    v.pose = pose;
    // A zero or negative aspect falls back to 1080 / 1920 = 0.5625.
    v.aspect = aspect > 0 ? aspect : ReferenceWidth / ReferenceHeight;
    Mat4 world = Compose(pose.position, glm::normalize(pose.rotation), Vec3(1));
    v.view = glm::inverse(world);
    // GL's clip depth runs -1..1 whatever GLM was configured for.
    v.projection = glm::perspectiveLH_NO(pose.fieldOfView * DegToRad, v.aspect, pose.nearClip, pose.farClip);
    v.viewProjection = v.projection * v.view;
    return v;
}

Vec3 CameraView::WorldToScreen(Vec3 world) const {
    Vec4 clip = viewProjection * Vec4(world, 1.0f);
    // Measured along the view direction, not in a straight line to the point. Behind the camera
    // clip.w is negative and x and y come out mirrored, so check the sign of z first.
    float depth = glm::dot(world - pose.position, Forward());
    if (std::abs(clip.w) < 1e-6f) return {0, 0, depth};
    Vec2 ndc = Vec2(clip) / clip.w;
    return {(ndc.x * 0.5f + 0.5f) * ReferenceWidth, (ndc.y * 0.5f + 0.5f) * ReferenceHeight, depth};
}

Ray CameraView::ScreenToRay(Vec2 screen) const {
    Vec2 ndc{screen.x / ReferenceWidth * 2.0f - 1.0f, screen.y / ReferenceHeight * 2.0f - 1.0f};
    float tanHalf = std::tan(pose.fieldOfView * DegToRad * 0.5f);
    // A point on the plane one unit ahead. At 50 degrees and aspect 0.5625, the middle of the
    // right edge gives x = 0.466 * 0.5625 = 0.262, y = 0.
    Vec3 local{ndc.x * tanHalf * aspect, ndc.y * tanHalf, 1.0f};
    return {pose.position, glm::normalize(pose.rotation * local)};
}

Vec3 CameraView::ScreenToWorld(Vec2 screen, float distance) const {
    Ray ray = ScreenToRay(screen);
    float along = glm::dot(ray.direction, Forward());
    // Dividing by the cosine makes `distance` count along the view direction, as WorldToScreen's
    // depth does, so equal distances lie on one flat plane.
    return ray.At(along > 1e-6f ? distance / along : distance);
}

bool CameraView::Sees(const Bounds& b) const {
    if (b.IsEmpty()) return false;
    // Each clip plane as a row combination of the view-projection matrix.
    const Mat4& m = viewProjection;
    Vec4 row0{m[0][0], m[1][0], m[2][0], m[3][0]};
    Vec4 row1{m[0][1], m[1][1], m[2][1], m[3][1]};
    Vec4 row2{m[0][2], m[1][2], m[2][2], m[3][2]};
    Vec4 row3{m[0][3], m[1][3], m[2][3], m[3][3]};
    const Vec4 planes[6] = {row3 + row0, row3 - row0, row3 + row1, row3 - row1, row3 + row2, row3 - row2};
    for (const Vec4& p : planes) {
        // The box corner furthest along the plane's normal.
        Vec3 corner{p.x >= 0 ? b.max.x : b.min.x, p.y >= 0 ? b.max.y : b.min.y, p.z >= 0 ? b.max.z : b.min.z};
        // If even this corner is behind the plane, the whole box is. Only the sign matters, so the
        // planes stay unnormalised. A box outside near a frustum corner can still pass all six
        // tests.
        if (glm::dot(Vec3(p), corner) + p.w < 0) return false;
    }
    return true;
}

ScreenFit ScreenFit::For(int surfaceWidth, int surfaceHeight) {
    ScreenFit fit;
    fit.surfaceWidth = surfaceWidth;
    fit.surfaceHeight = surfaceHeight;
    if (surfaceWidth <= 0 || surfaceHeight <= 0) return fit;
    // The smaller ratio fits both sides. A 1920 x 1080 surface gives 0.5625, so the picture is 608
    // x 1080 at x = 656, y = 0.
    double scale = std::min(surfaceWidth / static_cast<double>(ReferenceWidth),
                            surfaceHeight / static_cast<double>(ReferenceHeight));
    fit.width = std::max(1, static_cast<int>(std::lround(ReferenceWidth * scale)));
    fit.height = std::max(1, static_cast<int>(std::lround(ReferenceHeight * scale)));
    fit.width = std::min(fit.width, surfaceWidth);
    fit.height = std::min(fit.height, surfaceHeight);
    fit.x = (surfaceWidth - fit.width) / 2;
    fit.y = (surfaceHeight - fit.height) / 2;
    return fit;
}

Vec2 ScreenFit::WindowToReference(Vec2 p) const {
    if (width <= 0 || height <= 0) return {0, 0};
    // Flips y before the bars are taken off. In a 1920 x 1080 window, (960, 540) maps to (540,
    // 960), the centre of the reference screen.
    float fromBottom = static_cast<float>(surfaceHeight) - p.y;
    return {(p.x - x) / width * ReferenceWidth, (fromBottom - y) / height * ReferenceHeight};
}

Vec2 ScreenFit::ReferenceToWindow(Vec2 r) const {
    float px = x + r.x / ReferenceWidth * width;
    float fromBottom = y + r.y / ReferenceHeight * height;
    return {px, static_cast<float>(surfaceHeight) - fromBottom};
}

} // namespace hr
