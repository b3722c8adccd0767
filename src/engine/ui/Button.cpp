/*
 * Turns pointer events into a pressed flag and an over flag, from which RefreshLook derives the
 * tint and the sink offset. A press lasts from down to up, so sliding off lifts the button and
 * sliding back sinks it again. A click is checked afresh when it arrives, whatever the press
 * found.
 */
#include "engine/ui/Button.h"

#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"

namespace hr {

bool Button::IsInteractable() const {
    return interactable && Enabled() && IsLive() && GroupStateOf(object()).interactable;
}

Graphic* Button::Target() const {
    if (Graphic* g = targetGraphic.Get()) return g;
    return object().Get<Graphic>();
}

UiRect* Button::Sinking() const {
    if (UiRect* r = sinking.Get()) return r;
    return object().Get<UiRect>();
}

void Button::RefreshLook() {
    RefreshLook(GroupStateOf(object()).interactable);
}

void Button::RefreshLook(bool groupsInteractable) {
    bool sunk = IsPressed() && interactable && Enabled() && IsLive() && groupsInteractable;
    // Being switched off, here or by a group, outranks a press; a disabled component alone still
    // gets normalTint.
    Color tint = !groupsInteractable || !interactable ? disabledTint : sunk ? pressedTint : normalTint;
    if (Graphic* g = Target()) g->SetStateTint(tint);
    if (UiRect* r = Sinking()) r->drawOffset = sunk ? Vec2(0, -pressDepth) : Vec2(0);
}

void Button::OnDisabled() {
    // Cleared so that a press cut short does not show as sunk when the button is enabled again.
    pressed_ = false;
    over_ = false;
    if (UiRect* r = Sinking()) r->drawOffset = Vec2(0);
}

void Button::OnPointerEnter(const PointerEvent&) {
    over_ = true;
    RefreshLook();
}

void Button::OnPointerExit(const PointerEvent&) {
    over_ = false;
    RefreshLook();
}

void Button::OnPointerDown(const PointerEvent&) {
    pressed_ = IsInteractable();
    over_ = true;
    RefreshLook();
}

void Button::OnPointerUp(const PointerEvent&) {
    pressed_ = false;
    RefreshLook();
}

void Button::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) onClick.Raise();
}

} // namespace hr
