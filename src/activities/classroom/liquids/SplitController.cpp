/*
 * Work is split between two hooks that share cached state. Refresh runs per frame and stores the
 * opening's plane, centre and world radius, the liquid surface and a fresh drop count;
 * CheckSpliting runs per physics step and decides from those values whether to pour. SplitLogic
 * then drains the source, traces the stream with FindLiquidContainer, hands the loss to
 * TransferLiquid and places the effect. Liquid moves as fill fractions, converted through the two
 * volumes where it changes vessel.
 */
#include "activities/classroom/liquids/SplitController.h"

#include <algorithm>
#include <cmath>

#include <spdlog/spdlog.h>

#include "activities/classroom/liquids/GizmosHelper.h"
#include "activities/classroom/liquids/LiquidContainer.h"
#include "engine/physics/Collider.h"
#include "engine/render/DebugLines.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/timing/Time.h"

namespace hr::Brimcask {

namespace {
Vec3 NormalisedOrZero(Vec3 v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : Vec3(0);
}

float SquaredDistanceToBox(const Bounds& box, Vec3 p) {
    // A point inside the box is its own nearest point, so its distance is 0.
    const Vec3 nearest = glm::clamp(p, box.min, box.max);
    const Vec3 d = p - nearest;
    return glm::dot(d, d);
}
} // namespace

ParticleSystem* SplitController::Particles() {
    if (particlesPrefab.empty()) return nullptr;
    if (!particles) {
        Object* made = world().Instantiate(particlesPrefab, &object());
        if (made) particles = made->GetInChildren<ParticleSystem>(true);
    }
    return particles.Get();
}

Plane SplitController::GenerateBottleneckPlane() const {
    if (!liquidContainer) return {};
    const Mesh* mesh = liquidContainer->LiquidMesh();
    if (!mesh) return {};
    const Transform& vessel = liquidContainer->transform();
    const Bounds& local = mesh->LocalBounds();
    // The opening is the top of the mesh's local box, scaled to world size: centre 0.1, extent 0.1
    // and scale 2 put it 0.4 along the vessel's up axis.
    return {NormalisedOrZero(vessel.Up()), (local.Center().y + local.Extents().y) * vessel.LossyScale().y};
}

Vec3 SplitController::GenerateBottleneckPos() const {
    if (!liquidContainer) return Vec3(0);
    const Plane plane = GenerateBottleneckPlane();
    return liquidContainer->transform().Position() + plane.normal * plane.distance;
}

Vec3 SplitController::GenerateBottleneckLowesPoint() const {
    if (!liquidContainer) return Vec3(0);
    // Works from the values Refresh cached, so they must be current. A level opening has no slope
    // direction and yields its centre.
    return bottleneckPos_ + GetSlopeDirection(Axis::Up, bottleneckPlane.normal) * bottleneckRadiusWorld_;
}

Vec3 SplitController::GetSlopeDirection(Vec3 up, Vec3 normal) {
    // For a unit normal the double cross product equals normal * dot(up, normal) - up, which
    // points downhill along the surface. A level surface gives zero.
    return NormalisedOrZero(glm::cross(glm::cross(up, normal), normal));
}

float SplitController::GetIdealRayCastDist(const Bounds& box, Vec3 point, Vec3 slope) {
    const Vec3 e = box.Extents();
    // Picks the box corner farthest along the slope. Travelling that distance from a point in the
    // box reaches the box's boundary or goes beyond it, whatever the direction.
    const Vec3 corner =
        box.Center() + Vec3(slope.x > 0 ? e.x : -e.x, slope.y > 0 ? e.y : -e.y, slope.z > 0 ? e.z : -e.z);
    return glm::length(point - corner);
}

Vec3 SplitController::TryGetSlopeEdge(Vec3 slope, const RaycastHit& hit) {
    const Bounds box = hit.collider->WorldBounds();
    const float dist = GetIdealRayCastDist(box, hit.point, slope);
    // Starts beyond the obstacle and slightly below its surface, so the ray cast back along the
    // slope meets its side instead of skimming the face the stream landed on.
    const Vec3 start = hit.point + Vec3(0, -0.0001f, 0) + slope * dist;
    raycastStart = start;
    const Object& obstacle = hit.collider->object();
    for (const RaycastHit& back : PhysicsWorld::Of(world()).RaycastAll(start, NormalisedOrZero(-slope))) {
        // Other objects may lie between the start and the edge; a hit on the obstacle itself is
        // what counts.
        if (&back.collider->object() != &obstacle) continue;
        raycasthit = back.point;
        return back.point;
    }
    // Zero stands for no edge found, and FindLiquidContainer ends the stream on it.
    return Vec3(0);
}

RaycastHit SplitController::FindLiquidContainer(Vec3 start, const Object* ignore) {
    std::vector<RaycastHit> hits = PhysicsWorld::Of(world()).SphereCastAll(start, splashSize, -Axis::Up);
    // The nearest hit has to come first, because the loop settles on the first one that is neither
    // skipped nor its own vessel.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    for (const RaycastHit& hit : hits) {
        const Object& owner = hit.collider->object();
        if (&owner == ignore || hit.collider->isTrigger) continue;
        SplitController* receiver = owner.Get<SplitController>();
        if (receiver == this) continue;
        if (receiver) return hit;
        // The stream lands on an obstacle: run off its edge if it slopes, else it stops there.
        if (currentDrop >= maxEdgeDrops) return {};
        const Vec3 edge = TryGetSlopeEdge(GetSlopeDirection(Axis::Up, hit.normal), hit);
        if (glm::dot(edge, edge) < 1e-10f) return {};
        ++currentDrop;
        // Falls again from the edge, ignoring the obstacle just left so the stream does not land
        // on it at once. currentDrop bounds this recursion and is reset in Refresh.
        return FindLiquidContainer(edge, &owner);
    }
    return {};
}

