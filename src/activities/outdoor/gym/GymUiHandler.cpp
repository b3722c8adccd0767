/*
 * Moves the gym's screens along with the bout. Starting clears the play panel, shows the meter
 * background and countdown, and raises the activation event that the bout's manager answers. Later
 * the hub drives it: a full meter hides the canvas, and a time-out hides the play panel and passes
 * the failure on to the game-wide events.
 */
#include "activities/outdoor/gym/GymUiHandler.h"

#include "activities/outdoor/gym/GymActivityEvents.h"
#include "core/GameEvent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace hr {

void GymUiHandler::OnEnabled() {
    GymActivityEvents::OnMeterFull.Add(this, &GymUiHandler::DisableUI);
    GymActivityEvents::TimeIsOver.Add(this, &GymUiHandler::DisplayFailPanel);
}

void GymUiHandler::OnDisabled() {
    GymActivityEvents::OnMeterFull.Remove(this, &GymUiHandler::DisableUI);
    GymActivityEvents::TimeIsOver.Remove(this, &GymUiHandler::DisplayFailPanel);
}

void GymUiHandler::RewardReceivedEvent() {
    GameEvent::InvokeOnOverlayPanel(false);
    if (playPanel) playPanel->Hide();
    if (fillerImageBg) fillerImageBg->Show();
    if (countdownText) countdownText->object().Show();
    // The countdown label is shown before this raise, because the manager begins writing its
    // numbers there in response.
    GymActivityEvents::InvokeActivateGymActivity();
    GameEvent::InvokeOnDisableProgressBar();
}

void GymUiHandler::AddClickListners() {
    if (laterBtn) laterBtn->onClick.Add(this, &GymUiHandler::OnPress_LaterBtn);
}

void GymUiHandler::OnPress_LaterBtn() {
    ClickedLater(ActivityName);
    GymActivityEvents::DiscardActivity.Raise();
}

void GymUiHandler::DisableUI() {
    if (canvasObject) canvasObject->Hide();
}

void GymUiHandler::DisplayFailPanel() {
    if (gamePlayPanel) gamePlayPanel->Hide();
    GameEvent::InvokeCompletionPopup(false);
    GameEvent::InvokeActivityFailed();
}

void GymUiHandler::OnFailAnimiationComplete() {}

void GymUiHandler::CallFailEvent() {
    GameEvent::OnClassExit();
}

} // namespace hr
