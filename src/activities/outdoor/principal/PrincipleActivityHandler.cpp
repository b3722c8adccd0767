/*
 * Decides which of the principal's two scenes is on offer and places him for it. The start of a
 * scene only flips the stored flag; the figure and the interaction points follow when
 * EnableActivity runs, at start and at each class exit.
 */
#include "activities/outdoor/principal/PrincipleActivityHandler.h"

#include "core/GameEvent.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace hr {

void PrincipleActivityHandler::OnEnabled() {
    GameEvent::OnPrincipleActivity.Add(this, &PrincipleActivityHandler::UpdateStatus);
    GameEvent::OnExitClass.Add(this, &PrincipleActivityHandler::EnableActivity);
}

void PrincipleActivityHandler::OnDisabled() {
    GameEvent::OnPrincipleActivity.Remove(this, &PrincipleActivityHandler::UpdateStatus);
    GameEvent::OnExitClass.Remove(this, &PrincipleActivityHandler::EnableActivity);
}

void PrincipleActivityHandler::OnStarted() {
    EnableActivity();
}

// Both flags must exist and be true. While IsIntroFTUE is false, flips of the other flag are still
// stored but the errand stays on offer.
bool PrincipleActivityHandler::OffersLateScene() const {
    return IsIntroFTUE && IsIntroFTUE->GetValue() && IsTeacherLateActivity && IsTeacherLateActivity->GetValue();
}

void PrincipleActivityHandler::EnableActivity() {
    // One reading decides the spot and both points, so they always agree.
    const bool late = OffersLateScene();
    const Ref<Transform>& spot = late ? LateTransform : FindTransform;
    if (Principle && spot) Principle->SetPosition(spot->Position());
    if (TeacherLateInteraction) TeacherLateInteraction->SetActive(late);
    if (FindingObjectInteraction) FindingObjectInteraction->SetActive(!late);
}

void PrincipleActivityHandler::UpdateStatus() {
    if (IsTeacherLateActivity) IsTeacherLateActivity->SetValue(!IsTeacherLateActivity->GetValue());
}

} // namespace hr