void SplitController::Refresh() {
    bottleneckPlane = GenerateBottleneckPlane();
    bottleneckPos_ = GenerateBottleneckPos();
    if (liquidContainer) surfacePlane = liquidContainer->GenerateSurfacePlane();
    currentDrop = 0;
    // The scale's vector length is used, so a uniform scale of 1 counts as about 1.73 and a radius
    // of 0.1 becomes about 0.17.
    bottleneckRadiusWorld_ = bottleneckRadius * glm::length(transform().LossyScale());
}

void SplitController::DrawGizmos() {
    // Zero means no stream has run off an edge yet.
    if (raycasthit == Vec3(0)) return;
    constexpr Color yellow{1, 0.92156863f, 0.015686275f, 1};
    DebugLines& lines = DebugLines::Of(world());
    lines.WireSphere(raycasthit, 0.01f, yellow);
    lines.WireSphere(raycastStart, 0.01f, yellow);
}

void SplitController::DrawGizmosSelected() {
    // Recomputes the plane and radius so the markers do not depend on Refresh having run.
    bottleneckPlane = GenerateBottleneckPlane();
    bottleneckRadiusWorld_ = bottleneckRadius * glm::length(transform().LossyScale());
    constexpr Color red{1, 0, 0, 1};
    GizmosHelper::DrawPlaneGizmos(bottleneckPlane, transform(), red);
    GizmosHelper::DrawSphereOnPlane(bottleneckPlane, bottleneckRadiusWorld_, transform(), red);
}

