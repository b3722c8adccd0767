/*
 * Plays the gym bout from countdown to result. While enabled, the manager listens on the bout's
 * hub: the activation event runs the countdown, which ends by showing the tap button, and that
 * button's press sets isActive. From then on OnFrame alone moves the clock, meter and combo, and
 * it announces a full meter or the end of the time through the same hub. The handlers bound here
 * answer those events by setting the score and reporting the activity as completed, at once on a
 * loss and after a timed sequence on a win.
 */
#include "activities/outdoor/gym/GymActivityManager.h"

#include <algorithm>
#include <string>

#include "activities/outdoor/gym/GymActivityEvents.h"
#include "activities/outdoor/gym/GymUiHandler.h"
#include "core/GameEvent.h"
#include "core/SoundManager.h"
#include "core/Variables.h"
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/timing/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "world/TweenAnimation.h"

namespace hr {
namespace {

const Color Red{1, 0, 0, 1};
const Color Green{0, 1, 0, 1};

} // namespace

void GymActivityManager::OnEnabled() {
    totalTime = timeOfGymActivity;
    SoundManager::InvokePlaySound("gymbg");
    // The handlers must be on the hub before the activation event is raised, because a raise
    // without handlers does nothing.
    Subscribe(true);
    ShowSeconds();
    // The label's own colour is kept so that the blinking can switch back to it.
    if (gymUi && gymUi->timerText) timerColor_ = gymUi->timerText->color;
}

void GymActivityManager::OnDisabled() {
    Subscribe(false);
}

// One list serves both directions, so an event added here is also removed on disable. A new
// handler needs only one more bind line.
void GymActivityManager::Subscribe(bool add) {
    using M = GymActivityManager;
    auto bind = [&](Event<>& event, void (M::*handler)()) {
        if (add)
            event.Add(this, handler);
        else
            event.Remove(this, handler);
    };
    bind(GymActivityEvents::ActivateGymActivity, &M::ActivateTheActivity);
    bind(GymActivityEvents::OnMeterFull, &M::DisplayCompletionPanel);
    bind(GymActivityEvents::TimeIsOver, &M::Fail);
    bind(GymActivityEvents::DiscardActivity, &M::DestroyGymActivity);
}

// The cast cuts the fraction off: 9.9 seconds left shows as 9, and 0.9 shows as 0. OnFrame decides
// on this whole number, so the bout is over once less than one second is left.
void GymActivityManager::ShowSeconds() {
    inttimeOfGymActivity = static_cast<int>(timeOfGymActivity);
    if (gymUi && gymUi->timerText) gymUi->timerText->text = std::to_string(inttimeOfGymActivity);
}

// --- Before the bout ---

void GymActivityManager::ActivateTheActivity() {
    ActivityStarted();
    if (gymUi && gymUi->countdownText) countdownTween = gymUi->countdownText->object().Get<TweenAnimation>();
    Run(Countdown());
}

// With the shown constants the button appears 4 seconds after activation: three numbers at 0.5 s
// each, the word for 1 s, then 1.5 s with the clock already visible.
Routine GymActivityManager::Countdown() {
    Text* label = gymUi ? gymUi->countdownText.Get() : nullptr;
    for (int n = 3; n >= 1; --n) {
        if (countdownTween) {
            // Rewinding first makes the tween play from its beginning for each number.
            countdownTween->Rewind();
            countdownTween->Play();
        }
        if (label) label->text = std::to_string(n);
        co_await Seconds(CountdownStepSeconds);
    }
    if (label) label->text = "PUNCH!";
    co_await Seconds(PunchWordSeconds);
    if (gymUi && gymUi->clock) gymUi->clock->Show();
    if (label) label->object().Hide();
    co_await Seconds(ButtonDelaySeconds);
    if (gymUi && gymUi->tapToPunch) gymUi->tapToPunch->Show();
}

// The bout's time runs from this press, not from the countdown, since OnFrame returns early while
// isActive is false.
void GymActivityManager::StartActivity() {
    if (animator) animator->SetTrigger("Tutorial");
    isActive = true;
    if (gymUi && gymUi->tapToPunch) gymUi->tapToPunch->Hide();
}

// --- The bout ---

void GymActivityManager::OnFrame() {
    if (!isActive) return;
    const float dt = Time::DeltaTime();

    timeOfGymActivity -= dt;
    if (gymUi && gymUi->clockImage) gymUi->clockImage->SetFillAmount(timeOfGymActivity / totalTime);
    ShowSeconds();
    // The time-out waits for this frame's tap: a meter that this tap fills wins instead.
    const bool timeIsUp = inttimeOfGymActivity <= 0;
    if (timeIsUp) isActive = false;

    if (Input::TouchCount() > 0 && Input::GetTouch(0).phase == TouchPhase::Began) {
        Punch();
        // With the defaults a tap at 60 frames per second adds 0.02 x 1/60 x 100, about 0.033, so
        // some 30 taps fill the meter before drain is counted.
        currentFill += fillSpeed * dt * 100;
    } else {
        currentFill -= drainSpeed * dt;
    }
    currentFill = std::clamp(currentFill, 0.0f, 1.0f);

    // A pause longer than comboResetTime lands here on each further frame; repeating the reset
    // changes nothing.
    if (static_cast<float>(Time::Now()) - lastTapTime > comboResetTime) ResetCombo();

    if (gymUi && gymUi->meterFillImage) gymUi->meterFillImage->SetFillAmount(currentFill);
    if (currentFill >= 1) {
        isActive = false;
        // The event goes out before the component is disabled, because OnDisabled takes this
        // object's own win handler off the hub.
        GymActivityEvents::InvokeOnMeterFull();
        SetEnabled(false);
        currentFill = 0;
        return;
    }

    if (timeIsUp) GymActivityEvents::InvokeTimeIsOver();
    if (inttimeOfGymActivity <= AlertFromSecond) {
        // The whole second stays the same for many frames, so remembering the last one limits the
        // alert to one sound per second shown.
        if (inttimeOfGymActivity != lastPlayedSecond) {
            SoundManager::InvokePlaySound("TimeAlert");
            lastPlayedSecond = inttimeOfGymActivity;
        }
        if (!isBlinking) Run(Blink());
    }
}

void GymActivityManager::Punch() {
    // The count goes 1, 2, 3 and then stays at 3 until ResetCombo. The speed rises by 0.1 a tap
    // with the defaults, so it reaches the limit of 2 after about ten taps.
    punchCount = std::clamp(punchCount + 1, 1, 3);
    lastTapTime = static_cast<float>(Time::Now());
    animationSpeed = std::clamp(animationSpeed + speedIncreaseFactor, 1.0f, maxSpeed);
    if (animator) {
        animator->speed = animationSpeed;
        animator->SetInteger("PunchCount", punchCount);
    }
}

void GymActivityManager::ResetCombo() {
    animationSpeed = 1;
    punchCount = 0;
    if (animator) {
        animator->SetInteger("PunchCount", 0);
        animator->speed = 1;
    }
}

// isBlinking stays set while this runs and keeps OnFrame from starting a second blink. Each pass
// compares the current colour with red to pick the other one.
Routine GymActivityManager::Blink() {
    isBlinking = true;
    while (timeOfGymActivity > 0 && timeOfGymActivity < 10) {
        if (gymUi && gymUi->timerText) gymUi->timerText->color = gymUi->timerText->color == Red ? timerColor_ : Red;
        if (gymUi && gymUi->clockImage) gymUi->clockImage->color = gymUi->clockImage->color == Red ? Green : Red;
        co_await Seconds(BlinkSeconds);
    }
    if (gymUi && gymUi->timerText) gymUi->timerText->color = timerColor_;
    isBlinking = false;
}

// --- The two ends ---

void GymActivityManager::DisplayCompletionPanel() {
    SoundManager::InvokePlaySound("Charge");
    isActive = false;
    if (animator) {
        animator->SetInteger("PunchCount", 0);
        animator->SetTrigger("SuperPunch");
        animator->speed = 1;
    }
    if (activityScore) activityScore->SetValue(3);
    // The score is already set here; completion is reported 3 seconds later, after the 1.8 s
    // charge and the 1.2 s punch.
    Run(WinSequence());
}

Routine GymActivityManager::WinSequence() {
    if (powerGainParticle) powerGainParticle->Show();
    co_await Seconds(ChargeSeconds);
    if (powerGainParticle) powerGainParticle->Hide();
    SoundManager::InvokePlaySound("SuperPunch");
    co_await Seconds(SuperPunchSeconds);
    if (animator) animator->object().Hide();
    if (activityCompletedPanel) activityCompletedPanel->Show();
    GameEvent::InvokeCompletionPopup(false);
    ActivityCompleted();
}

void GymActivityManager::Fail() {
    if (activityScore) activityScore->SetValue(0);
    // Stopping comes first, or it would also cut off the failure sound requested next.
    SoundManager::InvokeStopAllSounds();
    SoundManager::InvokePlaySound("FailGym");
    isActive = false;
    if (animator) animator->SetInteger("PunchCount", 0);
    ActivityCompleted();
}

void GymActivityManager::DestroyGymActivity() {
    GameEvent::OnClassLeaveInvoke();
}

} // namespace hr
