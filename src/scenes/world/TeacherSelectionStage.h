#pragma once

// The teacher selection screen, and the player's answer to it. The screen is a template the flow
// controller instantiates on the first run: a little stage out of sight of the school where the two
// teachers stand side by side in their own shot, a title, a name button under each teacher (tapping
// the teacher or the name chooses it) and the confirm button.
//
//     RegisterTeacherSelection(world);                  // once per run, with the other templates
//     flow.TeacherSelection = TeacherSelectionTemplate;
//     StageTeacherChoice(*player.player, male);         // the player was staged as `male` says
//
// The walking teacher is one figure, staged from the stored choice. When the screen closes on the
// other teacher than the one staged, the school is built again (behind the flow controller's black
// transition), now with the chosen one.

#include <memory>

#include "core/DBVariables.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace hr {

class World;

// Builds the school again when the teacher chosen is not the one it was built with.
class ChosenTeacherCheck : public Component {
public:
    std::shared_ptr<DBBool> isMale;
    bool stagedMale = false;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void SelectionClosed();
};

inline constexpr const char* TeacherSelectionTemplate = "TeacherSelection";
// The teacher models by template name, index 0 the man.
inline constexpr const char* MaleTeacherTemplate = "MaleTeacherModel";
inline constexpr const char* FemaleTeacherTemplate = "FemaleTeacherModel";

void RegisterTeacherSelection(World& world);

// Watches the selection's close on the player staged from `isMale` as it stood when staged.
void StageTeacherChoice(Object& player, std::shared_ptr<DBBool> isMale);

} // namespace hr
