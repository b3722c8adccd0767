/*
 * A tyre's touch claims the ride and starts Hit, a coroutine that plays the crash from the freeze
 * to its outcome. The claim is given back in the last step of a restart, or turned into an end
 * when no heart is left, so cones sharing that ride ignore touches meanwhile. The flicker runs
 * beside it in OnFrame on its own timer.
 */
#include "activities/outdoor/bicycle/ConeIntraction.h"

#include <cmath>

#include "activities/outdoor/bicycle/BicycleRide.h"
#include "activities/outdoor/bicycle/CyclingAnimationHandler.h"
#include "activities/outdoor/bicycle/PlayerLivesHandler.h"
#include "core/GameEvent.h"
#include "core/SoundManager.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/timing/Time.h"
#include "engine/ui/Image.h"
#include "world/CustomControl.h"
#include "world/TweenAnimation.h"
#include "world/VariableJoystick.h"

namespace hr {
namespace {

const Color Red{1, 0, 0, 1};
const Color DarkRed{0.5f, 0, 0, 1};

// A triangle wave of period 2 for t from 0 up: 0.5 gives 0.5, 1 gives 1, 1.5 gives 2 - 1.5 = 0.5.
float PingPong(float t) {
    const float m = std::fmod(t, 2.0f);
    return m <= 1 ? m : 2 - m;
}

} // namespace

void ConeIntraction::OnStarted() {
    if (auto* drawn = object().GetInChildren<MeshRenderer>(true)) {
        drawn->OwnMaterial();
        _objectMaterial = drawn->materials.front();
        _originalColor = _objectMaterial->color;
    }
}

void ConeIntraction::OnTriggerEnter(Collider& other) {
    if (other.object().tag != "Tyre") return;
    if (ride && !ride->TryBegin()) return;
    Run(Hit());
}

// The constants are marks counted from the touch, so each wait is the difference of two: 0.5 s to
// the notice, 1 s more to the blackout at 1.5, then 0.2 s and 1 s to riding on at 1.7 and control
// at 2.7, or 1 s to the failure at 2.5.
Routine ConeIntraction::Hit() {
    if (_animationHandler) {
        _animationHandler->ActivityCompleted(true);
        _animationHandler->StopCycling();
    }
    SetJoystickShown(false);
    if (joystickControl) joystickControl->FreezeBicycleInput();
    Flicker(FlickerSeconds, FlickerSpeed);
    SoundManager::InvokePlaySound("cycleHit");
    if (shakeCamera && cycleController) {
        shakeCamera->object().SetParent(&cycleController->object());
        shakeCamera->object().Show();
    }
    if (cycleController) cycleController->SetEnabled(false);

    co_await Seconds(NoticeAt);
    if (failedText) {
        if (auto* pop = failedText->Get<TweenAnimation>()) pop->Rewind();
        failedText->Show();
        if (auto* pop = failedText->Get<TweenAnimation>()) pop->Play();
    }
    if (_playerLivesHandler) _playerLivesHandler->HandleLifeDeduction();

    co_await Seconds(BlackoutAt - NoticeAt);
    // The lost heart is counted when its fade starts, so the answer holds here even if the picture
    // is still fading.
    const bool out = _playerLivesHandler && _playerLivesHandler->AllLivesEnded();
    // Ended before the last wait and not released on this path, so the finish line cannot be won
    // during the failure shot.
    if (out && ride) ride->End();
    GameEvent::OnShowTransitionInvoke();
    if (shakeCamera) {
        shakeCamera->object().Hide();
        if (cycleCamera) shakeCamera->object().SetParent(&cycleCamera->object());
    }
    if (out) {
        PlaceRider(failedPosition, failedRotation);
        if (failedCam) failedCam->Show();
        co_await Seconds(FailAt - BlackoutAt);
        GameEvent::InvokeCompletionPopup(false);
        GameEvent::InvokeActivityFailed();
        GameEvent::OnBicycleFailInvoke();
        if (_playerLivesHandler) _playerLivesHandler->object().Hide();
        if (failedText) failedText->Hide();
        SetJoystickShown(false);
        co_return;
    }
    PlaceRider(position, rotation);

    co_await Seconds(RideOnAt - BlackoutAt);
    if (cycleController) cycleController->SetEnabled(true);
    if (failedText) failedText->Hide();
    // The flicker lasts 1.5 s and this step comes at 1.7 s, when OnFrame has normally left the
    // cone red and let go of it. A FlickerSeconds beyond RideOnAt would paint over the restored
    // colour.
    if (_objectMaterial) _objectMaterial->color = _originalColor;

    co_await Seconds(ControlAt - RideOnAt);
    if (joystickControl) joystickControl->UnFreezeBicycleInput();
    if (joystickHandle) {
        Object& stick = joystickHandle->object();
        if (!stick.Children().empty()) stick.Children().front()->Hide();
        stick.Show();
        if (auto* joystick = stick.GetInChildren<VariableJoystick>(true)) joystick->ResetJoystick();
    }
    if (_animationHandler) _animationHandler->ActivityCompleted(false);
    if (ride) ride->Release();
}

void ConeIntraction::PlaceRider(Vec3 localPosition, Vec3 localEuler) {
    if (!player) return;
    player->localPosition = localPosition;
    player->localRotation = FromEuler(localEuler);
}

void ConeIntraction::SetJoystickShown(bool shown) {
    if (joystickHandle) joystickHandle->object().SetActive(shown);
}

void ConeIntraction::Flicker(float duration, float speed) {
    // A call during a flicker is dropped; it neither restarts nor lengthens the one running.
    if (_isFlickering) return;
    _isFlickering = true;
    flickerElapsed_ = 0;
    flickerDuration_ = duration;
    flickerSpeed_ = speed;
    flickerStart_ = Time::Now();
}

void ConeIntraction::OnFrame() {
    if (!_isFlickering) return;
    if (flickerElapsed_ < flickerDuration_) {
        // At speed 2.5 the swing from red to dark red and back takes 2 / 2.5 = 0.8 s.
        const float t = PingPong(static_cast<float>(Time::Now() - flickerStart_) * flickerSpeed_);
        if (_objectMaterial) _objectMaterial->color = Lerp(Red, DarkRed, t);
        flickerElapsed_ += Time::DeltaTime();
        return;
    }
    if (_objectMaterial) _objectMaterial->color = Red;
    _isFlickering = false;
}

} // namespace hr