void SplitController::CheckSpliting() {
    isSpliting_ = false;
    if (!liquidContainer || liquidContainer->FillAmountPercent() <= 0 || !liquidContainer->IsOpen()) return;
    Vec3 point(0), direction(0);
    const bool meet = GeomUtils::PlanePlaneIntersection(point, direction, bottleneckPlane, surfacePlane);
    // The intersection is relative to the vessel's position, hence the addition. For parallel
    // planes point is zero, so line is the vessel's position itself.
    const Vec3 line = point + liquidContainer->transform().Position();
    // The surface line crosses the opening, so liquid leaves over the lowest point of the rim.
    if (meet && glm::length(line - bottleneckPos_) < bottleneckRadiusWorld_) {
        SplitLogic(GenerateBottleneckLowesPoint());
        return;
    }
    if (!(line.y > bottleneckPos_.y)) return;
    // The opening faces against the surface, meaning the vessel is turned over, and liquid leaves
    // through the centre.
    if (glm::dot(bottleneckPlane.normal, surfacePlane.normal) < 0) {
        SplitLogic(bottleneckPos_);
        return;
    }
    const MeshRenderer* liquid = liquidContainer->liquidRender.Get();
    // The surface stands above the opening without crossing it; this still pours when the line's
    // point is within 0.01 of the liquid's box, as 1e-4 is a squared distance.
    if (liquid && SquaredDistanceToBox(liquid->WorldBounds(), line) < 1e-4f) SplitLogic(GenerateBottleneckLowesPoint());
}

void SplitController::SplitLogic(Vec3 pourPoint) {
    isSpliting_ = true;
    LiquidContainer& source = *liquidContainer;
    // k grows with the tilt: 0.2 upright, 0.7 on its side and 1.2 upside down.
    const float k = 1 + (glm::dot(Axis::Up, source.transform().Up()) + 1) * -0.5f + 0.2f;
    // This is a fraction of the source's fill, not a volume. Radius 0.1, speed 2, a 0.02 step and
    // k 0.7 lose 0.0028, and the next check caps the loss at what is left.
    float lost = bottleneckRadiusWorld_ * splitSpeed * Time::DeltaTime() * k;
    const float fill = source.FillAmountPercent();
    if (fill - lost < 0) lost = fill;
    source.SetFillAmountPercent(std::max(fill - lost, 0.0f));
    // The source has already been drained here, so liquid that finds no receiver is simply gone.
    const RaycastHit hit = FindLiquidContainer(pourPoint, &object());
    if (hit.collider) TransferLiquid(hit, lost, k);
    StartEffect(pourPoint, k);
}

void SplitController::TransferLiquid(const RaycastHit& hit, float lost, float k) {
    SplitController* receiver = hit.collider->object().Get<SplitController>();
    if (!receiver || !receiver->liquidContainer) return;
    const Vec3 opening = receiver->GenerateBottleneckPos();
    // The stream must land within the opening's radius plus a margin that widens with the tilt;
    // elsewhere on the vessel nothing is received.
    if (glm::length(hit.point - opening) >= receiver->BottleneckRadiusWorld() + k * splashSize) return;
    LiquidContainer& into = *receiver->liquidContainer;
    const float receiverVolume = into.Volume();
    if (!(receiverVolume > 0)) {
        if (!reportedNoVolume_)
            spdlog::error("'{}' cannot pour into '{}': it holds nothing (volume {}). Give it a liquid mesh or a "
                          "custom volume.",
                          object().name, into.object().name, receiverVolume);
        reportedNoVolume_ = true;
        return;
    }
    // The lost fraction becomes volume through the source and returns to a fraction through the
    // receiver. Source volume 2, loss 0.01, receiver volume 1 at fill 0.5: 0.02 + 0.05 + 0.5 gives
    // a fill of 0.57.
    const float poured = liquidContainer->Volume() * lost + 0.05f + into.FillAmountPercent() * receiverVolume;
    into.SetFillAmountPercent(std::clamp(poured / receiverVolume, 0.0f, 1.0f));
}

void SplitController::StartEffect(Vec3 pourPoint, float k) {
    ParticleSystem* effect = Particles();
    if (!effect) return;
    effect->startColor = liquidContainer->LiquidColor();
    effect->startColorAlt = effect->startColor;
    effect->transform().localScale = Vec3(1) * bottleneckRadiusWorld_ * k;
    effect->transform().SetPosition(pourPoint);
    effect->Play();
}

} // namespace hr::Brimcask
