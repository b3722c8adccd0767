#pragma once

// The tutorial's own hub. The two stages of the tutorial raise these; the flow controller, the
// heads-up display, the school kids and the corridor scenes listen. It stands apart from the tutorial
// so that its listeners can be built before the tutorial is.

#include "core/GameEvent.h"

namespace hr {

class Tutorial_GameEvent : public GameEvent {
public:
    static inline HubEvent<Tutorial_GameEvent, bool> DialoguePanel;
    static inline HubEvent<Tutorial_GameEvent, bool> PrincipleFootPrint;
    static inline HubEvent<Tutorial_GameEvent, bool> ScienceFootPrint;
    static inline HubEvent<Tutorial_GameEvent, bool> GrafitiInteractionActivity;
    static inline HubEvent<Tutorial_GameEvent, bool> BullyInteractionActivity;
    // Once, when the last guided step is done.
    static inline HubEvent<Tutorial_GameEvent> TutorialComplete;
    static inline HubEvent<Tutorial_GameEvent> OnCloseInstructionPanel;

    static void ShowDialoguePanel(bool show) { DialoguePanel.Raise(show); }
    static void InvokePrincipleFootprint(bool show) { PrincipleFootPrint.Raise(show); }
    static void InvokeScienceFootprint(bool show) { ScienceFootPrint.Raise(show); }
    static void InvokeGrafitiInteractionActivity(bool active) { GrafitiInteractionActivity.Raise(active); }
    static void InvokeBullyInteractionActivity(bool active) { BullyInteractionActivity.Raise(active); }
    static void InvokeTutorialComplete() { TutorialComplete.Raise(); }
    static void InvokeCloseInstructionPanel() { OnCloseInstructionPanel.Raise(); }
};

} // namespace hr
