#pragma once

// Where an object stands: a local pose relative to its parent. World values are derived on request.

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace hr {

class Transform : public Component {
public:
    Vec3 localPosition{0};
    Quat localRotation{1, 0, 0, 0};
    Vec3 localScale{1};

    Vec3 Position() const;
    void SetPosition(Vec3 world);
    Quat Rotation() const;
    void SetRotation(Quat world);
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    void SetEulerAngles(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    Vec3 LocalEulerAngles() const { return ToEuler(localRotation); }
    void SetLocalEulerAngles(Vec3 degrees) { localRotation = FromEuler(degrees); }
    // The product of the scales up the tree (exact when no parent is rotated and scaled unevenly).
    Vec3 LossyScale() const;

    Vec3 Forward() const { return Rotation() * Axis::Forward; }
    Vec3 Right() const { return Rotation() * Axis::Right; }
    Vec3 Up() const { return Rotation() * Axis::Up; }

    Mat4 LocalMatrix() const { return Compose(localPosition, localRotation, localScale); }
    Mat4 WorldMatrix() const;
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }
    Vec3 InverseTransformDirection(Vec3 world) const { return glm::inverse(Rotation()) * world; }

    void LookAt(Vec3 worldTarget, Vec3 up = Axis::Up);
    void Translate(Vec3 worldDelta) { SetPosition(Position() + worldDelta); }
    void Rotate(Vec3 localEulerDegrees) { localRotation = localRotation * FromEuler(localEulerDegrees); }

    Transform* Parent() const;
};

} // namespace hr
