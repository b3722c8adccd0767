/*
 * Turns each frame's swipe into a limited cursor position, gives that position to the cannon as
 * its target and, on mouse release, raises the throw animation event. The shot is a separate step:
 * ThrowBomb plays the sound and fires when OnThrowBomb is raised. That event is static, so an
 * instance listens only between OnEnabled and OnDisabled.
 */
#include "activities/outdoor/basketball/CannonInterface.h"

#include <algorithm>
#include <charconv>

#include "activities/outdoor/basketball/BasketBallAnimatorHandler.h"
#include "activities/outdoor/basketball/CannonController.h"
#include "activities/outdoor/basketball/SwipeController.h"
#include "core/SoundManager.h"
#include "engine/input/Input.h"
#include "engine/timing/Time.h"

namespace hr {
namespace {

// The whole text as a number, or nothing.
bool ParseNumber(const std::string& text, float& out) {
    float value = 0;
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it cannot use, so `at != end` rejects "45x"; it also
    // reads "inf" and "nan", which isfinite turns away.
    if (error != std::errc() || at != end || !std::isfinite(value)) return false;
    out = value;
    return true;
}

} // namespace

void CannonInterface::OnCreated() {
    // Overwrites whatever the initial fields held, so the default fields decide the starting angle
    // and speed.
    initialFireAngle = defaultFireAngle;
    initialFireSpeed = defaultFireSpeed;
    useLowAngle = true;
    useInitialAngle = true;
}

void CannonInterface::OnEnabled() {
    OnThrowBomb.Add(this, &CannonInterface::ThrowBomb);
}

void CannonInterface::OnDisabled() {
    OnThrowBomb.Remove(this, &CannonInterface::ThrowBomb);
}

void CannonInterface::OnStarted() {
    if (targetCursor) defaultTargetValue = targetCursor->Position();
    swipeController = object().Get<SwipeController>();
}

void CannonInterface::SetInitialFireAngle(const std::string& text) {
    ParseNumber(text, initialFireAngle);
}

void CannonInterface::SetInitialFireSpeed(const std::string& text) {
    ParseNumber(text, initialFireSpeed);
}

Vec3 CannonInterface::CursorAfter(Vec3 from, Vec2 delta) const {
    Vec3 to{from.x, from.y + delta.y * swipeSensitivity, from.z + delta.x * swipeSensitivity};
    to.z = std::clamp(to.z, targetCursorLimitX.x, targetCursorLimitX.y);
    const float low = targetCursorLimitY.x, high = targetCursorLimitY.y;
    // Rescales low..high onto 0..high. With low at 0 this is a plain clamp: limits 0 and 4 turn a
    // y of 5 into 4 * 4 / 4 = 4. Equal limits take the other branch and avoid a division by zero.
    to.y = high > low ? high * (std::clamp(to.y, low, high) - low) / (high - low) : low;
    return to;
}

void CannonInterface::OnFrame() {
    const Vec2 delta = swipeController ? swipeController->GetSwipeDelta() : Vec2(0);
    canFire = false;
    if (delta == Vec2(0) || !targetCursor) return;
    if (!disableSwipe) {
        disableSwipe = true;
        if (handIcon) handIcon->Hide();
    }
    canFire = true;
    targetCursor->SetPosition(CursorAfter(targetCursor->Position(), delta));
    if (cannon) {
        if (useInitialAngle)
            cannon->SetTargetWithAngle(targetCursor->Position(), initialFireAngle);
        else
            cannon->SetTargetWithSpeed(targetCursor->Position(), initialFireSpeed, useLowAngle);
    }
    if (Input::GetMouseButtonUp(0)) {
        const auto now = static_cast<float>(Time::Now());
        // With a last throw at 10 s and a cool-down of 1.5, a release at 11 s raises nothing and
        // one at 12 s does.
        if (now > lastPlayTime + animCoolDown) {
            if (canvasObject) canvasObject->Hide();
            BasketBallAnimatorHandler::OnBallThrow.Raise("Throw");
            lastPlayTime = now;
        }
        // Comes after the cannon has received its target, so the reset does not alter this frame's
        // aim; it happens even when the cool-down refuses the throw.
        targetCursor->SetPosition(defaultTargetValue);
    }
}

void CannonInterface::ThrowBomb() {
    SoundManager::InvokePlaySound("BallThrow");
    if (cannon) cannon->Fire();
}

} // namespace hr
