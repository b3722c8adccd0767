/*
 * Follows a kicked ball to a single verdict and announces it as OnGoal or OnGoalMissed.
 * BallReleased starts the flight through Kicked; after that a trigger volume or the frame timer
 * calls JudgeGoal or JudgeMiss, and the first call wins because it clears inFlight_ and sets
 * judged_.
 */
#include "activities/outdoor/football/BallTriggerHandler.h"

#include "activities/outdoor/football/FootballActivityEvents.h"
#include "core/SoundManager.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/Rigidbody.h"
#include "engine/timing/Time.h"

namespace hr {

void BallTriggerHandler::OnEnabled() {
    FootballActivityEvents::BallReleased.Add(this, &BallTriggerHandler::Kicked);
}

void BallTriggerHandler::OnDisabled() {
    FootballActivityEvents::BallReleased.Remove(this, &BallTriggerHandler::Kicked);
}

void BallTriggerHandler::ResetShot() {
    if (missedTrigger) missedTrigger->Hide();
    // Kicked leaves this flag alone, so it has to be cleared here before the next shot. Left set
    // after a miss, it would make OnTriggerEnter ignore the goal volume.
    isGoalMissed = false;
    judged_ = false;
    inFlight_ = false;
    flightSeconds_ = 0;
}

void BallTriggerHandler::Kicked() {
    inFlight_ = true;
    judged_ = false;
    flightSeconds_ = 0;
}

void BallTriggerHandler::OnFrame() {
    if (!inFlight_ || judged_) return;
    flightSeconds_ += Time::DeltaTime();
    // The half-second wait keeps a ball that is only starting to move from being judged as
    // stopped.
    const bool stopped = flightSeconds_ > StopCheckAfterSeconds && rb && glm::length(rb->Velocity()) < StoppedSpeed;
    if (stopped || flightSeconds_ > ShotSeconds) JudgeMiss();
}

void BallTriggerHandler::OnTriggerEnter(Collider& other) {
    const std::string& tag = other.object().tag;
    if (tag == GoalPointTag && !isGoalMissed)
        JudgeGoal();
    else if (tag == MissedGoalTag && !isGoalMissed)
        JudgeMiss();
}

void BallTriggerHandler::OnCollisionEnter(const Contact& contact) {
    if (!contact.collider) return;
    Object& other = contact.collider->object();
    if (other.tag == GoalKeeperTag) {
        if (auto* animator = other.GetInChildren<Animator>()) animator->SetTrigger("BallHit");
        SoundManager::InvokePlaySound("HitSound");
        // Touching the keeper is no verdict in itself: the shot stays open, and a rebound that
        // reaches the goal volume first still scores.
        if (missedTrigger) missedTrigger->Show();
    } else if (other.tag == MetalTag) {
        SoundManager::InvokePlaySound("metalHit");
    }
}

void BallTriggerHandler::JudgeGoal() {
    // Only a kicked ball is judged, and only once: a ball resting on its spot or one already judged
    // cannot use up the next spot.
    if (!inFlight_ || judged_) return;
    judged_ = true;
    inFlight_ = false;
    FootballActivityEvents::InvokeOnGoal();
}

void BallTriggerHandler::JudgeMiss() {
    if (!inFlight_ || judged_) return;
    // The state closes before the event goes out, so a handler that leads back here finds the shot
    // already judged.
    judged_ = true;
    inFlight_ = false;
    isGoalMissed = true;
    FootballActivityEvents::InvokeOnGoalMissed();
}

} // namespace hr
