/*
 * Answers geometric queries from their arguments alone, with the larger tests built on the
 * smaller: segment projection combines line projection with the side test, and the rectangle tests
 * combine projections with closest points. The one piece of shared state is the static pair of
 * helper transforms that Init makes and TransformWithParent poses, so Init has to run first. The
 * mouse functions also read the live camera and the pointer.
 */
#include "activities/outdoor/basketball/Math3d.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace hr {
namespace {

constexpr float ShortVector = 0.00001f;
// For unit normals the compared value is the squared sine of the angle between the planes, so
// 0.006 refuses planes within about 4.4 degrees of parallel.
constexpr float ParallelPlanes = 0.006f;
constexpr float Coplanar = 0.00001f;
constexpr float Degrees = 180 / Pi;

float Dot2(Vec3 v) {
    return glm::dot(v, v);
}

} // namespace

void Math3d::Init(World& world) {
    // Keeps an existing pair, so a repeated call creates no second set of helpers.
    if (tempChild && tempParent) return;
    Object& parent = world.CreateObject("Math3d_TempParent");
    parent.KeepAcrossLoads();
    parent.Hide();
    Object& child = parent.AddChild("Math3d_TempChild");
    tempParent = parent.transform();
    tempChild = child.transform();
}

Vec3 Math3d::AddVectorLength(Vec3 vector, float size) {
    const float length = glm::length(vector);
    // A vector this short has no dependable direction to scale, so the result is zero whatever the
    // size. Otherwise (3, 4, 0) with size 2 goes from length 5 to 7, giving (4.2, 5.6, 0).
    if (length <= ShortVector) return Vec3(0);
    return vector / length * (length + size);
}

Vec3 Math3d::SetVectorLength(Vec3 vector, float size) {
    const float length = glm::length(vector);
    if (length <= ShortVector) return Vec3(0);
    return vector / length * size;
}

Quat Math3d::SubtractRotation(Quat B, Quat A) {
    // The result is expressed in A's own frame: for unit quaternions, A * result gives B, while
    // result * A in general does not.
    return glm::inverse(A) * B;
}

bool Math3d::PlanePlaneIntersection(Vec3& linePoint, Vec3& lineVec, Vec3 plane1Normal, Vec3 plane1Position,
                                    Vec3 plane2Normal, Vec3 plane2Position) {
    const Vec3 along = glm::cross(plane1Normal, plane2Normal);
    // A line in plane 2 that runs across the meeting line.
    const Vec3 across = glm::cross(plane2Normal, along);
    const float denominator = glm::dot(plane1Normal, across);
    if (std::abs(denominator) <= ParallelPlanes) return false;
    // Starting at plane2Position, t is how far to go along `across`, staying inside plane 2, until
    // plane 1 is reached.
    const float t = glm::dot(plane1Normal, plane1Position - plane2Position) / denominator;
    linePoint = plane2Position + t * across;
    // Not normalised: for unit normals its length is the sine of the angle between the planes.
    lineVec = along;
    return true;
}

bool Math3d::LinePlaneIntersection(Vec3& intersection, Vec3 linePoint, Vec3 lineVec, Vec3 planeNormal,
                                   Vec3 planePoint) {
    const float denominator = glm::dot(lineVec, planeNormal);
    // Only an exactly parallel line is refused; a nearly parallel one gives a very distant point.
    // The length of lineVec cancels out, so it need not be a unit vector, and the hit may lie
    // behind linePoint.
    if (denominator == 0) return false;
    intersection = linePoint + lineVec * (glm::dot(planePoint - linePoint, planeNormal) / denominator);
    return true;
}

bool Math3d::LineLineIntersection(Vec3& intersection, Vec3 linePoint1, Vec3 lineVec1, Vec3 linePoint2, Vec3 lineVec2) {
    const Vec3 offset = linePoint2 - linePoint1;
    const Vec3 cross12 = glm::cross(lineVec1, lineVec2);
    // The triple product is zero when both lines share a plane. The second half of the next test
    // refuses parallel lines, whose cross product would otherwise be the zero divisor of s.
    const float planar = glm::dot(offset, cross12);
    if (std::abs(planar) >= Coplanar || Dot2(cross12) <= Coplanar) return false;
    const float s = glm::dot(glm::cross(offset, lineVec2), cross12) / Dot2(cross12);
    // Only the first line is bounded, to the stretch lineVec1 covers; the position along the
    // second is not checked.
    if (s < 0 || s > 1) return false;
    intersection = linePoint1 + lineVec1 * s;
    return true;
}

