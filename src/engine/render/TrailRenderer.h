#pragma once

// A ribbon left behind a moving object for a few seconds, thinning and fading towards its tail: a
// bicycle's wheel track, a ball's streak. Switching `emitting` off stops new ribbon while the old fades.

#include <deque>
#include <memory>

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Ribbon.h"
#include "engine/scene/Component.h"

namespace hr {

class TrailRenderer : public Component, public Drawable {
public:
    float seconds = 1; // how long a point of the trail lasts
    float startWidth = 0.2f;
    float endWidth = 0;
    Color startColor{};
    Color endColor{1, 1, 1, 0};
    float minVertexDistance = 0.1f;
    bool emitting = true;
    LineAlignment alignment = LineAlignment::View;
    std::shared_ptr<const Picture> picture;
    std::shared_ptr<Material> material;

    // Forgets the trail drawn so far.
    void Clear() { points_.clear(); }
    int PointCount() const { return static_cast<int>(points_.size()); }

    void Gather(FrameGather& frame) override;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnLateFrame() override;

private:
    struct Point {
        Vec3 position;
        double time;
    };
    std::deque<Point> points_;
    Mesh mesh_;
};

} // namespace hr
