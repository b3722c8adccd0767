#pragma once

// A marker the player carries for footstep sounds; footsteps are played by the walk's clips.

#include "engine/scene/Component.h"

namespace hr {

class FootStepManager : public Component {};

} // namespace hr
