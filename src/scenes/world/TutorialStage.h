#pragma once

// Staging of the tutorial: its own object (authored off; the flow controller shows it while the
// guided tutorial is unfinished) with both stages' rules, the principal who greets the new teacher in
// the front yard, the rope across the school's front door until he has spoken, his dialogue, the tap
// and hand over the stick that start it all, and the guide lines on the floor for every lesson and
// step, which ride on the teacher.
//
//     Ref<Object> tutorial = StageTutorial(sceneRoot, school, player, principal);
//     flow.TutorialManager = tutorial;

#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace hr {

struct StagedPlayer;
struct StagedPrincipal;
struct StagedSchool;

// The dialogue's lines, in the order the principal says them.
inline constexpr const char* PrincipalWelcome[] = {
    "Welcome to our school! I'm the principal, and I'm so glad you're here.",
    "The children have been waiting for a teacher like you.",
    "Your first class is Science. Follow the line to the classroom. You'll do great!",
};

Ref<Object> StageTutorial(Object& sceneRoot, const StagedSchool& school, const StagedPlayer& player,
                          const StagedPrincipal& principal);

} // namespace hr
