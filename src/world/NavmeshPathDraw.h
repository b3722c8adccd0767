#pragma once

// A guide line on the floor along the walkable path from its object to a destination, redrawn every
// tenth of a second so it follows both ends. With no destination, or no path, it draws nothing and
// keeps trying. `DrawAndStopInputs` switches a line off and on from the keyboard, for trying one out.

#include <vector>

#include "engine/math/Math.h"
#include "engine/physics/Layers.h"
#include "engine/scene/Component.h"

namespace hr {

class LineRenderer;

class NavmeshPathDraw : public Component {
public:
    static constexpr const char* PathMaterial = "material/path_mat";

    Ref<Transform> destination;
    bool recalculatePath = true;
    float recalculationTime = 0.1f;
    LayerMask groundLayers = DefaultCastLayers;
    std::vector<Vec3> path;
    Ref<LineRenderer> lr;
    float time = 0;
    bool stopped = false;

    void Draw();
    void Stop();
    // `point` with its height taken from the floor object below it (that object's own height, not the
    // point the ray meets); unchanged when nothing is below.
    Vec3 GroundPoint(Vec3 point) const;

protected:
    void OnCreated() override;
    void OnFrame() override;
};

class DrawAndStopInputs : public Component {
public:
    Ref<NavmeshPathDraw> navmeshDraw;

protected:
    void OnFrame() override;
};

// Spins its object about its own vertical axis.
class moveObstacle : public Component {
public:
    float speed = 5; // degrees a second

protected:
    void OnFrame() override;
};

} // namespace hr
