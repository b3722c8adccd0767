/*
 * Closes the start panel when its button is pressed: the object shrinks to nothing, then the close
 * event is raised and the object destroyed. The button holds the handler only between enabling and
 * disabling.
 */
#include "world/tutorial/InstructionPanel.h"

#include "core/SoundManager.h"
#include "engine/scene/Object.h"
#include "engine/timing/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRect.h"
#include "world/tutorial/Tutorial_GameEvent.h"

namespace hr {

void InstructionPanel::OnEnabled() {
    if (!panelRect) panelRect = object().Get<UiRect>();
    if (StartButton) StartButton->onClick.Add(this, &InstructionPanel::OnStartButtonPressed);
}

void InstructionPanel::OnDisabled() {
    if (StartButton) StartButton->onClick.Remove(this, &InstructionPanel::OnStartButtonPressed);
}

void InstructionPanel::OnStartButtonPressed() {
    SoundManager::InvokePlaySound("ButtonClick1");
    Ref<InstructionPanel> self(this);
    Tween::Scale(&object().transform(), 0.0f, CloseSeconds).OnComplete([self] {
        // The callback runs CloseSeconds after the press, and the panel may have gone by then.
        if (!self) return;
        Tutorial_GameEvent::InvokeCloseInstructionPanel();
        self->object().Destroy();
    });
}

} // namespace hr
