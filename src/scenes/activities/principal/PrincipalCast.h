#pragma once

// The figures the principal's scenes put on stage: the principal and the teacher, each playing a
// small set of the cast's clips under the names the scenes' rules use: bools Talk, Walk and Slap
// (the principal's slap, the teacher's reeling from it), triggers Order (the principal pointing the
// way) and Victory.

#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace hr {

class Animator;
struct Figure;

struct SceneFigure {
    Ref<Object> root;
    Ref<Animator> animator;
    Ref<Object> head;
};

// The scolding principal is the late scene's: he tells the teacher off with a wagging hand instead
// of the friendly explaining the others get.
enum class SceneRole { Principal, ScoldingPrincipal, Teacher };

SceneFigure PlaceSceneFigure(Object& parent, const Figure& figure, SceneRole role, Vec3 at, float yaw);

} // namespace hr
