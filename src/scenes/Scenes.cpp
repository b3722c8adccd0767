#include "scenes/Scenes.h"

#include "art/ui/UiPictures.h"
#include "core/GameTypes.h"
#include "engine/scene/World.h"
#include "scenes/GameData.h"
#include "scenes/activities/principal/PrincipalStage.h"
#include "scenes/screens/ScreenStage.h"
#include "scenes/world/EntranceStage.h"
#include "scenes/world/TeacherSelectionStage.h"

namespace hr {

void RegisterScenes(World& world) {
    GameData::Register(world);
    Widgets::RegisterPictures(world);
    RegisterScreenTemplates(world);
    RegisterEntranceTemplates(world);
    RegisterTeacherSelection(world);
    RegisterPrincipalTemplates(world);
    world.RegisterScene(std::string(NameOf(SceneName::Splash)), static_cast<int>(SceneName::Splash), StageSplash);
    world.RegisterScene(std::string(NameOf(SceneName::Gameplay)), static_cast<int>(SceneName::Gameplay), StageGameplay);
}

} // namespace hr
