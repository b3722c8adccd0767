#pragma once

// Makes liquid run out of a tilted, open container. Every physics step it tests whether the liquid's
// surface reaches the container's opening; if so it takes liquid out at a rate that grows with the
// tilt, follows the stream straight down (running off the edge of any sloped obstacle it lands on)
// and pours it into the first container below whose opening the stream meets. A receiving vessel needs
// a collider and a SplitController of its own. A particle effect in the liquid's colour marks where
// the liquid leaves.

#include <string>

#include "activities/classroom/liquids/GeomUtils.h"
#include "engine/math/Math.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace hr {
class Object;
class ParticleSystem;
} // namespace hr

namespace hr::Brimcask {

class LiquidContainer;

class SplitController : public Component {
public:
    // The radius of the falling stream, and the tolerance unit of a transfer.
    static constexpr float splashSize = 0.025f;

    Ref<LiquidContainer> liquidContainer;
    // The opening's radius in the object's own units.
    float bottleneckRadius = 0.1f;
    float splitSpeed = 2;
    // How many times a frame a stream may run off an obstacle's edge.
    int maxEdgeDrops = 4;
    // The template of the pouring effect, instantiated under this object on first use; optional.
    std::string particlesPrefab;
    float mixingSpeed = 1;

    float BottleneckRadiusWorld() const { return bottleneckRadiusWorld_; }
    const Plane& BottleneckPlane() const { return bottleneckPlane; }
    const Plane& SurfacePlane() const { return surfacePlane; }
    Vec3 BottleneckPos() const { return bottleneckPos_; }
    // Whether the latest physics step poured.
    bool IsSpliting() const { return isSpliting_; }
    ParticleSystem* Particles();

    Plane GenerateBottleneckPlane() const;
    Vec3 GenerateBottleneckPos() const;
    Vec3 GenerateBottleneckLowesPoint() const;
    static Vec3 GetSlopeDirection(Vec3 up, Vec3 normal);
    static float GetIdealRayCastDist(const Bounds& box, Vec3 point, Vec3 slope);
    Vec3 TryGetSlopeEdge(Vec3 slope, const RaycastHit& hit);
    RaycastHit FindLiquidContainer(Vec3 start, const Object* ignore);
    void SplitLogic(Vec3 pourPoint);
    void TransferLiquid(const RaycastHit& hit, float lost, float k);
    void StartEffect(Vec3 pourPoint, float k);
    void CheckSpliting();
    // The per-frame refresh of the opening and the surface; the frame hook runs it.
    void Refresh();

    // Debug markers: where the latest pour's ray started and hit, when it hit (yellow)...
    void DrawGizmos();
    // ...and, for a close look at one bottle, its opening's plane and width (red).
    void DrawGizmosSelected();

protected:
    void OnFrame() override { Refresh(); }
    void OnPhysicsStep() override { CheckSpliting(); }

private:
    float bottleneckRadiusWorld_ = 0;
    int currentDrop = 0;
    Ref<ParticleSystem> particles;
    Plane bottleneckPlane;
    Plane surfacePlane;
    Vec3 bottleneckPos_{0};
    bool isSpliting_ = false;
    Vec3 raycasthit{0};
    Vec3 raycastStart{0};
    bool reportedNoVolume_ = false;
};

} // namespace hr::Brimcask
