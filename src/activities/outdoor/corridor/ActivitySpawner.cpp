/*
 * Waits for two tutorial flags, then places one scene of each kind and keeps each kind going
 * through a chain of events. Each spawn method picks an index, remembers it, instantiates the
 * template there and adds itself to the new scene's OnDestroy, so a finished scene calls for its
 * own successor. The tutorial's state decides whether the interior bully is placed, whether an
 * index is pinned and whether a trigger starts hidden.
 */
#include "activities/outdoor/corridor/ActivitySpawner.h"

#include <random>

#include <spdlog/spdlog.h>

#include "activities/outdoor/corridor/BullyActivityManager.h"
#include "activities/outdoor/corridor/CorridorScene.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "world/tutorial/Tutorial_GameEvent.h"

namespace hr {

namespace {

// An unassigned flag reads as false, so PlaceWhenReady keeps waiting and TutorialOver answers no.
bool IsSet(const std::shared_ptr<DBBool>& flag) {
    return flag && flag->GetValue();
}

} // namespace

void ActivitySpawner::OnCreated() {
    Tutorial_GameEvent::TutorialComplete.Add(this, &ActivitySpawner::SpawnBullyInInterior);
}

void ActivitySpawner::OnDestroyed() {
    Tutorial_GameEvent::TutorialComplete.Remove(this, &ActivitySpawner::SpawnBullyInInterior);
}

void ActivitySpawner::OnStarted() {
    Run(PlaceWhenReady());
}

// Checked every frame from the start, so a player who finishes the unlock lesson during the run finds
// the scenes placed at once.
Routine ActivitySpawner::PlaceWhenReady() {
    while (!IsSet(isTutorialShown) || !IsSet(isLockedTutorial)) co_await NextFrame();
    if (TutorialOver()) SpawnBullyActivityInInterior();
    SpawnBullyActivityInExterior();
    SpawnGraffitiActivity();
}

bool ActivitySpawner::TutorialOver() const {
    return IsSet(IsIntroFTUE);
}

int ActivitySpawner::Step() const {
    return TutorialCount ? TutorialCount->GetValue() : 0;
}

// Redraws until the index differs from `last`, which is why a list of one must return first: its
// only draw could equal `last` forever. With count 3 and last 0 the result is 1 or 2.
int ActivitySpawner::GetNewSpawnIndexFromPlacements(int last, int count) {
    if (count <= 0) {
        spdlog::error("The corridor spawner has an empty placement list; add placements to place its scenes");
        return -1;
    }
    if (count == 1) return 0;
    std::uniform_int_distribution<int> draw(0, count - 1);
    int index = draw(world().Rng());
    while (index == last) index = draw(world().Rng());
    return index;
}

CorridorScene* ActivitySpawner::Place(const std::string& prefab, const Ref<Transform>& placement) {
    Object* made = world().Instantiate(prefab, &object());
    if (!made) {
        spdlog::error("The corridor scene template \"{}\" is missing", prefab);
        return nullptr;
    }
    if (placement) {
        made->transform().SetPosition(placement->Position());
        made->transform().SetRotation(placement->Rotation());
    }
    return made->GetInChildren<CorridorScene>(true);
}

BullyActivityManager* ActivitySpawner::SpawnBullyActivity(const Ref<Transform>& placement) {
    // Gives null when Place fails or the scene found is of another kind, so callers test the
    // result before subscribing.
    return dynamic_cast<BullyActivityManager*>(Place(bullyActivityPrefab, placement));
}

void ActivitySpawner::SpawnBullyActivityInInterior() {
    int index = GetNewSpawnIndexFromPlacements(interiorSpawnPlacementIndex, int(interiorSpawnPlacements.size()));
    if (index < 0) return;
    interiorSpawnPlacementIndex = index;
    if (BullyActivityManager* scene = SpawnBullyActivity(interiorSpawnPlacements[index]))
        scene->OnDestroy.Add(this, &ActivitySpawner::SpawnBullyActivityInInterior);
}

void ActivitySpawner::SpawnBullyActivityInExterior() {
    int index = GetNewSpawnIndexFromPlacements(exteriorSpawnPlacementIndex, int(exteriorSpawnPlacements.size()));
    if (index < 0) return;
    // Before step 4 the random draw is overridden by placement 0, so a replacement scene also
    // stands where the tutorial points. The pinned index is the one remembered for the next draw.
    if (Step() < StepAfterBully && TutorialExteriorPlacement < int(exteriorSpawnPlacements.size()))
        index = TutorialExteriorPlacement;
    exteriorSpawnPlacementIndex = index;
    BullyActivityManager* scene = SpawnBullyActivity(exteriorSpawnPlacements[index]);
    if (!scene) return;
    scene->OnDestroy.Add(this, &ActivitySpawner::SpawnBullyActivityInExterior);
    if (!TutorialOver()) scene->DisableInteractionForTutorial();
}

void ActivitySpawner::SpawnGraffitiActivity() {
    int index = GetNewSpawnIndexFromPlacements(graffitiSpawnPlacementIndex, int(graffitiSpawnPlacements.size()));
    if (index < 0) return;
    // Pins placement 1 before step 2. A list with a single placement fails the size test and keeps
    // index 0.
    if (Step() < StepAfterGraffiti && TutorialGraffitiPlacement < int(graffitiSpawnPlacements.size()))
        index = TutorialGraffitiPlacement;
    graffitiSpawnPlacementIndex = index;
    CorridorScene* scene = Place(graffitiActivityPrefab, graffitiSpawnPlacements[index]);
    if (!scene) return;
    scene->OnDestroy.Add(this, &ActivitySpawner::SpawnGraffitiActivity);
    if (!TutorialOver()) scene->DisableInteractionForTutorial();
}

void ActivitySpawner::SpawnBullyInInterior() {
    // The event alone is not enough: the intro flag must already read true when it arrives, or
    // nothing is placed.
    if (TutorialOver()) SpawnBullyActivityInInterior();
}

} // namespace hr
