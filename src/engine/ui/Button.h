#pragma once

// A pressable control. It answers the moment a finger lands: its graphic darkens and sinks, and a
// release still over it raises onClick. `interactable` is the button's own switch, shown by a faded
// look; a disabled button component keeps its look but ignores presses. Either way its graphic still
// takes the touch, so a press on it never falls through to the world.
//
//   auto& play = panelButton.Add<Button>();
//   play.onClick.Add(this, &PlayPrompt::OnPlay);

#include "engine/scene/Events.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiWidget.h"

namespace hr {

class Button : public UiWidget {
public:
    bool interactable = true;
    Event<> onClick;
    // What darkens; the graphic on the button's own object when not set.
    Ref<Graphic> targetGraphic;
    // What sinks; the button's own rectangle when not set. A face over a separate lip sinks onto it.
    Ref<UiRect> sinking;
    Color normalTint{1, 1, 1, 1};
    Color pressedTint{0.82f, 0.82f, 0.86f, 1};
    Color disabledTint{0.72f, 0.72f, 0.72f, 0.6f};
    // How far the button's picture and its children sink while pressed, in reference pixels.
    float pressDepth = 8;

    // Interactable here and in every canvas group above, enabled and shown.
    bool IsInteractable() const;
    bool IsPressed() const { return pressed_ && over_; }
    // Sets the look for the current state; the interface calls it every frame.
    void RefreshLook();
    // The same, told whether the canvas groups above let it be used (the interface's pass down the
    // tree knows, so it need not be looked up again for each button).
    void RefreshLook(bool groupsInteractable);

protected:
    void OnEnabled() override { RefreshLook(); }
    void OnDisabled() override;
    void OnPointerEnter(const PointerEvent&) override;
    void OnPointerExit(const PointerEvent&) override;
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void OnPointerClick(const PointerEvent&) override;

private:
    Graphic* Target() const;
    UiRect* Sinking() const;

    bool pressed_ = false;
    bool over_ = false;
};

} // namespace hr
