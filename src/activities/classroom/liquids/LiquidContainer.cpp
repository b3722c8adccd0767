/*
 * Turns a fill fraction and the vessel's motion into two shader inputs, a surface point and a down
 * direction. Each frame the surface is placed first, then the volume is measured unless a custom
 * one is set, then the wobble is advanced. The setters keep their value in the component as well
 * as in the material, so GenerateSurfacePlane can rebuild the surface for the pouring code without
 * asking the renderer.
 */
#include "activities/classroom/liquids/LiquidContainer.h"

#include <algorithm>
#include <cmath>

#include <spdlog/spdlog.h>

#include "activities/classroom/liquids/GizmosHelper.h"
#include "activities/classroom/liquids/SplitController.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/timing/Time.h"

namespace hr::Brimcask {

namespace {
int SurfaceLevelID() {
    static const int id = Material::PropertyId("_SurfaceLevel");
    return id;
}
int GravityDirectionID() {
    static const int id = Material::PropertyId("_GravityDirection");
    return id;
}
} // namespace

void LiquidContainer::SetFillAmountPercent(float fill) {
    fillAmountPercent = fill < 0 ? 0 : fill;
    UpdateSurfacePos();
}

void LiquidContainer::SetFillAmount(float amount) {
    // Written as a negation so that a NaN volume is refused too. The error is logged once per
    // container, since a caller may repeat this every frame.
    if (!(volume > 0)) {
        if (!reportedNoVolume_)
            spdlog::error("The liquid container on '{}' holds nothing (volume {}): give it a liquid mesh or a "
                          "custom volume.",
                          object().name, volume);
        reportedNoVolume_ = true;
        return;
    }
    // An amount of 0.25 in a volume of 0.5 gives a fill of 0.5.
    fillAmountPercent = std::clamp(amount / volume, 0.0f, 1.0f);
}

SplitController* LiquidContainer::GetSplitController() const {
    return splitController.Get();
}

void LiquidContainer::SetOpen(bool open) {
    isOpen = open;
    if (cap) cap->SetActive(!open);
}

void LiquidContainer::SetLiquidColor(Color color) {
    liquidColor = color;
    if (Material* m = MaterialInstance()) m->color = color;
}

void LiquidContainer::SetSurfaceLevel(Vec3 level) {
    surfaceLevel = level;
    if (Material* m = MaterialInstance()) m->SetVector(SurfaceLevelID(), {level, 0});
}

void LiquidContainer::SetGravityDirection(Vec3 direction) {
    gravityDirection = direction;
    if (Material* m = MaterialInstance()) m->SetVector(GravityDirectionID(), {direction, 0});
}

Material* LiquidContainer::MaterialInstance() {
    if (!liquidRender) return nullptr;
    if (materialInstance && liquidRender->SharedMaterial() == materialInstance) return materialInstance.get();
    if (liquidMaterial) {
        materialInstance = liquidMaterial->Copy();
    } else {
        materialInstance = Material::WithShader(LiquidShaderName);
        if (!materialInstance) return nullptr;
        materialInstance->doubleSided = true;
    }
    // A new material receives just the colour here; the surface level and down direction reach it
    // through their setters on the next frame update.
    materialInstance->color = liquidColor;
    liquidRender->SetSharedMaterial(materialInstance);
    return materialInstance.get();
}

const Mesh* LiquidContainer::LiquidMesh() const {
    return liquidRender && liquidRender->mesh ? liquidRender->mesh.get() : nullptr;
}

float LiquidContainer::CalculateVolume() const {
    const Mesh* mesh = LiquidMesh();
    if (!mesh) return 0;
    const Vec3 size = mesh->LocalBounds().Size();
    const Vec3 scale = transform().LossyScale();
    // A mesh box of 0.1 by 0.1 by 0.2 at scale 1 gives a volume of 2.
    return size.x * size.y * size.z * scale.x * scale.y * scale.z * 1000;
}

Plane LiquidContainer::GenerateSurfacePlane() const {
    const Vec3 up = -gravityDirection;
    const float length = glm::length(up);
    // A down direction of no length gives a zero normal, which PlanePlaneIntersection then reports
    // as parallel.
    return {length > 1e-5f ? up / length : Vec3(0), surfaceLevel.y - transform().Position().y};
}

Vec3 LiquidContainer::CalculateWoldSurfaceLevel() const {
    // Needs liquidRender to be set; UpdateSurfacePos checks it before calling.
    const Bounds box = liquidRender->WorldBounds();
    const Vec3 c = box.Center(), e = box.Extents();
    const float m = minFillAmount + fillAmountPercent * (maxFillAmount - minFillAmount);
    const float tilt = 1 - std::abs(glm::dot(Axis::Up, transform().Up()));
    // Upright at fill 0.5, m is 0.1 + 0.5 * 0.89 = 0.545, so the surface sits 54.5% up the world
    // box. Lying on its side, tilt is 1 and adds 0.1 * 0.455, raising it to about 59%.
    return {c.x, (c.y - e.y) + 2 * e.y * (m + tilt * 0.1f * (1 - m)), c.z};
}

void LiquidContainer::UpdateSurfacePos() {
    if (!liquidRender) return;
    if (fillAmountPercent > 0) {
        SetSurfaceLevel(CalculateWoldSurfaceLevel());
        liquidRender->SetEnabled(true);
    } else {
        // Fill 0 still maps to minFillAmount of the box height, so an empty vessel has to hide its
        // mesh or it would show a layer of liquid.
        liquidRender->SetEnabled(false);
    }
}

void LiquidContainer::OnStarted() {
    splitController = object().Get<SplitController>();
}

void LiquidContainer::OnEnabled() {
    // Starting from the current pose keeps the first frame from reading the distance from the old
    // or default pose as a sudden jolt.
    lastPos = transform().Position();
    lastUp = transform().Up();
}

void LiquidContainer::OnFrame() {
    if (!liquidRender) return;
    UpdateSurfacePos();
    if (!customVolume) volume = CalculateVolume();
    UpdateWoble();
}

void LiquidContainer::UpdateWoble() {
    const float s = Time::PhysicsStep;
    const Vec3 position = transform().Position(), up = transform().Up();
    const Vec3 velocity = (position - lastPos) / s;
    const Vec3 turn = (up - lastUp) / s * rotCoef;
    wobbleAcm += velocity + turn;
    // Motion adds to the accumulator and this takes the fraction s away again, so the wobble fades
    // out once the vessel rests.
    wobbleAcm += (Vec3(0) - wobbleAcm) * std::clamp(s, 0.0f, 1.0f);
    const float w = std::sin(float(Time::Now()) * 2 * Pi);

    Vec3 direction{0, -1, 0};
    // A closed container filled above 0.99 gets a plain downward direction and does not wobble.
    if (!(fillAmountPercent > 0.99f && !isOpen)) {
        const Vec3 v = wobbleAcm * (w / inertness) + Vec3(0, -1, 0);
        const float length = glm::length(v);
        // Only x and z are divided by the length while y stays -1, so the result is not a unit
        // vector; GenerateSurfacePlane normalises it.
        if (length > 1e-5f) direction = {v.x / length, -1, v.z / length};
    }
    SetGravityDirection(direction);
    lastPos = position;
    lastUp = up;
}

void LiquidContainer::DrawGizmosSelected() {
    UpdateSurfacePos();
    GizmosHelper::DrawPlaneGizmos(GenerateSurfacePlane(), transform(), {0, 1, 0, 1});
}

} // namespace hr::Brimcask
