/*
 * Drives the guided steps from a stored counter that starts at -1. Entering a class hides the
 * current step's objects; leaving one advances the counter and shows the next step's. Nothing
 * advances until both first-stage flags are set, nor after the intro flag is. A counter outside
 * the step range ends the stage.
 */
#include "world/tutorial/TutorialFlowManager.h"

#include <string>

#include "core/GameEvent.h"
#include "engine/scene/Object.h"
#include "services/analytics/GAHandler.h"
#include "world/tutorial/Tutorial_GameEvent.h"

namespace hr {
namespace {

void SetShown(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Indices into StepNames, TutorialFootPrint and ActivityInteraction, so they must move with the
// order of those arrays.
constexpr int GraffitiStep = 1, BullyStep = 3, FootballStep = 4, ErrandStep = 6;

} // namespace

void TutorialFlowManager::OnCreated() {
    GameEvent::OnEnterClass.Add(this, &TutorialFlowManager::DisableAllInteraction);
    GameEvent::OnEnterClass.Add(this, &TutorialFlowManager::DisableCurrentInteraction);
    GameEvent::OnExitClass.Add(this, &TutorialFlowManager::UpdateTutorialCount);
}

void TutorialFlowManager::OnDestroyed() {
    GameEvent::OnEnterClass.Remove(this, &TutorialFlowManager::DisableAllInteraction);
    GameEvent::OnEnterClass.Remove(this, &TutorialFlowManager::DisableCurrentInteraction);
    GameEvent::OnExitClass.Remove(this, &TutorialFlowManager::UpdateTutorialCount);
}

// A flag that was never assigned counts as not done, which keeps the whole stage idle.
bool TutorialFlowManager::FirstStageDone() const {
    return IsTutorialFinish && IsTutorialFinish->GetValue() && IsLockTutorialComplete &&
           IsLockTutorialComplete->GetValue();
}

bool TutorialFlowManager::Guiding() const {
    return FirstStageDone() && !(IsIntroFTUE && IsIntroFTUE->GetValue());
}

// Without a counter this gives -1, the same as a stage that has not begun.
int TutorialFlowManager::Count() const {
    return TutorialCount ? TutorialCount->GetValue() : -1;
}

void TutorialFlowManager::OnStarted() {
    // A fresh counter is advanced from -1 to 0. Any other value is a stage being resumed, so its
    // step is shown again without counting it as done.
    if (Guiding() && Count() == -1)
        UpdateTutorialCount();
    else
        GetTutorialActivity();
}

void TutorialFlowManager::UpdateTutorialCount() {
    if (!Guiding()) return;
    // A step left without its activity starting (one not in the game) would keep its line for good.
    DisableCurrentInteraction();
    Tutorial_GameEvent::InvokeGrafitiInteractionActivity(false);
    SetShown(TutorialObject, true);
    // The old step's objects are looked up by the counter, so they had to be hidden before it
    // changes. Going from 6 to 7 reaches StepCount, and GetTutorialActivity then finishes the
    // stage.
    if (TutorialCount) TutorialCount->SetValue(Count() + 1);
    GetTutorialActivity();
}

void TutorialFlowManager::GetTutorialActivity() {
    if (!Guiding()) return;
    SetShown(HistoryFootPrint, false);
    SetShown(PrincipleActivity, false);
    GameEvent::InvokeOnPrincipleActivityFinish(false);
    const int step = Count();
    if (step < 0 || step >= StepCount) {
        AllTutorialComplete();
        return;
    }
    GAHandler::LogDesignEvent("Tutorial:" + std::string(StepNames[std::size_t(step)]) + ":Start");
    if (step == GraffitiStep) Tutorial_GameEvent::InvokeGrafitiInteractionActivity(true);
    if (step == BullyStep) Tutorial_GameEvent::InvokeBullyInteractionActivity(true);
    // Takes back what the step before switched on; the graffiti activity is switched off in
    // UpdateTutorialCount instead.
    if (step == FootballStep) Tutorial_GameEvent::InvokeBullyInteractionActivity(false);
    if (step == ErrandStep) SetShown(PrincipleActivity, true);
    SetShown(TutorialFootPrint[std::size_t(step)], true);
    SetShown(ActivityInteraction[std::size_t(step)], true);
}

void TutorialFlowManager::DisableAllInteraction() {
    if (FirstStageDone()) GameEvent::InvokeOnPrincipleActivityFinish(false);
}

void TutorialFlowManager::DisableCurrentInteraction() {
    if (!FirstStageDone()) return;
    const int step = Count();
    if (step < 0 || step >= StepCount) return;
    SetShown(TutorialFootPrint[std::size_t(step)], false);
    SetShown(ActivityInteraction[std::size_t(step)], false);
}

void TutorialFlowManager::AllTutorialComplete() {
    // Set before the event goes out, so a listener that leads back here finds Guiding() false.
    if (IsIntroFTUE) IsIntroFTUE->SetValue(true);
    Tutorial_GameEvent::InvokeTutorialComplete();
    SetShown(PrincipleActivity, true);
}

} // namespace hr
