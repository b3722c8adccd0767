#pragma once

// State machines for a lesson where children queue at the teacher's desk with their papers.
//
// The child's, from the cast's clips:
//   triggers Walk, SadWalk   walk (or trudge) until Stop
//            Stop            stand
//            HappyJump       jump for joy; Sad slump; AngryJump stamp and fume; each ends standing
// The walks play at `walkPace` metres a second, so the feet keep step with a rule moving the child at
// that pace.
//
// The teacher's, seated at the desk (sitting from the start, on a seat `seatHeight` high):
//   triggers Right, Wrong                          react to a marking, then write again
//            RightWithOutShuffle, WrongWithOutShuffle   react, then sit back: no papers left

#include <memory>

#include "art/cast/BodyPlan.h"
#include "engine/animation/AnimatorController.h"

namespace hr::QueueClips {

std::shared_ptr<const AnimatorController> Child(const BodyPlan& plan, float walkPace);
std::shared_ptr<const AnimatorController> SeatedTeacher(const BodyPlan& plan, float seatHeight = 0);

} // namespace hr::QueueClips
