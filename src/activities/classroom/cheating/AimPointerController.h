#pragma once

// The player's control in the cheating lesson. Dragging turns the lesson's camera within its limits;
// the cross-hair marks the middle of the view, and a ray along the camera finds the student there.
// Held on a cheater, the camera settles on the student's chest and zooms in to frame it from the desk to
// above its head, and the meter fills; full while the student still cheats, the
// student is caught, the popup sending it out bounces in with the teacher's voice, and the catch is
// counted as the popup goes.
//
//     auto& aim = lesson.AddChild("Aim").Add<AimPointerController>();
//     aim.playerCamera = aimShot.transform();        // the ray's origin and direction
//     aim.playerVirtualCamera = aimShot;             // turned and zoomed
//     aim.aimPointer = crossHair; aim.PointerFiller = meterFill; aim.GetOutPopup = popup;

#include <memory>

#include "core/DBVariables.h"
#include "engine/math/Math.h"
#include "engine/physics/Layers.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/timing/Routine.h"
#include "engine/timing/Tween.h"

namespace hr {

class CheatingActivityManager;
class Image;
class Shot;
class StudentCheatingHandler;
class Transform;
class UiRect;

class AimPointerController : public Component {
public:
    static constexpr float StartDelay = 1.0f;
    static constexpr float PopupSeconds = 0.5f;
    static constexpr float PopupHoldSeconds = 2.0f;

    Ref<hr::CheatingActivityManager> CheatingActivityManager;
    Ref<Image> PointerFiller;
    Ref<Transform> GetOutPopup;
    Ref<Object> InfinityHand;
    std::shared_ptr<DBBool> IsMaleTeacher;
    // The cross-hair, placed in screen pixels from the bottom left.
    Ref<UiRect> aimPointer;
    // Where the aim ray starts and which way it goes.
    Ref<Transform> playerCamera;
    Ref<Shot> playerVirtualCamera;
    LayerMask StudentLayer = AllLayers;

    float cameraSensitivity = 0.1f;
    float verticalMinAngle = -60, verticalMaxAngle = 60;
    float horizontalMinAngle = -180, horizontalMaxAngle = 180;
    float smoothFactor = 5;
    float fillDuration = 3;
    float normalFOV = 60;
    float cheatingFOV = 20; // the narrowest the close-up zooms, for a cheater at the back
    float smoothFOVSpeed = 5;
    // The close-up on a cheater: the view settles on this point of the student (metres above where it
    // sits, its chest), so its face stands clear above the cross-hair, and zooms until this much of the
    // student fills the picture from top to bottom, and no less than this much from side to side: a
    // cheater leans out over the next desk, and the tall picture is narrow.
    float closeUpAimHeight = 0.55f;
    float closeUpFrameMetres = 1.5f;
    float closeUpFrameWidthMetres = 1.1f;
    float closeUpSettleSpeed = 4;

    float targetFOV = 60;
    float targetFillAmount = 0;
    float currentFillAmount = 0;
    TweenHandle fillSequence;
    bool isPointerFilling = false;
    Vec3 lastMousePosition{0};
    float currentVerticalAngle = 0, currentHorizontalAngle = 0;
    Vec2 aimPointerTargetPosition{0};
    bool isStartAiming = false;
    Ref<StudentCheatingHandler> _lastDetectedStudent;

    void SetAimPositionToCenter();
    // Turns the camera by a drag of (dx, dy) pixels.
    void RotateCamera(Vec2 delta);
    void DetectStudent();
    void UpdatePointerFill();
    void ResetPointerFill();

protected:
    void OnEnabled() override;
    void OnStarted() override;
    void OnFrame() override;

private:
    Routine BeginAiming();
    void CatchCheck();
    void ShowPopup();
    void HideGetOutPopup();
    void UpdateZoom();
    // While the meter fills on a cheater, turns the view a little each frame towards its close-up.
    void SettleOnCheater();
    // The student the aim was on is no longer in the close-up.
    void LeaveCloseUp();
    Vec3 CloseUpPoint(const StudentCheatingHandler& student) const;
    float CloseUpFieldOfView(const StudentCheatingHandler& student) const;
};

} // namespace hr
