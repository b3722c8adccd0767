#pragma once

// Lines for looking into what the game is doing: thin strokes that face the camera, drawn in the next
// frame that is drawn and then forgotten, so a caller draws them again each frame it wants them.
// Nothing a player sees draws them.
//
//     DebugLines::Of(world).Line(from, to, {0, 1, 0, 1});

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Drawable.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace hr {

class Material;

class DebugLines : public Component, public Drawable {
public:
    static constexpr float Width = 0.01f;
    static constexpr int CircleSegments = 24;

    struct Stroke {
        std::vector<Vec3> points;
        Color color;
        std::uint64_t frame = 0; // the frame it was drawn in
    };

    // The world's lines, on an object of their own made on first use.
    static DebugLines& Of(World& world);

    void Line(Vec3 from, Vec3 to, Color color);
    // A circle around `axis` (unit length) through `centre`.
    void Circle(Vec3 centre, Vec3 axis, float radius, Color color);
    // Three circles about the world axes.
    void WireSphere(Vec3 centre, float radius, Color color);

    // What the next drawn frame will show.
    const std::vector<Stroke>& Strokes() const { return strokes_; }

    void Gather(FrameGather& frame) override;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Add(std::vector<Vec3> points, Color color);

    std::vector<Stroke> strokes_;
    std::deque<Mesh> meshes_; // one per stroke drawn, kept for the next frame
    std::shared_ptr<Material> material_;
};

} // namespace hr
