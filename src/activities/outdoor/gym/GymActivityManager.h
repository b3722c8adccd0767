#pragma once

// The gym bout. After a 3-2-1 countdown and the "tap to punch" button, every tap makes the teacher
// punch and fills the power meter, which drains between taps; a full meter within the time wins with
// a super punch (score 3), and running out of time loses (score 0, the failed panel). Quick taps build
// a three-punch combo whose animation speeds up; a pause of more than `comboResetTime` starts it over.
//
// A tap's gain is `fillSpeed` x frame time x 100, so it is larger at a lower frame rate. A meter that
// fills in the very frame the time runs out wins: the time-out is then never announced.

#include <memory>

#include "core/ActivityManager.h"
#include "engine/math/Math.h"
#include "engine/scene/Object.h"
#include "engine/timing/Routine.h"

namespace hr {

class Animator;
class GymUiHandler;
class Int;
class TweenAnimation;

class GymActivityManager : public ActivityManager {
public:
    float fillSpeed = 0.02f;
    float drainSpeed = 0.05f; // per second
    float currentFill = 0;
    bool isActive = false;
    float timeOfGymActivity = 30; // seconds left
    float totalTime = 0;
    int inttimeOfGymActivity = 0;
    std::shared_ptr<Int> activityScore;
    Ref<GymUiHandler> gymUi;
    Ref<TweenAnimation> countdownTween; // found when the bout is activated
    Ref<Object> activityCompletedPanel;
    Ref<Object> powerGainParticle;
    Ref<Animator> animator;

    int punchCount = 0;
    float lastTapTime = 0;
    float comboResetTime = 1;
    float animationSpeed = 1;
    float speedIncreaseFactor = 0.1f;
    float maxSpeed = 2;
    bool isBlinking = false;
    int lastPlayedSecond = -1;

    static constexpr float CountdownStepSeconds = 0.5f;
    static constexpr float PunchWordSeconds = 1.0f;
    static constexpr float ButtonDelaySeconds = 1.5f;
    static constexpr float ChargeSeconds = 1.8f;
    static constexpr float SuperPunchSeconds = 1.2f;
    static constexpr float BlinkSeconds = 0.5f;
    static constexpr int AlertFromSecond = 9;

    // Bound to the "tap to punch" button.
    void StartActivity();

    void ActivateTheActivity();
    void DisplayCompletionPanel();
    void Fail();
    void DestroyGymActivity();

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

private:
    void Subscribe(bool add);
    void Punch();
    void ResetCombo();
    void ShowSeconds();

    Routine Countdown();
    Routine WinSequence();
    Routine Blink();

    // The time's own colour, which the blinking alternates with red.
    Color timerColor_{1, 1, 1, 1};
};

} // namespace hr
