/*
 * Listens for OnStudentAnswer from creation to destruction and shows the panel through a delayed
 * call; nothing here hides it again.
 */
#include "activities/classroom/questionanswer/Gk_UiManager.h"

#include "activities/classroom/questionanswer/GK_GameEvent.h"
#include "engine/scene/Object.h"

namespace hr {

void Gk_UiManager::OnCreated() {
    GK_GameEvent::OnStudentAnswer.Add(this, &Gk_UiManager::MarkingPanelOpen);
}

void Gk_UiManager::OnDestroyed() {
    GK_GameEvent::OnStudentAnswer.Remove(this, &Gk_UiManager::MarkingPanelOpen);
}

void Gk_UiManager::MarkingPanelOpen() {
    // Select raises the answer event one second after the tap, so the panel opens 1.0 + 0.5 = 1.5
    // seconds after it.
    Invoke(&Gk_UiManager::Delay, OpenDelay);
}

void Gk_UiManager::Delay() {
    if (MarkingPanel) MarkingPanel->Show();
}

} // namespace hr
