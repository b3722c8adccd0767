/*
 * Shows the state of the shoot-out by switching images on and off in response to its events.
 * RewardAction starts play by raising PlayActivity, which also comes back to this class and shows
 * the swipe hint. Each verdict then fills one indicator and shows its image, BallRespawned clears
 * that image for the next shot, and DisableGoalUI swaps in the end picture. The images may be
 * unset, as SetShown skips null references.
 */
#include "activities/outdoor/football/FootballUIHandler.h"

#include <spdlog/spdlog.h>

#include "activities/outdoor/football/FootballActivityEvents.h"
#include "activities/outdoor/football/FootballActivityManager.h"
#include "engine/ui/Button.h"

namespace hr {

using Events = FootballActivityEvents;

namespace {
void SetShown(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}
} // namespace

void FootballUIHandler::OnEnabled() {
    Events::PlayActivity.Add(this, &FootballUIHandler::EnableHandImg);
    // The hint is shown on PlayActivity alone, so once the first kick hides it, later spots do not
    // bring it back.
    Events::BallReleased.Add(this, &FootballUIHandler::DisableHandImg);
    Events::OnGoal.Add(this, &FootballUIHandler::HandleGoalEvent);
    Events::OnGoalMissed.Add(this, &FootballUIHandler::HandleGoalMissedEvent);
    Events::BallRespawned.Add(this, &FootballUIHandler::DisableUI);
    Events::BallActivityCompleted.Add(this, &FootballUIHandler::DisableUI);
    Events::DisableGoalUI.Add(this, &FootballUIHandler::DisableUIEnd);
}

void FootballUIHandler::OnDisabled() {
    Events::PlayActivity.Remove(this, &FootballUIHandler::EnableHandImg);
    Events::BallReleased.Remove(this, &FootballUIHandler::DisableHandImg);
    Events::OnGoal.Remove(this, &FootballUIHandler::HandleGoalEvent);
    Events::OnGoalMissed.Remove(this, &FootballUIHandler::HandleGoalMissedEvent);
    Events::BallRespawned.Remove(this, &FootballUIHandler::DisableUI);
    Events::BallActivityCompleted.Remove(this, &FootballUIHandler::DisableUI);
    Events::DisableGoalUI.Remove(this, &FootballUIHandler::DisableUIEnd);
}

void FootballUIHandler::RewardAction() {
    GameEvent::InvokeOnOverlayPanel(false);
    SetShown(playPanel, false);
    // Listeners must have subscribed by now to hear this; the manager and the keeper do so when
    // they are enabled.
    Events::InvokePlayActivity();
    GameEvent::InvokeOnDisableProgressBar();
}

void FootballUIHandler::AddListners() {
    if (playBtn) playBtn->onClick.Add(this, &FootballUIHandler::OnPress_PlayBtn);
    if (laterBtn) laterBtn->onClick.Add(this, &FootballUIHandler::OnPress_LaterBtn);
}

void FootballUIHandler::OnPress_PlayBtn() {
    // RewardAction is the callback here, so a rewarded start takes the same path as the one from
    // OnStarted.
    PlayWithRad(RewardedPlacement::FootballActivity, this, &FootballUIHandler::RewardAction);
}

void FootballUIHandler::OnPress_LaterBtn() {
    LeaveActivity(ActivityName);
}

void FootballUIHandler::EnableHandImg() {
    SetShown(handImg, true);
}

void FootballUIHandler::DisableHandImg() {
    SetShown(handImg, false);
}

void FootballUIHandler::HandleGoalEvent() {
    FillIndicator(true);
    SetShown(goalImg, true);
}

void FootballUIHandler::HandleGoalMissedEvent() {
    FillIndicator(false);
    SetShown(missedImg, true);
}

void FootballUIHandler::FillIndicator(bool goal) {
    if (!footballActivityManager) return;
    // TotalGoalCount serves as a countdown of unfilled indicators, not as a tally of goals.
    // Starting at 3, the shots fill indices 2, 1 and 0, so the row fills from its last entry to
    // its first.
    const int i = footballActivityManager->TotalGoalCount() - 1;
    // The count is left unchanged on this path. With a count of 3 and only two indicators, index 2
    // is refused on every shot and no indicator is filled, so the count must not exceed the list's
    // size.
    if (i < 0 || i >= static_cast<int>(goalIndicators.size())) {
        spdlog::warn("Invalid goal index. Ensure TotalGoalCount and goalIndicators are synced.");
        return;
    }
    SetShown(goalIndicators[i].tickImage, goal);
    SetShown(goalIndicators[i].crossImage, !goal);
    footballActivityManager->TotalGoalCount(i);
}

void FootballUIHandler::DisableUI() {
    SetShown(goalImg, false);
    SetShown(missedImg, false);
}

void FootballUIHandler::DisableUIEnd() {
    DisableUI();
    SetShown(completeImage, true);
}

} // namespace hr
