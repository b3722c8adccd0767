#pragma once

// Staging of the corridor scenes: the bully and graffiti scene templates with their students, props,
// shots and response buttons, and the spawner that keeps one of each standing at the school's
// placements.
//
//     RegisterCorridorTemplates(world);
//     StagedCorridor corridor = StageCorridorScenes(sceneRoot);   // before the tutorial is staged
//     guide.destination = corridor.tutorialGraffiti;              // the tutorial's graffiti step

#include "engine/scene/Ref.h"

namespace hr {

class ActivitySpawner;
class Object;
class Transform;
class World;

// The templates the spawner places.
inline constexpr const char* BullySceneTemplate = "BullyScene";
inline constexpr const char* GraffitiSceneTemplate = "GraffitiScene";

struct StagedCorridor {
    Ref<ActivitySpawner> spawner;
    // Where the guided tutorial's graffiti and bully steps find their scenes (graffiti placement 1 and
    // exterior placement 0): point the steps' guide lines here.
    Ref<Transform> tutorialGraffiti;
    Ref<Transform> tutorialBully;
};

void RegisterCorridorTemplates(World& world);

// The placements of the school's floor plan and the spawner over them. Stage it before the tutorial's
// flow, so that a restart at the graffiti or bully step finds the scene placed when the step shows its
// trigger.
StagedCorridor StageCorridorScenes(Object& sceneRoot);

} // namespace hr