bool Math3d::ClosestPointsOnTwoLines(Vec3& closestPointLine1, Vec3& closestPointLine2, Vec3 linePoint1, Vec3 lineVec1,
                                     Vec3 linePoint2, Vec3 lineVec2) {
    const float a = glm::dot(lineVec1, lineVec1), b = glm::dot(lineVec1, lineVec2), e = glm::dot(lineVec2, lineVec2);
    // Equals the squared length of the cross product of the directions, so it is zero exactly when
    // they are parallel and no single closest pair exists.
    const float d = a * e - b * b;
    if (d == 0) return false;
    const Vec3 r = linePoint1 - linePoint2;
    const float c = glm::dot(lineVec1, r), f = glm::dot(lineVec2, r);
    closestPointLine1 = linePoint1 + lineVec1 * ((b * f - c * e) / d);
    closestPointLine2 = linePoint2 + lineVec2 * ((a * f - c * b) / d);
    return true;
}

Vec3 Math3d::ProjectPointOnLine(Vec3 linePoint, Vec3 lineVec, Vec3 point) {
    return linePoint + lineVec * glm::dot(point - linePoint, lineVec);
}

Vec3 Math3d::ProjectPointOnLineSegment(Vec3 linePoint1, Vec3 linePoint2, Vec3 point) {
    const Vec3 along = linePoint2 - linePoint1;
    // Must come before the normalize below, which would divide by zero for a segment without
    // length.
    if (Dot2(along) == 0) return linePoint1;
    const Vec3 projected = ProjectPointOnLine(linePoint1, glm::normalize(along), point);
    switch (PointOnWhichSideOfLineSegment(linePoint1, linePoint2, projected)) {
    case 0: return projected;
    case 1: return linePoint1;
    default: return linePoint2;
    }
}

int Math3d::PointOnWhichSideOfLineSegment(Vec3 linePoint1, Vec3 linePoint2, Vec3 point) {
    const Vec3 lineVec = linePoint2 - linePoint1, pointVec = point - linePoint1;
    // A non-positive dot product means the point is at or behind the first end, and a zero
    // distance tells the end itself apart. On a segment from 0 to 10, -1 gives 1, 0 and 10 give 0,
    // and 12 gives 2.
    if (glm::dot(pointVec, lineVec) <= 0) return glm::length(pointVec) == 0 ? 0 : 1;
    return glm::length(pointVec) <= glm::length(lineVec) ? 0 : 2;
}

Vec3 Math3d::ProjectPointOnPlane(Vec3 planeNormal, Vec3 planePoint, Vec3 point) {
    // Steps back along the normal by the signed distance, which is a true distance only for a unit
    // normal. With normal (0, 1, 0), a plane at y = 2 and a point at y = 5, the step is -3 and the
    // result has y = 2.
    return point + SetVectorLength(planeNormal, -SignedDistancePlanePoint(planeNormal, planePoint, point));
}

Vec3 Math3d::ProjectVectorOnPlane(Vec3 planeNormal, Vec3 vector) {
    // Removes the part of the vector along the normal, which needs a unit normal to come out
    // exactly.
    return vector - planeNormal * glm::dot(planeNormal, vector);
}

float Math3d::SignedDistancePlanePoint(Vec3 planeNormal, Vec3 planePoint, Vec3 point) {
    return glm::dot(planeNormal, point - planePoint);
}

float Math3d::SignedDotProduct(Vec3 vectorA, Vec3 vectorB, Vec3 normal) {
    // Positive when vectorB lies on the side that normal x vectorA points to, zero when it lies in
    // the plane of normal and vectorA.
    return glm::dot(glm::cross(normal, vectorA), vectorB);
}

float Math3d::SignedVectorAngle(Vec3 referenceVector, Vec3 otherVector, Vec3 normal) {
    const float lengths = glm::length(referenceVector) * glm::length(otherVector);
    if (lengths < 1e-15f) return 0;
    // Rounding can push the cosine of aligned vectors just past 1, where acos gives not-a-number,
    // hence the clamp.
    const float cosine = std::clamp(glm::dot(referenceVector, otherVector) / lengths, -1.0f, 1.0f);
    const float angle = std::acos(cosine) * Degrees;
    // acos gives no sign, so the side test supplies it: around (0, 0, 1) from (1, 0, 0), (0, 1, 0)
    // gives 90 and (0, -1, 0) gives -90. Opposite vectors give +180.
    return glm::dot(glm::cross(normal, referenceVector), otherVector) < 0 ? -angle : angle;
}

float Math3d::AngleVectorPlane(Vec3 vector, Vec3 normal) {
    // The complement of the angle to the normal, for two unit vectors: 0 when the vector lies in
    // the plane, Pi / 2 when it runs along the normal.
    return Pi / 2 - std::acos(std::clamp(glm::dot(vector, normal), -1.0f, 1.0f));
}

float Math3d::DotProductAngle(Vec3 vec1, Vec3 vec2) {
    return std::acos(std::clamp(glm::dot(vec1, vec2), -1.0f, 1.0f));
}

