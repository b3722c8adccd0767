/*
 * Drives the teacher through the shoot-out from three events: a released ball plays the kick, and
 * its verdict plays a reaction, then starts the walk to the next stance after a delay. The count
 * of kicks taken doubles as the index of the stance she heads for.
 */
#include "scenes/activities/football/PenaltyTaker.h"

#include "activities/outdoor/football/FootballActivityEvents.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace hr {

using Events = FootballActivityEvents;

void PenaltyTaker::OnEnabled() {
    Events::BallReleased.Add(this, &PenaltyTaker::Kicked);
    Events::OnGoal.Add(this, &PenaltyTaker::Scored);
    Events::OnGoalMissed.Add(this, &PenaltyTaker::Missed);
}

void PenaltyTaker::OnDisabled() {
    Events::BallReleased.Remove(this, &PenaltyTaker::Kicked);
    Events::OnGoal.Remove(this, &PenaltyTaker::Scored);
    Events::OnGoalMissed.Remove(this, &PenaltyTaker::Missed);
}

void PenaltyTaker::Kicked() {
    // The ball is already on the spot she was walking to.
    if (walking_) Arrive();
    // Counted after Arrive, which reads the same index: on the second kick it is still 1 there,
    // the spot being kicked from, and becomes 2 here.
    ++shots_;
    React("Kick");
}

void PenaltyTaker::Scored() {
    Judged("Cheer");
}

void PenaltyTaker::Missed() {
    Judged("Disappointed");
}

void PenaltyTaker::Judged(const char* reaction) {
    React(reaction);
    Invoke(&PenaltyTaker::WalkOn, ReactSeconds);
}

void PenaltyTaker::React(const char* trigger) {
    if (animator) animator->SetTrigger(trigger);
}

void PenaltyTaker::WalkOn() {
    // After the last of three kicks the count is 3, so she stays put; walking_ is therefore only
    // set while the index is valid.
    if (shots_ < stances.size()) walking_ = true;
}

void PenaltyTaker::OnFrame() {
    if (!walking_) return;
    Transform& body = transform();
    const Vec3 stance = stances[shots_];
    const Vec3 to = stance - body.localPosition;
    body.localPosition = MoveTowards(body.localPosition, stance, walkSpeed * world().Time().deltaTime);
    if (body.localPosition == stance) {
        Arrive();
        return;
    }
    body.localRotation = LookRotation(to);
    if (animator) {
        animator->SetBool("Walk", true);
        animator->SetFloat("Speed", walkSpeed);
    }
}

void PenaltyTaker::Arrive() {
    walking_ = false;
    transform().localPosition = stances[shots_];
    transform().localRotation = LookRotation(goalward);
    if (animator) animator->SetBool("Walk", false);
}

} // namespace hr
