/*
 * Builds a scrolling line of arrows along a path, on a new child object. AddGuideLine loads the
 * shared material from the world by name, registering its maker and loading again when the first
 * load finds nothing, then passes the points through RoundCorners and fills in the renderer.
 * Registration, lookup and the material itself all use the one name constant.
 */
#include "art/effects/GuideLine.h"

#include <algorithm>

#include "art/Palette.h"
#include "art/effects/EffectPictures.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace hr::effects {

namespace {

// Wide enough to read from the follow camera, with one arrow every stride.
constexpr float GuideWidth = 0.6f;
constexpr float ArrowStrideMetres = 0.75f;
// At 1.4 metres a second with an arrow each 0.75 metres, about 1.9 arrows pass a fixed spot per
// second.
constexpr float FlowMetresPerSecond = 1.4f;
constexpr float CornerRadius = 0.9f;
constexpr int CornerSteps = 8;

std::shared_ptr<Material> MakePathMaterial() {
    auto material = Material::Unlit(Palette::White);
    material->name = std::string(PathMaterialName);
    material->texture = GuideChevronPicture();
    material->blend = BlendMode::Alpha;
    material->renderQueue = RenderQueue::Transparent;
    material->doubleSided = true;
    return material;
}

} // namespace

std::vector<Vec3> RoundCorners(const std::vector<Vec3>& points, float radius) {
    if (points.size() < 3 || radius <= 0) return points;
    std::vector<Vec3> out{points.front()};
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        Vec3 before = points[i - 1], corner = points[i], after = points[i + 1];
        float in = glm::distance(before, corner), outLength = glm::distance(corner, after);
        // Each leg lends at most half of itself to a curve, so neighbouring curves never overlap.
        float r = std::min({radius, in * 0.5f, outLength * 0.5f});
        // A repeated point gives a leg of length 0 and so r = 0; keeping the corner as it is
        // avoids dividing by zero below.
        if (r <= 1e-4f) {
            out.push_back(corner);
            continue;
        }
        // With legs of 1 and 4 metres and a radius of 0.9, r is 0.5: the curve starts halfway
        // along the short leg and ends an eighth of the way along the long one.
        Vec3 enter = corner + (before - corner) * (r / in);
        Vec3 leave = corner + (after - corner) * (r / outLength);
        for (int s = 0; s <= CornerSteps; ++s) {
            float t = static_cast<float>(s) / CornerSteps;
            float u = 1 - t;
            // A quadratic Bezier with the corner as its control point, so it is tangent to both
            // legs. Both ends are included: 9 points per rounded corner.
            out.push_back(enter * (u * u) + corner * (2 * u * t) + leave * (t * t));
        }
    }
    out.push_back(points.back());
    return out;
}

void RegisterEffectResources(World& world) {
    world.RegisterResource<Material>(std::string(PathMaterialName), MakePathMaterial);
}

LineRenderer& AddGuideLine(Object& parent, std::vector<Vec3> points) {
    World& world = parent.world();
    auto material = world.Load<Material>(PathMaterialName);
    if (!material) {
        RegisterEffectResources(world);
        material = world.Load<Material>(PathMaterialName);
    }
    auto& line = parent.AddChild("GuideLine").Add<LineRenderer>();
    line.points = RoundCorners(points, CornerRadius);
    line.alignment = LineAlignment::Ground;
    line.material = std::move(material);
    line.width = GuideWidth;
    line.tileLength = ArrowStrideMetres;
    line.scrollSpeed = FlowMetresPerSecond;
    // Bright towards the goal, softer where the teacher stands, so the eye follows it forwards.
    line.color = Color::Hex(0xFFF1C2, 0.95f);
    line.endColor = Palette::Reward;
    return line;
}

} // namespace hr::effects