void Math3d::PlaneFrom3Points(Vec3& planeNormal, Vec3& planePoint, Vec3 pointA, Vec3 pointB, Vec3 pointC) {
    // The order of the corners sets the direction: swapping B and C flips the normal.
    planeNormal = glm::normalize(glm::cross(pointB - pointA, pointC - pointA));
    const Vec3 middleAB = (pointA + pointB) * 0.5f, middleAC = (pointA + pointC) * 0.5f;
    Vec3 onMedianC, onMedianB;
    // If the medians are found parallel, planePoint keeps the value it came in with.
    if (ClosestPointsOnTwoLines(onMedianC, onMedianB, pointC, middleAB - pointC, pointB, middleAC - pointB))
        planePoint = onMedianC;
}

Quat Math3d::QuaternionFromMatrix(const Mat4& m) {
    // glm stores matrices by column: column 2 is the forward axis, column 1 the up axis and column
    // 3 the translation.
    return LookRotation(Vec3(m[2]), Vec3(m[1]));
}

Vec3 Math3d::PositionFromMatrix(const Mat4& m) {
    return Vec3(m[3]);
}

void Math3d::LookRotationExtended(Transform& target, Vec3 alignWithVector, Vec3 alignWithNormal, Vec3 customForward,
                                  Vec3 customUp) {
    // Read right to left: the inverse first brings the custom axes onto the standard forward and
    // up, then the other rotation carries those to the world vectors.
    target.SetRotation(LookRotation(alignWithVector, alignWithNormal) *
                       glm::inverse(LookRotation(customForward, customUp)));
}

void Math3d::PreciseAlign(Transform& target, Vec3 alignWithVector, Vec3 alignWithNormal, Vec3 alignWithPosition,
                          Vec3 triangleForward, Vec3 triangleNormal, Vec3 trianglePosition) {
    LookRotationExtended(target, alignWithVector, alignWithNormal, triangleForward, triangleNormal);
    // Has to follow the rotation, because TransformPoint must place trianglePosition with the new
    // orientation for the offset to be right.
    target.Translate(alignWithPosition - target.TransformPoint(trianglePosition));
}

void Math3d::VectorsToTransform(Transform& target, Vec3 positionVector, Vec3 directionVector, Vec3 normalVector) {
    target.SetPosition(positionVector);
    target.SetRotation(LookRotation(directionVector, normalVector));
}

void Math3d::TransformWithParent(Quat& childRotation, Vec3& childPosition, Quat parentRotation, Vec3 parentPosition,
                                 Quat startParentRotation, Vec3 startParentPosition, Quat startChildRotation,
                                 Vec3 startChildPosition) {
    if (!tempParent || !tempChild) return;
    // The order matters: the parent takes its start pose before the child is placed in world
    // space, which fixes the child's local offset, and only then does the parent move and carry
    // the child along. Without rotation, a parent going from x = 0 to 5 takes a child from x = 1
    // to 6. Unit scale keeps that offset from being stretched.
    tempParent->localScale = Vec3(1);
    tempParent->SetPosition(startParentPosition);
    tempParent->SetRotation(startParentRotation);
    tempChild->SetPosition(startChildPosition);
    tempChild->SetRotation(startChildRotation);
    tempParent->SetPosition(parentPosition);
    tempParent->SetRotation(parentRotation);
    childRotation = tempChild->Rotation();
    childPosition = tempChild->Position();
}

float Math3d::MouseDistanceToLine(World& world, Vec3 linePoint1, Vec3 linePoint2) {
    Camera* camera = Camera::Main(world);
    // Without a camera the answer is 0, the same as for a mouse exactly on the line.
    if (!camera) return 0;
    const CameraView view = camera->View();
    const Vec3 mouse(Input::MousePosition(), 0);
    Vec3 a = view.WorldToScreen(linePoint1), b = view.WorldToScreen(linePoint2);
    // Drops the third component so that the distance is measured on the screen alone.
    a.z = b.z = 0;
    return glm::length(ProjectPointOnLineSegment(a, b, mouse) - mouse);
}

float Math3d::MouseDistanceToCircle(World& world, Vec3 point, float radius) {
    Camera* camera = Camera::Main(world);
    if (!camera) return 0;
    Vec3 at = camera->View().WorldToScreen(point);
    at.z = 0;
    // The radius is in pixels, and the result is negative inside the circle: 10 pixels from the
    // centre with radius 30 gives -20.
    return glm::length(at - Vec3(Input::MousePosition(), 0)) - radius;
}

