/*
 * Derives world values by walking up the parents on each call, caching nothing, so a parent's
 * change shows at the next read. Setters undo the parent's world value and store the local
 * remainder.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/Object.h"

namespace hr {

Transform* Transform::Parent() const {
    Object* p = object().Parent();
    return p ? &p->transform() : nullptr;
}

Mat4 Transform::WorldMatrix() const {
    Mat4 m = LocalMatrix();
    // Each parent multiplies on the left, so a point passes through the nearest local matrix first
    // and the root's last.
    for (Transform* p = Parent(); p; p = p->Parent()) m = p->LocalMatrix() * m;
    return m;
}

Vec3 Transform::Position() const {
    Transform* p = Parent();
    return p ? Vec3(p->WorldMatrix() * Vec4(localPosition, 1.0f)) : localPosition;
}

void Transform::SetPosition(Vec3 world) {
    Transform* p = Parent();
    localPosition = p ? Vec3(glm::inverse(p->WorldMatrix()) * Vec4(world, 1.0f)) : world;
}

Quat Transform::Rotation() const {
    Quat q = localRotation;
    for (Transform* p = Parent(); p; p = p->Parent()) q = p->localRotation * q;
    return q;
}

void Transform::SetRotation(Quat world) {
    Transform* p = Parent();
    localRotation = glm::normalize(p ? glm::inverse(p->Rotation()) * world : world);
}

Vec3 Transform::LossyScale() const {
    Vec3 s = localScale;
    for (Transform* p = Parent(); p; p = p->Parent()) s *= p->localScale;
    return s;
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    return Vec3(WorldMatrix() * Vec4(local, 1.0f));
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    return Vec3(glm::inverse(WorldMatrix()) * Vec4(world, 1.0f));
}

void Transform::LookAt(Vec3 worldTarget, Vec3 up) {
    Vec3 d = worldTarget - Position();
    // A target within a millionth of a unit gives no usable direction, so the rotation stays as it
    // was.
    if (glm::length(d) > 1e-6f) SetRotation(LookRotation(d, up));
}

} // namespace hr
