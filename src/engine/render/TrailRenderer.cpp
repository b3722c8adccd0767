/*
 * Records the object's path as timed points, dropping expired ones in OnLateFrame, and rebuilds a
 * ribbon from them in Gather. Expiry runs even when `emitting` is off, which lets the old trail
 * fade.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace hr {

void TrailRenderer::OnLateFrame() {
    double now = world().Time().time;
    while (!points_.empty() && now - points_.front().time > seconds) points_.pop_front();
    if (!emitting) return;
    Vec3 here = transform().Position();
    // The newest point follows the object until it has moved far enough to leave a new one behind.
    if (points_.size() >= 2 && glm::distance(points_[points_.size() - 2].position, here) < minVertexDistance)
        points_.back() = {here, now};
    else
        points_.push_back({here, now});
}

void TrailRenderer::Gather(FrameGather& frame) {
    if (points_.size() < 2) return;
    if (!material) material = StrokeMaterial();
    if (picture) material->texture = picture;
    double now = world().Time().time;
    std::vector<RibbonPoint> ribbon;
    ribbon.reserve(points_.size());
    Bounds bounds = Bounds::Empty();
    // Oldest first: the tail is the end of life.
    for (const Point& p : points_) {
        // With `seconds` at 2, a point 0.5 s old has age 0.25, so the default width is 0.15.
        float age = seconds > 0 ? Clamp01(static_cast<float>((now - p.time) / seconds)) : 1;
        ribbon.push_back({p.position, Lerp(startWidth, endWidth, age), Lerp(startColor, endColor, age)});
        bounds.Encapsulate(p.position);
    }
    // The points mark the ribbon's middle line, so the box grows by the larger width.
    float pad = std::max(startWidth, endWidth);
    bounds.min -= Vec3(pad);
    bounds.max += Vec3(pad);
    mesh_.SetData(BuildRibbon(ribbon, frame.View(), alignment, 1, 0));
    // The points are already in world space, hence the identity matrix.
    frame.Add(mesh_, *material, Mat4(1.0f), bounds);
}

void TrailRenderer::OnEnabled() {
    Drawables::Of(world()).Add(*this, *this);
    // Otherwise a re-enabled trail could join its old place to the new one.
    Clear();
}

void TrailRenderer::OnDisabled() {
    if (auto* list = world().Module<Drawables>()) list->Remove(*this);
}

} // namespace hr
