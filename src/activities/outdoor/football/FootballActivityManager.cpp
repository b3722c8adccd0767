/*
 * Runs the shoot-out from spot to spot and hands in the score at the end. FirstSpot places the
 * ball for the first shot; after that each verdict event leads to DelayedResetBallPosition, which
 * either starts ResetBall for the next spot or raises BallActivityCompleted. ballTransformIndex
 * ties the steps together: it names the spot to be filled next, so it already points past the
 * current one while a shot is being played.
 */
#include "activities/outdoor/football/FootballActivityManager.h"

#include "activities/outdoor/football/BallController.h"
#include "activities/outdoor/football/BallTriggerHandler.h"
#include "activities/outdoor/football/FootballActivityEvents.h"
#include "activities/outdoor/football/GoalKeeper.h"
#include "core/SoundManager.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"

namespace hr {

using Events = FootballActivityEvents;

void FootballActivityManager::OnEnabled() {
    if (ball) {
        // The ball's components are looked up before the first spot is started, since placing the
        // ball uses all three.
        ballRb = ball->object().Get<Rigidbody>();
        ballTriggerHandler = ball->object().Get<BallTriggerHandler>();
        ballController_ = ball->object().Get<BallController>();
    }
    InitialBallPosition();
    Events::PlayActivity.Add(this, &FootballActivityManager::EnableBallControls);
    // On a goal the score has to be counted before DelayedResetBallPosition runs: after the last
    // spot that method raises BallActivityCompleted, whose handler copies the score into the
    // result.
    Events::OnGoal.Add(this, &FootballActivityManager::SetScore);
    Events::OnGoal.Add(this, &FootballActivityManager::DelayedResetBallPosition);
    Events::OnGoal.Add(this, &FootballActivityManager::PlayConfettiParticle);
    Events::OnGoalMissed.Add(this, &FootballActivityManager::DelayedResetBallPosition);
    Events::OnGoalMissed.Add(this, &FootballActivityManager::PlaySound);
    Events::BallActivityCompleted.Add(this, &FootballActivityManager::CallActivityCompleted);
    SoundManager::InvokePlaySound("FootBallBg");
}

void FootballActivityManager::OnDisabled() {
    Events::PlayActivity.Remove(this, &FootballActivityManager::EnableBallControls);
    Events::OnGoal.Remove(this, &FootballActivityManager::SetScore);
    Events::OnGoal.Remove(this, &FootballActivityManager::DelayedResetBallPosition);
    Events::OnGoal.Remove(this, &FootballActivityManager::PlayConfettiParticle);
    Events::OnGoalMissed.Remove(this, &FootballActivityManager::DelayedResetBallPosition);
    Events::OnGoalMissed.Remove(this, &FootballActivityManager::PlaySound);
    Events::BallActivityCompleted.Remove(this, &FootballActivityManager::CallActivityCompleted);
}

void FootballActivityManager::InitialBallPosition() {
    Run(FirstSpot());
}

Routine FootballActivityManager::FirstSpot() {
    ShowSpot(ballTransformIndex);
    co_await Seconds(FirstSpotSeconds);
    GameEvent::InvokeOnDisableProgressBar();
    BallPositionHandling();
}

void FootballActivityManager::ShowSpot(int index) {
    // The bounds checks let a spot go without a camera or marker when those lists are shorter than
    // the list of spots; the sound is played either way.
    if (index >= 0 && index < static_cast<int>(cameras.size()) && cameras[index]) cameras[index]->Show();
    if (index >= 0 && index < static_cast<int>(particles.size()) && particles[index]) particles[index]->Show();
    SoundManager::InvokePlaySound("FootBallRespawned");
}

void FootballActivityManager::BallPositionHandling() {
    if (!ball || ballTransformIndex >= static_cast<int>(ballTransformPoints.size())) return;
    Object& ballObject = ball->object();
    ballObject.Hide();
    // The body is kinematic while it is moved, so the simulation does not push it in the middle of
    // the placement. It must be dynamic again before a kick, because an impulse does not move a
    // kinematic body.
    if (ballRb) ballRb->SetKinematic(true);
    const Ref<Transform>& spot = ballTransformPoints[ballTransformIndex];
    if (spot) ball->SetPosition(spot->Position());
    // The identity rotation gives each kick the same aiming axes, as BallController aims in the
    // ball's local space.
    ball->SetRotation(Quat(1, 0, 0, 0));
    if (goalKeeper) goalKeeper->LookTarget(spot);
    ++ballTransformIndex;
    ballObject.Show();
    if (ballTriggerHandler) ballTriggerHandler->ResetShot();
    if (ballRb) ballRb->SetKinematic(false);
    // Comes last because it permits a kick: by now the ball is in position, dynamic and has a
    // fresh shot state.
    if (ballController_) ballController_->ballPlaced = true;
}

void FootballActivityManager::EnableBallControls() {
    ActivityStarted();
    if (ballController_) ballController_->SetEnabled(true);
}

void FootballActivityManager::SetScore() {
    ++score;
}

void FootballActivityManager::PlayConfettiParticle() {
    if (confettiParticle) confettiParticle->Play();
    SoundManager::InvokePlaySound("GoodMarking");
}

void FootballActivityManager::PlaySound() {
    SoundManager::InvokePlaySound("BadMarking");
}

void FootballActivityManager::DelayedResetBallPosition() {
    // With three spots the index is 1, 2 and 3 after the three placements, so the verdicts on
    // shots one and two go on to ResetBall and the third ends the activity.
    if (ballTransformIndex >= static_cast<int>(ballTransformPoints.size())) {
        ballTransformIndex = 0;
        Events::InvokeBallActivityCompleted();
        return;
    }
    Run(ResetBall());
}

Routine FootballActivityManager::ResetBall() {
    co_await Seconds(delayTimeToResetBall);
    ShowSpot(ballTransformIndex);
    co_await Seconds(PlaceBallSeconds);
    BallPositionHandling();
    // Raised only after the ball is placed, since it turns kicks back on and clears the goal or
    // missed image. With the default delay this comes 2 + 0.35 = 2.35 seconds after the verdict.
    Events::InvokeBallRespawned();
}

void FootballActivityManager::CallActivityCompleted() {
    Invoke(&FootballActivityManager::ActivityCompletePanelWithDelay, CompletePanelSeconds);
    // The result is written at once while the panel waits a second, so the score is in place
    // before the panel is shown.
    if (v_ActivityResultScore) v_ActivityResultScore->SetValue(score);
    SoundManager::InvokeStopSound("FootBallBg");
}

void FootballActivityManager::ActivityCompletePanelWithDelay() {
    if (activityComplete) activityComplete->Show();
    GameEvent::InvokeCompletionPopup(false);
    Events::InvokeDisableUi();
    ActivityCompleted();
}

} // namespace hr
