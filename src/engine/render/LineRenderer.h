#pragma once

// A line through points: a guide painted on the floor towards the next goal, a finger's trail. Its
// picture tiles along the line and can scroll, so arrows seem to flow towards the goal.
//
//     auto& guide = object.Add<LineRenderer>();
//     guide.alignment = LineAlignment::Ground;
//     guide.picture = Pictures::Chevron();
//     guide.scrollSpeed = 1.5f;
//     guide.points = path.corners;

#include <memory>
#include <vector>

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Ribbon.h"
#include "engine/scene/Component.h"

namespace hr {

class LineRenderer : public Component, public Drawable {
public:
    std::vector<Vec3> points;
    bool worldSpace = true; // false: points are in the object's own space
    float width = 0.2f;
    float endWidth = -1; // below 0: the same as `width`
    Color color{};
    Color endColor{-1, -1, -1, -1}; // r below 0: the same as `color`
    LineAlignment alignment = LineAlignment::View;
    std::shared_ptr<const Picture> picture;
    float tileLength = 1;  // metres per repeat of the picture
    float scrollSpeed = 0; // metres a second along the line
    float lift = 0.02f;    // raised off the ground when lying on it, so it never flickers into the floor
    // Alpha blended and unlit unless replaced; content may give its own.
    std::shared_ptr<Material> material;

    void Gather(FrameGather& frame) override;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    Mesh mesh_;
};

} // namespace hr
