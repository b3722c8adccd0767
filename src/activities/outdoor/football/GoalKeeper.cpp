/*
 * Moves the keeper back and forth between two points once PlayActivity is raised, and turns it
 * towards its look target. The turning does not wait for play, so the keeper faces a spot as soon
 * as it is given one.
 */
#include "activities/outdoor/football/GoalKeeper.h"

#include "activities/outdoor/football/FootballActivityEvents.h"
#include "engine/animation/Animator.h"
#include "engine/timing/Time.h"

namespace hr {

void GoalKeeper::OnEnabled() {
    FootballActivityEvents::PlayActivity.Add(this, &GoalKeeper::EnableGoalKeeper);
}

void GoalKeeper::OnDisabled() {
    FootballActivityEvents::PlayActivity.Remove(this, &GoalKeeper::EnableGoalKeeper);
}

void GoalKeeper::EnableGoalKeeper() {
    startActivity = true;
    if (animator) animator->SetTrigger("StartActivity");
}

void GoalKeeper::OnFrame() {
    if (startActivity && pointA && pointB) {
        if (animator) animator->SetBool("RightSideDirection", !movingToB);
        const Vec3 target = (movingToB ? pointB : pointA)->Position();
        const Vec3 at = transform().Position();
        const Vec3 toTarget = target - at;
        const float step = speed * Time::DeltaTime();
        const float distance = glm::length(toTarget);
        // Snapping to the target when it is within one step prevents overshooting, and also avoids
        // dividing by a zero distance.
        transform().SetPosition(distance <= step ? target : at + toTarget / distance * step);
        // At speed 2 and a 0.02-second frame the step is 0.04, so a keeper 0.13 away moves to 0.09
        // and turns there, just short of the point.
        if (glm::length(target - transform().Position()) < TurnDistance) movingToB = !movingToB;
    }
    if (lookTarget_) {
        // Faces the ball across the ground, upright.
        Vec3 ball = lookTarget_->Position();
        ball.y = transform().Position().y;
        // A target almost at the keeper's own position gives no usable direction, so the old
        // facing is kept.
        if (glm::length(ball - transform().Position()) > 0.01f) transform().LookAt(ball);
    }
}

} // namespace hr
