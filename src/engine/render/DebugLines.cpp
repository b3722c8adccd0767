/*
 * Stores lines, circles and spheres as strokes of points, then turns the strokes into
 * camera-facing ribbon meshes when a frame is gathered. The shape calls all end in Add, which
 * stamps a stroke with the world's frame number; Gather checks that stamp, hands the meshes to the
 * frame and empties the list. Enabling the component joins the world's drawables.
 */
#include "engine/render/DebugLines.h"

#include <cmath>
#include <numbers>

#include "engine/render/Material.h"
#include "engine/render/Ribbon.h"
#include "engine/scene/Object.h"

namespace hr {

namespace {
constexpr const char* ObjectName = "DebugLines";
} // namespace

DebugLines& DebugLines::Of(World& world) {
    if (auto* lines = world.FindComponent<DebugLines>()) return *lines;
    Object& holder = world.CreateObject(ObjectName);
    holder.KeepAcrossLoads();
    return holder.Add<DebugLines>();
}

void DebugLines::Add(std::vector<Vec3> points, Color color) {
    const std::uint64_t now = world().Time().frame;
    // Lines of frames that were never drawn go, so a world that draws nothing holds one frame's worth.
    std::erase_if(strokes_, [now](const Stroke& s) { return s.frame < now; });
    strokes_.push_back({std::move(points), color, now});
}

void DebugLines::Line(Vec3 from, Vec3 to, Color color) {
    Add({from, to}, color);
}

void DebugLines::Circle(Vec3 centre, Vec3 axis, float radius, Color color) {
    // `side` must not be parallel to `axis`, or the cross product is zero and cannot be
    // normalized: an axis of (0, 1, 0) takes x instead.
    Vec3 side = std::abs(axis.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(1, 0, 0);
    Vec3 u = glm::normalize(glm::cross(axis, side)) * radius;
    Vec3 v = glm::normalize(glm::cross(axis, u)) * radius;
    std::vector<Vec3> points;
    points.reserve(CircleSegments + 1);
    // `<=` repeats the starting point to close the ring: 24 segments take 25 points.
    for (int i = 0; i <= CircleSegments; ++i) {
        float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / CircleSegments;
        points.push_back(centre + u * std::cos(a) + v * std::sin(a));
    }
    Add(std::move(points), color);
}

void DebugLines::WireSphere(Vec3 centre, float radius, Color color) {
    Circle(centre, {1, 0, 0}, radius, color);
    Circle(centre, {0, 1, 0}, radius, color);
    Circle(centre, {0, 0, 1}, radius, color);
}

void DebugLines::Gather(FrameGather& frame) {
    if (!material_) material_ = StrokeMaterial();
    const std::uint64_t now = world().Time().frame;
    std::size_t used = 0;
    for (const Stroke& stroke : strokes_) {
        // At frame 10, strokes of frame 9 still pass and those of frame 8 do not.
        if (stroke.frame + 1 < now) continue; // left from a frame long past
        std::vector<RibbonPoint> ribbon;
        Bounds bounds = Bounds::Empty();
        for (Vec3 p : stroke.points) {
            ribbon.push_back({p, Width, stroke.color});
            bounds.Encapsulate(p);
        }
        bounds.min -= Vec3(Width);
        bounds.max += Vec3(Width);
        // The frame's items point at these meshes, and a deque grows at its end without moving
        // them.
        if (used == meshes_.size()) meshes_.emplace_back();
        Mesh& mesh = meshes_[used++];
        mesh.SetData(BuildRibbon(ribbon, frame.View(), LineAlignment::View, 1, 0));
        frame.Add(mesh, *material_, Mat4(1.0f), bounds);
    }
    strokes_.clear();
}

void DebugLines::OnEnabled() {
    Drawables::Of(world()).Add(*this, *this);
}

void DebugLines::OnDisabled() {
    if (auto* list = world().Module<Drawables>()) list->Remove(*this);
}

} // namespace hr
