#pragma once

// A bicycle driven by the physics engine on two wheel colliders. The stick pedals and steers it; it
// steers less the faster it goes, leans into its turns (and stands up again when straight or slow),
// is pressed to the road at speed, draws a tyre trail wherever a wheel touches the ground and turns
// its cranks with its speed. Space brakes both wheels. Everything runs on physics steps.

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace hr {

class Joystick;
class Rigidbody;
class TrailRenderer;
class Transform;
class WheelCollider;

class BicycleVehicle : public Component {
public:
    float horizontalInput = 0, vereticallInput = 0;
    Ref<Transform> handle;
    bool braking = false;
    Ref<Rigidbody> rb; // the body's own, taken when it starts
    Vec3 COG{0};       // its y is the centre of mass's height while leaning
    float motorforce = 0, brakeForce = 0, currentbrakeForce = 0;
    float currentSteeringAngle = 0, speedteercontrolTime = 0, maxSteeringAngle = 0, turnSmoothing = 0;
    float maxlayingAngle = 45, targetlayingAngle = 0, layingammount = 0, leanSmoothing = 0;
    Ref<WheelCollider> frontWheel, backWheel;
    Ref<Transform> frontWheeltransform, backWheeltransform;
    Ref<TrailRenderer> fronttrail, rearttrail;
    Ref<Joystick> variableJoystick;
    Ref<Transform> pedal;
    float pedalRotationSpeed = 50;
    bool frontGrounded = false, rearGrounded = false;

    // The steering limit at a speed, in degrees; none (negative) at exactly a band's edge.
    static float SteeringLimit(float speed);
    // a + the shortest turn from a to b, times t (clamped to 0..1).
    static float LerpAngle(float a, float b, float t);

protected:
    void OnStarted() override;
    void OnPhysicsStep() override;

private:
    void Engine();
    void Steering(float speed);
    void Wheels();
    void Lean(float speed);
};

} // namespace hr
