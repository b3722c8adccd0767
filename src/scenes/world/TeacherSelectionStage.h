#pragma once

// The teacher selection screen and the player's two teacher models. The screen is a template the flow
// controller instantiates on the first run: a little stage out of sight of the school where the two
// teachers stand side by side in their own shot, a title, a name button under each teacher (tapping
// the teacher or the name chooses it) and the confirm button.
//
//     RegisterTeacherSelection(world);                  // once per run, with the other templates
//     flow.TeacherSelection = TeacherSelectionTemplate;
//     StagedTeachers teachers = StageTeacherModels(player, GameData::Flag(world, GameData::IsTeacherMale));

#include <memory>

#include "art/cast/CharacterRig.h"
#include "core/DBVariables.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace hr {

class Animator;
class TeacherGenderSetup;
class World;

inline constexpr const char* TeacherSelectionTemplate = "TeacherSelection";
// The teacher models by template name, index 0 the man.
inline constexpr const char* MaleTeacherTemplate = "MaleTeacherModel";
inline constexpr const char* FemaleTeacherTemplate = "FemaleTeacherModel";

void RegisterTeacherSelection(World& world);

struct StagedTeacher {
    CharacterRig rig;
    Ref<Animator> animator;
};

struct StagedTeachers {
    StagedTeacher male, female;
    Ref<TeacherGenderSetup> setup;
};

// Places both teachers under `player`, each playing the cast's clips, and shows the one `isMale` names.
StagedTeachers StageTeacherModels(Object& player, std::shared_ptr<DBBool> isMale);

} // namespace hr
