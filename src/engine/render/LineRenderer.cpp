/*
 * Turns a list of points into a tiled ribbon mesh, rebuilt on each Gather call and handed to the
 * frame. Enabling registers the component with the world's drawables, and disabling takes it out
 * again.
 */
#include "engine/render/LineRenderer.h"

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace hr {

void LineRenderer::Gather(FrameGather& frame) {
    if (points.size() < 2) return;
    if (!material) material = StrokeMaterial();
    // A null picture leaves the texture the material already has.
    if (picture) material->texture = picture;

    Mat4 toWorld = worldSpace ? Mat4(1.0f) : transform().WorldMatrix();
    Color last = endColor.r < 0 ? color : endColor;
    float lastWidth = endWidth < 0 ? width : endWidth;
    std::vector<RibbonPoint> ribbon;
    ribbon.reserve(points.size());
    Bounds bounds = Bounds::Empty();
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The check for two points above keeps this divisor from zero; three points give t = 0,
        // 0.5 and 1.
        float t = static_cast<float>(i) / static_cast<float>(points.size() - 1);
        Vec3 p = Vec3(toWorld * Vec4(points[i], 1));
        if (alignment == LineAlignment::Ground) p.y += lift;
        ribbon.push_back({p, Lerp(width, lastWidth, t), Lerp(color, last, t)});
        bounds.Encapsulate(p);
    }
    bounds.min -= Vec3(std::max(width, lastWidth));
    bounds.max += Vec3(std::max(width, lastWidth));
    float offset = scrollSpeed * static_cast<float>(world().Time().realtime) / std::max(tileLength, 1e-3f);
    mesh_.SetData(BuildRibbon(ribbon, frame.View(), alignment, 1.0f / std::max(tileLength, 1e-3f), offset));
    // The ribbon's points are already in world space, so the matrix is identity.
    frame.Add(mesh_, *material, Mat4(1.0f), bounds);
}

void LineRenderer::OnEnabled() {
    Drawables::Of(world()).Add(*this, *this);
}

void LineRenderer::OnDisabled() {
    if (auto* list = world().Module<Drawables>()) list->Remove(*this);
}

} // namespace hr
