#pragma once

// Marks the teacher's place in a lesson's template; it does nothing.

#include "engine/scene/Component.h"

namespace hr {

class TeacherController : public Component {};

} // namespace hr
