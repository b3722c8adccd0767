/*
 * Fades to the idle clip; nothing else happens until another state is entered.
 */
#include "activities/classroom/common/IdleState.h"

#include "engine/animation/Animator.h"

namespace hr {

void IdleState::Enter() {
    if (animator) animator->CrossFade("Idle", FadeSeconds);
}

} // namespace hr