// The parameters run A, C, B, D, opposite corners first; passing them around the outline would
// give a wrong middle and wrong sides.
bool Math3d::IsPointInRectangle(Vec3 point, Vec3 rectA, Vec3 rectC, Vec3 rectB, Vec3 rectD) {
    const Vec3 middle = (rectA + rectC) * 0.5f;
    const Vec3 xVector = rectB - rectA, yVector = rectD - rectA;
    // A side without length has no direction to normalise below.
    if (Dot2(xVector) == 0 || Dot2(yVector) == 0) return false;
    const float halfWidth = glm::length(xVector) / 2, halfHeight = glm::length(yVector) / 2;
    // Distance from the middle line along x is how far across y the point lies, and the other way.
    const float yDistance = glm::length(ProjectPointOnLine(middle, glm::normalize(xVector), point) - point);
    const float xDistance = glm::length(ProjectPointOnLine(middle, glm::normalize(yVector), point) - point);
    return xDistance <= halfWidth && yDistance <= halfHeight;
}

bool Math3d::IsLineInRectangle(Vec3 linePoint1, Vec3 linePoint2, Vec3 rectA, Vec3 rectC, Vec3 rectB, Vec3 rectD) {
    // An endpoint inside settles it, including a line lying wholly within, which crosses no side.
    // The side tests are then for lines with both ends outside.
    if (IsPointInRectangle(linePoint1, rectA, rectC, rectB, rectD) ||
        IsPointInRectangle(linePoint2, rectA, rectC, rectB, rectD))
        return true;
    return AreLineSegmentsCrossing(linePoint1, linePoint2, rectA, rectB) ||
           AreLineSegmentsCrossing(linePoint1, linePoint2, rectB, rectC) ||
           AreLineSegmentsCrossing(linePoint1, linePoint2, rectC, rectD) ||
           AreLineSegmentsCrossing(linePoint1, linePoint2, rectD, rectA);
}

bool Math3d::AreLineSegmentsCrossing(Vec3 pointA1, Vec3 pointA2, Vec3 pointB1, Vec3 pointB2) {
    Vec3 closestA, closestB;
    // Parallel segments answer false here, even when they overlap.
    if (!ClosestPointsOnTwoLines(closestA, closestB, pointA1, pointA2 - pointA1, pointB1, pointB2 - pointB1))
        return false;
    return PointOnWhichSideOfLineSegment(pointA1, pointA2, closestA) == 0 &&
           PointOnWhichSideOfLineSegment(pointB1, pointB2, closestB) == 0;
}

bool Math3d::LineSphereIntersection(Vec3 rayOrigin, Vec3 rayDirection, Vec3 center, float radius, float& near,
                                    float& far) {
    const Vec3 offset = rayOrigin - center;
    const float b = glm::dot(offset, rayDirection);
    // The discriminant of the quadratic with a leading factor of 1, which holds only for a unit
    // direction. From (0, 0, -5) along z to a sphere of radius 2 at the origin, b = -5 and this is
    // 25 - (25 - 4) = 4, so near = 3 and far = 7. A negative near means the ray starts inside the
    // sphere or past its entry point.
    const float discriminant = b * b - (Dot2(offset) - radius * radius);
    if (discriminant < 0) return false;
    const float root = std::sqrt(discriminant);
    near = -b - root;
    far = -b + root;
    return true;
}

Vec3 Math3d::ClosestPointOnTriangleToPoint(Vec3 p, Vec3 a, Vec3 b, Vec3 c) {
    // By the region of the triangle's plane the point falls in: a corner, an edge or the face.
    const Vec3 ab = b - a, ac = c - a, ap = p - a;
    const float d1 = glm::dot(ab, ap), d2 = glm::dot(ac, ap);
    if (d1 <= 0 && d2 <= 0) return a;
    const Vec3 bp = p - b;
    const float d3 = glm::dot(ab, bp), d4 = glm::dot(ac, bp);
    if (d3 >= 0 && d4 <= d3) return b;
    const float vc = d1 * d4 - d3 * d2;
    // Edge ab, at the fraction where p projects onto it. With a = (0, 0, 0), b = (4, 0, 0), c =
    // (0, 4, 0) and p = (1, -2, 0), d1 = 4 and d3 = -12, so 4 / 16 puts the result at (1, 0, 0).
    if (vc <= 0 && d1 >= 0 && d3 <= 0) return a + ab * (d1 / (d1 - d3));
    const Vec3 cp = p - c;
    const float d5 = glm::dot(ab, cp), d6 = glm::dot(ac, cp);
    if (d6 >= 0 && d5 <= d6) return c;
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) return a + ac * (d2 / (d2 - d6));
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0 && d4 - d3 >= 0 && d5 - d6 >= 0) return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    // Reached only once the corners and edges are ruled out; va, vb and vc are then the weights of
    // a, b and c, and this factor scales them to sum to 1.
    const float denominator = 1 / (va + vb + vc);
    return a + ab * (vb * denominator) + ac * (vc * denominator);
}

} // namespace hr
