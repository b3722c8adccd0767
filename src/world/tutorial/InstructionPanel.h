#pragma once

// An optional panel that can open the tutorial instead of the tap by the stick: its start button
// shrinks it away and starts the walk to the principal.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace hr {

class Button;
class UiRect;

class InstructionPanel : public Component {
public:
    static constexpr float CloseSeconds = 0.25f;

    Ref<Button> StartButton;
    Ref<UiRect> panelRect;

    void OnStartButtonPressed();

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

} // namespace hr
