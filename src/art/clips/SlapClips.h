#pragma once

// The principal's slap and the teacher taking it, for the late-teacher scene: the left hand drawn
// back and swung across at the height of the face of someone standing SlapReach in front, landing
// about a sixth of a second in; and the head knocked to the side with a hand going up to the cheek.
// Both end held, the slapped one downcast.

#include <memory>

#include "art/clips/ClipBody.h"
#include "engine/animation/Clip.h"

namespace hr::clips {

// How far in front of the slapper, metres, the slapped one stands: root to root.
constexpr float SlapReach = 0.62f;

std::shared_ptr<const Clip> MakeSlap(const ClipBody& body);
std::shared_ptr<const Clip> MakeSlapped(const ClipBody& body);
// The telling-off before it: a wagging raised hand, then both fists on the hips and a shake of the head.
std::shared_ptr<const Clip> MakeScold(const ClipBody& body);

} // namespace hr::clips
