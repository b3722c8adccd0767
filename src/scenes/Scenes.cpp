/*
 * Fills the world's registries for a run: shared data first, then pictures and templates, then the
 * two scenes, handed over as functions for the world to call. The content tables are not
 * registered by this call, yet the gameplay scene loads them as "MetaData", so whoever starts the
 * run registers them separately.
 */
#include "scenes/Scenes.h"

#include "art/ui/UiPictures.h"
#include "core/GameTypes.h"
#include "engine/scene/World.h"
#include "scenes/GameData.h"
#include "scenes/activities/basketball/BasketballStage.h"
#include "scenes/activities/bicycle/BicycleStage.h"
#include "scenes/activities/cheating/CheatingStage.h"
#include "scenes/activities/colormixing/ColorMixingStage.h"
#include "scenes/activities/corridor/CorridorStage.h"
#include "scenes/activities/countryname/CountryNameStage.h"
#include "scenes/activities/football/FootballStage.h"
#include "scenes/activities/gym/GymStage.h"
#include "scenes/activities/paperchecking/PaperCheckingStage.h"
#include "scenes/activities/principal/PrincipalStage.h"
#include "scenes/activities/questionanswer/QuestionAnswerStage.h"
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
    RegisterQuestionAnswerTemplates(world);
    RegisterCheatingTemplates(world);
    RegisterPaperCheckingTemplates(world);
    RegisterColorMixingTemplates(world);
    RegisterCountryNameTemplates(world);
    RegisterFootballTemplates(world);
    RegisterBasketballTemplates(world);
    RegisterGymTemplates(world);
    RegisterBicycleTemplates(world);
    RegisterCorridorTemplates(world);
    RegisterPrincipalTemplates(world);
    // The enum's value doubles as the build index, so Splash has to stay 0 and Gameplay 1 for
    // calls such as LoadScene(0); reordering SceneName would change which scene loads.
    world.RegisterScene(std::string(NameOf(SceneName::Splash)), static_cast<int>(SceneName::Splash), StageSplash);
    world.RegisterScene(std::string(NameOf(SceneName::Gameplay)), static_cast<int>(SceneName::Gameplay), StageGameplay);
}

} // namespace hr
