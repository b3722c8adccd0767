/*
 * On each frame with a press, the drag turns the camera, a forward ray finds the student, and a
 * cheater newly under it sets the goals that the meter and the zoom then follow over time.
 * _lastDetectedStudent links these steps, since settling, the catch check and leaving the close-up
 * all act on it. The two current angles are the record of the view: dragging and settling both
 * write them and rebuild the rotation from them. OnFrame does nothing until BeginAiming has
 * finished its wait.
 */
#include "activities/classroom/cheating/AimPointerController.h"

#include <algorithm>
#include <cmath>

#include <spdlog/spdlog.h>

#include "activities/classroom/cheating/CheatingActivityManager.h"
#include "activities/classroom/cheating/StudentCheatingHandler.h"
#include "core/GameEvent.h"
#include "core/SoundManager.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Shot.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/timing/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiTween.h"

namespace hr {

void AimPointerController::OnEnabled() {
    targetFOV = normalFOV;
}

void AimPointerController::OnStarted() {
    Run(BeginAiming());
}

Routine AimPointerController::BeginAiming() {
    if (!aimPointer || !playerCamera) {
        spdlog::error("Aim Pointer and Camera must be assigned in the inspector.");
        co_return;
    }
    co_await Seconds(StartDelay);
    // The goal starts where the cross-hair already is, so it stays put until
    // SetAimPositionToCenter moves the goal. The flag is set last because it opens OnFrame, which
    // uses this goal.
    aimPointerTargetPosition = aimPointer->AnchoredPosition();
    isStartAiming = true;
}

void AimPointerController::OnFrame() {
    if (!isStartAiming) return;
    const Vec2 mouse = Input::MousePosition();
    bool pressed = false;
    if (Input::TouchCount() > 0) {
        const Touch& touch = Input::GetTouch(0);
        if (touch.phase == TouchPhase::Moved) RotateCamera(touch.deltaPosition);
        pressed = true;
    } else if (Input::GetMouseButton(0)) {
        RotateCamera(mouse - Vec2(lastMousePosition));
        pressed = true;
    }
    if (pressed) {
        DetectStudent();
        UpdatePointerFill();
        if (InfinityHand) InfinityHand->Hide();
    }
    if (aimPointer) {
        // Covers a share of the way that is left: with smoothFactor 5 and a frame of 0.02 s, a
        // tenth of it. The clamp keeps a long frame from overshooting.
        const float t = std::clamp(Time::DeltaTime() * smoothFactor, 0.0f, 1.0f);
        aimPointer->SetAnchoredPosition(glm::mix(aimPointer->AnchoredPosition(), aimPointerTargetPosition, t));
    }
    // Updated on frames without a press too, so a press begins with that frame's movement and not
    // with the whole distance since the last drag.
    lastMousePosition = Vec3(mouse, 0);
    SettleOnCheater();
    UpdateZoom();
}

void AimPointerController::RotateCamera(Vec2 delta) {
    // At the default sensitivity of 0.1, a drag of 100 pixels along x adds 10 degrees. The y part
    // is subtracted because a negative vertical angle looks up, as in SettleOnCheater. The stored
    // angle itself is clamped, so dragging back from a limit takes effect at once.
    currentHorizontalAngle =
        std::clamp(currentHorizontalAngle + cameraSensitivity * delta.x, horizontalMinAngle, horizontalMaxAngle);
    currentVerticalAngle =
        std::clamp(currentVerticalAngle - cameraSensitivity * delta.y, verticalMinAngle, verticalMaxAngle);
    if (playerVirtualCamera)
        playerVirtualCamera->transform().localRotation = FromEuler({currentVerticalAngle, currentHorizontalAngle, 0});
    SetAimPositionToCenter();
}

void AimPointerController::SetAimPositionToCenter() {
    aimPointerTargetPosition = ReferenceScreen * 0.5f;
}

void AimPointerController::DetectStudent() {
    if (!playerCamera) return;
    const RaycastHit hit = PhysicsWorld::Of(world()).Raycast(playerCamera->Position(), playerCamera->Forward(),
                                                             Unlimited, {StudentLayer, true});
    auto* student = hit ? hit.collider->object().GetInParent<StudentCheatingHandler>() : nullptr;
    if (!student) {
        // Nothing, or something that is no student: the meter starts again.
        ResetPointerFill();
        LeaveCloseUp();
        _lastDetectedStudent.Reset();
        targetFOV = normalFOV;
        return;
    }
    // Staying on one student must not start its close-up again on each pressed frame.
    if (_lastDetectedStudent.Get() == student) return;
    // Has to run before the reference changes, because it acts on the student still held there.
    LeaveCloseUp();
    _lastDetectedStudent = *student;
    if (!student->IsCheating || student->IsStudentGoOutTheClass) {
        ResetPointerFill();
        targetFOV = normalFOV;
    } else {
        targetFOV = CloseUpFieldOfView(*student);
        // This only sets the goal; UpdatePointerFill, which OnFrame calls next, starts the meter.
        targetFillAmount = 1;
        student->SetInCloseUp(true);
    }
}

void AimPointerController::LeaveCloseUp() {
    if (StudentCheatingHandler* student = _lastDetectedStudent.Get()) student->SetInCloseUp(false);
}

Vec3 AimPointerController::CloseUpPoint(const StudentCheatingHandler& student) const {
    return student.transform().Position() + Axis::Up * closeUpAimHeight;
}

float AimPointerController::CloseUpFieldOfView(const StudentCheatingHandler& student) const {
    const float distance = glm::length(CloseUpPoint(student) - playerCamera->Position());
    // The wanted width is turned into the picture height that shows it at the screen's
    // proportions, and the larger height satisfies both wishes.
    const float tall = std::max(closeUpFrameMetres, closeUpFrameWidthMetres * ReferenceScreen.y / ReferenceScreen.x);
    // With tall at 1.5, a student 3 m away gives 2 * atan(0.25), about 28 degrees. At 5 m it gives
    // about 17, which the clamp raises to the default cheatingFOV of 20. The floor of 0.1 m avoids
    // dividing by zero.
    const float fov = 2 * glm::degrees(std::atan(tall * 0.5f / std::max(distance, 0.1f)));
    return std::clamp(fov, cheatingFOV, normalFOV);
}

void AimPointerController::SettleOnCheater() {
    StudentCheatingHandler* student = _lastDetectedStudent.Get();
    if (!isPointerFilling || !student || !student->IsCheating || student->IsStudentGoOutTheClass) return;
    if (!playerVirtualCamera || !playerCamera) return;
    const Transform* rig = playerVirtualCamera->transform().Parent();
    Vec3 towards = CloseUpPoint(*student) - playerCamera->Position();
    // The angles end up in a local rotation, so the direction must first be brought into the
    // parent's space.
    if (rig) towards = rig->InverseTransformDirection(towards);
    // Yaw is 0 along +z and grows towards +x: 1 m along x and 2 m along z give about 27 degrees.
    // Below, y is negated so that a target above the camera gets a negative pitch.
    const float yaw = glm::degrees(std::atan2(towards.x, towards.z));
    const float pitch = glm::degrees(std::atan2(-towards.y, std::hypot(towards.x, towards.z)));
    const float t = std::clamp(Time::DeltaTime() * closeUpSettleSpeed, 0.0f, 1.0f);
    currentHorizontalAngle =
        std::clamp(glm::mix(currentHorizontalAngle, yaw, t), horizontalMinAngle, horizontalMaxAngle);
    currentVerticalAngle = std::clamp(glm::mix(currentVerticalAngle, pitch, t), verticalMinAngle, verticalMaxAngle);
    playerVirtualCamera->transform().localRotation = FromEuler({currentVerticalAngle, currentHorizontalAngle, 0});
}

void AimPointerController::ResetPointerFill() {
    isPointerFilling = false;
    targetFillAmount = 0;
    fillSequence.Kill();
    if (PointerFiller) PointerFiller->SetFillAmount(0);
}

void AimPointerController::UpdatePointerFill() {
    // isPointerFilling keeps a running fill from being restarted on each pressed frame. With
    // currentFillAmount at 0, a goal of 0 starts nothing.
    if (targetFillAmount == currentFillAmount || isPointerFilling || !PointerFiller) return;
    fillSequence.Kill();
    isPointerFilling = true;
    // By default the fill takes 3 s and a cheat lasts 5 s, so a fill begun more than 2 s into the
    // cheat completes after it has ended, and CatchCheck turns it down.
    fillSequence = UiTween::Fill(PointerFiller, targetFillAmount, fillDuration).OnComplete([this] { CatchCheck(); });
}

void AimPointerController::CatchCheck() {
    StudentCheatingHandler* student = _lastDetectedStudent.Get();
    if (!student || !student->IsCheating || student->IsStudentGoOutTheClass) {
        // The cheat ended while the meter ran.
        ResetPointerFill();
        targetFOV = normalFOV;
        return;
    }
    isPointerFilling = false;
    targetFillAmount = 0;
    if (PointerFiller) PointerFiller->SetFillAmount(0);
    targetFOV = normalFOV;
    // The student comes off the list before it is sent out, so the next pick cannot fall on it.
    if (CheatingActivityManager) CheatingActivityManager->RemoveStudentFromList(*student);
    GameEvent::OnTeacherMarkingInvoke();
    student->StudentOutTheClass();
    // With this collider off, the aim ray no longer stops at it while the student walks away.
    if (auto* body = student->object().Get<Collider>()) body->SetEnabled(false);
    // The popup is its own sequence: resetting the meter (a finger still down) cannot stop it.
    ShowPopup();
}

void AimPointerController::ShowPopup() {
    SoundManager::InvokePlaySound(IsMaleTeacher && IsMaleTeacher->GetValue() ? "GotchaMale" : "GotchaFemale");
    if (!GetOutPopup) {
        // Without a popup the catch is still counted, after the same 2.5 s that the bounce and the
        // hold would take.
        Invoke(&AimPointerController::HideGetOutPopup, PopupSeconds + PopupHoldSeconds);
        return;
    }
    GetOutPopup->object().Show();
    Tween::Scale(GetOutPopup, 1.0f, PopupSeconds).SetEase(Ease::OutBounce).OnComplete([this] {
        Invoke(&AimPointerController::HideGetOutPopup, PopupHoldSeconds);
    });
}

void AimPointerController::HideGetOutPopup() {
    // Shrunk back to 0 so that the next popup grows from nothing again.
    if (GetOutPopup) GetOutPopup->localScale = Vec3(0);
    if (CheatingActivityManager) CheatingActivityManager->ActivityClose();
}

void AimPointerController::UpdateZoom() {
    if (!playerVirtualCamera) return;
    float& fov = playerVirtualCamera->fieldOfView;
    // With speed 5 and a frame of 0.02 s, a tenth of the gap closes: from 60 towards 20 the view
    // goes to 56, then 52.4.
    fov += (targetFOV - fov) * std::clamp(Time::DeltaTime() * smoothFOVSpeed, 0.0f, 1.0f);
}

} // namespace hr
