#pragma once

// The rider's pedalling. While the stick is pushed the rider pedals (with its sound) and the rear
// wheel draws its trail in dashes of `trailSegmentInterval`; a stick pushed hard sideways blends the
// pose back to straight, and pulling it back mirrors the lean. Released, the trail stops at once and
// the pedalling `idleDelay` later. Paused while a hit or the finish plays.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace hr {

class Animator;
class TrailRenderer;
class VariableJoystick;

class CyclingAnimationHandler : public Component {
public:
    Ref<Animator> animator;
    Ref<VariableJoystick> joystick;
    Ref<TrailRenderer> rearWheelTrail;
    bool onActivityCompleted = false;
    float inputThreshold = 0.01f;
    float idleDelay = 0.2f;
    float timeSinceLastInput = 0;
    bool isCycling = false;
    float blendLerpSpeed = 2.5f;
    float smoothThreshold = 0.05f;
    float trailSegmentInterval = 0.5f;
    float timeSinceLastTrailToggle = 0;
    bool trailsEnabled = false;

    static constexpr float StraightAbove = 0.8f;

    void ActivityCompleted(bool completed) { onActivityCompleted = completed; }
    void StartCycling();
    void StopCycling();
    float Blend() const { return blend_; }

protected:
    void OnFrame() override;

private:
    void SetTrail(bool on);
    float blend_ = 0;
};

} // namespace hr
