/*
 * Each frame reads the stick, starts or stops the pedalling to match, and eases one blend value
 * that goes to the animator. ActivityCompleted(true) only halts these updates, so the hit and the
 * finish also call StopCycling to end the motion and its sound.
 */
#include "activities/outdoor/bicycle/CyclingAnimationHandler.h"

#include <algorithm>
#include <cmath>

#include "core/SoundManager.h"
#include "engine/animation/Animator.h"
#include "engine/render/TrailRenderer.h"
#include "engine/timing/Time.h"
#include "world/VariableJoystick.h"

namespace hr {

void CyclingAnimationHandler::OnFrame() {
    if (onActivityCompleted) return;
    const float dt = Time::DeltaTime();
    const float h = joystick ? joystick->Horizontal() : 0;
    const float v = joystick ? joystick->Vertical() : 0;
    float target = 0;
    if (std::abs(h) > inputThreshold || std::abs(v) > inputThreshold) {
        timeSinceLastInput = 0;
        if (!isCycling) StartCycling();
        // A push of h 0.5 with v 0.6 aims at 0.5, the same h with v -0.6 at -0.5, and h 0.9 at 0.
        target = std::abs(h) > StraightAbove ? 0 : (v >= 0 ? h : -h);
        timeSinceLastTrailToggle += dt;
        if (timeSinceLastTrailToggle >= trailSegmentInterval) {
            SetTrail(!trailsEnabled);
            timeSinceLastTrailToggle = 0;
        }
    } else {
        timeSinceLastInput += dt;
        if (trailsEnabled) SetTrail(false);
        if (isCycling && timeSinceLastInput >= idleDelay) StopCycling();
    }
    float rate = dt * blendLerpSpeed;
    // Halving the rate near the target softens the arrival: at dt 0.02 and speed 2.5 a frame
    // closes 5 % of the gap, or 2.5 % once it is under 0.05.
    if (std::abs(target - blend_) < smoothThreshold) rate *= 0.5f;
    blend_ += (target - blend_) * std::clamp(rate, 0.0f, 1.0f);
    if (animator) animator->SetFloat("CyclingBlend", blend_);
}

void CyclingAnimationHandler::StartCycling() {
    SoundManager::InvokePlaySound("cycling");
    if (animator) animator->SetBool("isMoving", true);
    isCycling = true;
}

void CyclingAnimationHandler::StopCycling() {
    isCycling = false;
    if (animator) animator->SetBool("isMoving", false);
    SoundManager::InvokeStopSound("cycling");
}

void CyclingAnimationHandler::SetTrail(bool on) {
    trailsEnabled = on;
    if (rearWheelTrail) rearWheelTrail->emitting = on;
}

} // namespace hr
