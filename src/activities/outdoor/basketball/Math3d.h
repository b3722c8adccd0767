#pragma once

// Geometry in 3D: vectors, planes, lines and segments, rotations, a transform's pose under a moving
// parent, screen distances from the mouse, rectangles, spheres and triangles. Angles are in radians
// unless a function says degrees; a normal or line direction is taken as a unit vector where noted.
// A query that can fail answers false and leaves its outputs as they were given.

#include "engine/math/Math.h"
#include "engine/scene/Transform.h"

namespace hr {

class World;

class Math3d {
public:
    // The two helper transforms TransformWithParent poses; made by Init, kept across scene loads.
    static inline Ref<Transform> tempChild;
    static inline Ref<Transform> tempParent;
    static void Init(World& world);

    static Vec3 AddVectorLength(Vec3 vector, float size);
    static Vec3 SetVectorLength(Vec3 vector, float size);
    // The rotation that takes A to B: inverse of A times B.
    static Quat SubtractRotation(Quat B, Quat A);

    static bool PlanePlaneIntersection(Vec3& linePoint, Vec3& lineVec, Vec3 plane1Normal, Vec3 plane1Position,
                                       Vec3 plane2Normal, Vec3 plane2Position);
    static bool LinePlaneIntersection(Vec3& intersection, Vec3 linePoint, Vec3 lineVec, Vec3 planeNormal,
                                      Vec3 planePoint);
    // Lines meet only when coplanar, at linePoint1 + s * lineVec1 with s in 0..1.
    static bool LineLineIntersection(Vec3& intersection, Vec3 linePoint1, Vec3 lineVec1, Vec3 linePoint2,
                                     Vec3 lineVec2);
    static bool ClosestPointsOnTwoLines(Vec3& closestPointLine1, Vec3& closestPointLine2, Vec3 linePoint1,
                                        Vec3 lineVec1, Vec3 linePoint2, Vec3 lineVec2);

    // `lineVec` is a unit vector.
    static Vec3 ProjectPointOnLine(Vec3 linePoint, Vec3 lineVec, Vec3 point);
    static Vec3 ProjectPointOnLineSegment(Vec3 linePoint1, Vec3 linePoint2, Vec3 point);
    // 0 on the segment, 1 beyond its first end, 2 beyond its second end (for a point on its line).
    static int PointOnWhichSideOfLineSegment(Vec3 linePoint1, Vec3 linePoint2, Vec3 point);

    static Vec3 ProjectPointOnPlane(Vec3 planeNormal, Vec3 planePoint, Vec3 point);
    static Vec3 ProjectVectorOnPlane(Vec3 planeNormal, Vec3 vector);
    static float SignedDistancePlanePoint(Vec3 planeNormal, Vec3 planePoint, Vec3 point);
    static float SignedDotProduct(Vec3 vectorA, Vec3 vectorB, Vec3 normal);
    // Degrees, negative when `other` lies on the far side of (normal x reference).
    static float SignedVectorAngle(Vec3 referenceVector, Vec3 otherVector, Vec3 normal);
    static float AngleVectorPlane(Vec3 vector, Vec3 normal);
    static float DotProductAngle(Vec3 vec1, Vec3 vec2);
    // The unit normal of the triangle's plane and its centroid (where two medians meet).
    static void PlaneFrom3Points(Vec3& planeNormal, Vec3& planePoint, Vec3 pointA, Vec3 pointB, Vec3 pointC);

    static Vec3 GetForwardVector(Quat q) { return q * Axis::Forward; }
    static Vec3 GetUpVector(Quat q) { return q * Axis::Up; }
    static Vec3 GetRightVector(Quat q) { return q * Axis::Right; }
    static Quat QuaternionFromMatrix(const Mat4& m);
    static Vec3 PositionFromMatrix(const Mat4& m);

    // Turns `target` so that its own `customForward` and `customUp` line up with the given world vectors.
    static void LookRotationExtended(Transform& target, Vec3 alignWithVector, Vec3 alignWithNormal, Vec3 customForward,
                                     Vec3 customUp);
    // The same, then moves it so its local `trianglePosition` lands on `alignWithPosition`.
    static void PreciseAlign(Transform& target, Vec3 alignWithVector, Vec3 alignWithNormal, Vec3 alignWithPosition,
                             Vec3 triangleForward, Vec3 triangleNormal, Vec3 trianglePosition);
    static void VectorsToTransform(Transform& target, Vec3 positionVector, Vec3 directionVector, Vec3 normalVector);
    // The world pose a child would have once its parent moved from the start pose to the new one.
    static void TransformWithParent(Quat& childRotation, Vec3& childPosition, Quat parentRotation, Vec3 parentPosition,
                                    Quat startParentRotation, Vec3 startParentPosition, Quat startChildRotation,
                                    Vec3 startChildPosition);

    // Screen pixels from the mouse to a world segment, or to a world point less a radius, through the
    // live camera of `world`.
    static float MouseDistanceToLine(World& world, Vec3 linePoint1, Vec3 linePoint2);
    static float MouseDistanceToCircle(World& world, Vec3 point, float radius);

    // A rectangle by its corners: A and C opposite, B and D beside A.
    static bool IsPointInRectangle(Vec3 point, Vec3 rectA, Vec3 rectC, Vec3 rectB, Vec3 rectD);
    static bool IsLineInRectangle(Vec3 linePoint1, Vec3 linePoint2, Vec3 rectA, Vec3 rectC, Vec3 rectB, Vec3 rectD);
    static bool AreLineSegmentsCrossing(Vec3 pointA1, Vec3 pointA2, Vec3 pointB1, Vec3 pointB2);

    // Distances along the ray (unit direction) where it enters and leaves the sphere, smaller first.
    static bool LineSphereIntersection(Vec3 rayOrigin, Vec3 rayDirection, Vec3 center, float radius, float& near,
                                       float& far);
    static Vec3 ClosestPointOnTriangleToPoint(Vec3 point, Vec3 a, Vec3 b, Vec3 c);
};

} // namespace hr
