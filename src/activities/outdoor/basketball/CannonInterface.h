#pragma once

// The aim and the throw request. Each swipe moves the aim cursor from where it rests: across the
// screen moves it sideways (world z), up the screen raises it (world y), within limits in world
// coordinates. The launcher is aimed at the cursor in the same frame; on release a throw is asked for
// (at most once per cool-down) and the cursor goes back to rest. The teacher's throw animation then
// releases the ball at the latest aim.
//
// The limits keep every aim a real throw: the lowest height is 0 and the highest stays under the line
// of the launch angle from the fire point.

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Events.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace hr {

class CannonController;
class SwipeController;

class CannonInterface : public Component {
public:
    // The release signal of the throw animation.
    static inline Event<> OnThrowBomb;

    Ref<Transform> targetCursor;
    Ref<CannonController> cannon;
    float defaultFireSpeed = 35;
    float defaultFireAngle = 45; // degrees
    Vec3 defaultTargetValue{0};
    Vec2 targetCursorLimitX{0};     // world z: minimum, maximum
    Vec2 targetCursorLimitY{0};     // world y: minimum, maximum
    float swipeSensitivity = 0.01f; // metres a pixel
    Ref<Object> handIcon;
    float animCoolDown = 1.5f;
    float initialFireAngle = 45;
    float initialFireSpeed = 35;
    bool useLowAngle = true;
    bool useInitialAngle = true;
    bool canFire = false;
    Ref<SwipeController> swipeController;
    bool disableSwipe = false;
    float lastPlayTime = 0;
    float ballSpeedMultiplier = 1;
    Ref<Object> canvasObject;

    // Settings for on-screen controls: a text that is not a number leaves the value as it was.
    void SetInitialFireAngle(const std::string& text);
    void SetInitialFireSpeed(const std::string& text);
    void SetLowAngle(bool low) { useLowAngle = low; }
    void UseInitialAngle(bool byAngle) { useInitialAngle = byAngle; }

    // Where a swipe of `delta` pixels puts the cursor from `from`, within the limits.
    Vec3 CursorAfter(Vec3 from, Vec2 delta) const;

    void ThrowBomb();

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnStarted() override;
    void OnFrame() override;
};

} // namespace hr
