/*
 * While enabled, it mirrors the globe's start and stop events into the animator's MoveGlobe flag,
 * so the animator holds the state and nothing is stored here.
 */
#include "activities/classroom/countryname/TeacherAnimationHandlingCN.h"

#include "activities/classroom/countryname/CountryNameEvents.h"
#include "engine/animation/Animator.h"

namespace hr {

void TeacherAnimationHandlingCN::OnEnabled() {
    CountryNameEvents::OnGlobeStart.Add(this, &TeacherAnimationHandlingCN::GlobeStarted);
    CountryNameEvents::OnGlobeStop.Add(this, &TeacherAnimationHandlingCN::GlobeStopped);
}

void TeacherAnimationHandlingCN::OnDisabled() {
    // Each Remove names the same object and method as its Add, which is how the subscription is
    // found again.
    CountryNameEvents::OnGlobeStart.Remove(this, &TeacherAnimationHandlingCN::GlobeStarted);
    CountryNameEvents::OnGlobeStop.Remove(this, &TeacherAnimationHandlingCN::GlobeStopped);
}

void TeacherAnimationHandlingCN::GlobeStarted() {
    if (animator) animator->SetBool("MoveGlobe", true);
}

void TeacherAnimationHandlingCN::GlobeStopped() {
    if (animator) animator->SetBool("MoveGlobe", false);
}

} // namespace hr
