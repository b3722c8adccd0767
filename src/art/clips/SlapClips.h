#pragma once

// The principal's slap and the teacher taking it, for the late-teacher scene: the right hand drawn
// back and swung across at the height of a cheek, landing about a sixth of a second in; and the head
// knocked to the side with a hand going up to the cheek. Both end held, the slapped one downcast.

#include <memory>

#include "art/clips/ClipBody.h"
#include "engine/animation/Clip.h"

namespace hr::clips {

std::shared_ptr<const Clip> MakeSlap(const ClipBody& body);
std::shared_ptr<const Clip> MakeSlapped(const ClipBody& body);

} // namespace hr::clips
