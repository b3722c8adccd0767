#pragma once

// A traffic cone of the course. A tyre that touches it costs a heart: the rider stops, the camera
// shakes, the cone flickers red and a notice pops up; then, after a black blink, the rider is back at
// the course's start with the stick centred, or, with no heart left, in the failure shot before the
// failed panel. Only one hit (or the finish) plays at a time, so the second wheel in the same cone
// costs nothing more.

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/timing/Routine.h"

namespace hr {

class BicycleRide;
class CharacterController;
class CustomControl;
class CyclingAnimationHandler;
class Image;
class Material;
class PlayerLivesHandler;
class TweenAnimation;

class ConeIntraction : public Component {
public:
    Ref<Transform> player; // the rider
    Ref<CharacterController> cycleController;
    Ref<Transform> shakeCamera, cycleCamera;
    Ref<Object> failedText;
    Ref<Image> joystickHandle;
    Ref<CustomControl> joystickControl;
    Ref<CyclingAnimationHandler> _animationHandler;
    Ref<PlayerLivesHandler> _playerLivesHandler;
    Ref<Object> failedCam;
    Ref<BicycleRide> ride;

    // The rider's local restart pose, and the pose for the failure shot.
    Vec3 position{-2.5681f, 0.974143f, 0.4385281f};
    Vec3 rotation{0, 146.803f, 0};
    Vec3 failedPosition{-5.173683f, 0.8256083f, 5.995924f};
    Vec3 failedRotation{0, 271.321f, 0};

    static constexpr float FlickerSeconds = 1.5f, FlickerSpeed = 2.5f;
    static constexpr float NoticeAt = 0.5f, BlackoutAt = 1.5f, RideOnAt = 1.7f, ControlAt = 2.7f, FailAt = 2.5f;

    // Pings the cone's colour between red and dark red for `duration`, then leaves it red.
    void Flicker(float duration, float speed);
    bool IsFlickering() const { return _isFlickering; }

protected:
    void OnStarted() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;

private:
    Routine Hit();
    void PlaceRider(Vec3 localPosition, Vec3 localEuler);
    void SetJoystickShown(bool shown);

    std::shared_ptr<Material> _objectMaterial;
    bool _isFlickering = false;
    Color _originalColor{};
    float flickerElapsed_ = 0, flickerDuration_ = 0, flickerSpeed_ = 0;
    double flickerStart_ = 0;
};

} // namespace hr
