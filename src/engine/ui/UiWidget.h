#pragma once

// The base of an interface control that hears fingers: a button, a joystick, a drag pad. A press
// goes to the topmost graphic that takes touches; the nearest object at or above it that carries a
// widget hears the press, and every enabled widget on that object is told, in this order:
//   enter, down, (begin drag, drag ..., ) up, click (released still over it), end drag, exit.
// Enter and exit also follow a held finger that slides on or off. A widget hears nothing while it is
// disabled or its object is hidden.

#include "engine/scene/Component.h"
#include "engine/ui/PointerEvent.h"

namespace hr {

class UiWidget : public Component {
protected:
    friend class UiModule;

    // Down, up and click are the hooks every component has; these add the rest.
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};

} // namespace hr
