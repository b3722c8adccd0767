#pragma once

// The on-screen stick. A finger on it deflects the knob (`handle`) inside its ring (`background`);
// the deflection, each axis in -1..1 and at most 1 long, is what the walk and the bicycle read. The
// stick can be limited to one axis, have a dead zone, and snap an axis to -1, 0 or 1. Every class exit
// recentres it, so the teacher stands still on the way back even with a finger still down. Hidden, it
// recentres too: a finger lifted while a panel hides the stick goes unheard, and would otherwise leave
// the teacher walking on her own once the panel closes.

#include "engine/math/Math.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UiWidget.h"

namespace hr {

class Canvas;
class UiRect;

enum class AxisOptions { Both = 0, Horizontal = 1, Vertical = 2 };

class Joystick : public UiWidget {
public:
    float handleRange = 1; // how far the knob travels, in ring radii
    float deadZone = 0;    // a deflection this long or shorter reads as none
    AxisOptions axisOptions = AxisOptions::Both;
    bool snapX = false;
    bool snapY = false;

    Ref<UiRect> background;
    Ref<UiRect> handle; // a child of the background
    Ref<UiRect> baseRect;
    Ref<Canvas> canvas;
    Vec2 input{0};

    float Horizontal() const;
    float Vertical() const;
    Vec2 Direction() const { return {Horizontal(), Vertical()}; }

    float HandleRange() const { return handleRange; }
    void SetHandleRange(float value) { handleRange = std::abs(value); }
    float DeadZone() const { return deadZone; }
    void SetDeadZone(float value) { deadZone = std::abs(value); }
    AxisOptions GetAxisOptions() const { return axisOptions; }
    void SetAxisOptions(AxisOptions value) { axisOptions = value; }
    bool SnapX() const { return snapX; }
    void SetSnapX(bool value) { snapX = value; }
    bool SnapY() const { return snapY; }
    void SetSnapY(bool value) { snapY = value; }

    // Recentres the knob and clears the deflection.
    void ResetJoystick();

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;
    void OnDisabled() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    // The dead zone and the rim. A subclass may act on the deflection first; `magnitude` is its length
    // and `radius` the ring's, in reference pixels.
    virtual void HandleInput(float magnitude, Vec2 normalised, Vec2 radius);
    // Reads the finger's deflection from the ring's centre and places the knob.
    void Deflect(Vec2 screenPosition);

private:
    float SnapFloat(float value, AxisOptions snapAxis) const;
};

} // namespace hr
