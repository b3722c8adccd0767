#pragma once

// A marker some classroom layouts carry beside their seating; it does nothing.

#include "engine/scene/Component.h"

namespace hr {

class SpawnStudents : public Component {};

} // namespace hr
