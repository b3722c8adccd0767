#pragma once

// Keeps the corridor scenes standing in the school: a bully inside the building (once the guided
// tutorial is over), a bully outside it and a graffiti sprayer. Each waits at one placement of its
// list; when one has been played and removes itself, the next of its kind is placed at once at another
// placement of the same list. A scene takes its placement's facing too, so a sprayer always faces
// the wall it paints.
//
// Placing starts once the tutorial's first class and unlock lesson are done. While the guided tutorial
// runs, its graffiti step needs the sprayer at graffiti placement 1 and its bully step the bully at
// exterior placement 0, and both triggers wait hidden until the tutorial shows them; so the spawner must
// start before the tutorial's steps do.

#include <memory>
#include <string>
#include <vector>

#include "core/DBVariables.h"
#include "engine/scene/Component.h"

namespace hr {

class BullyActivityManager;
class CorridorScene;

class ActivitySpawner : public Component {
public:
    // The placements the guided tutorial sends the player to, and the first step after each.
    static constexpr int TutorialGraffitiPlacement = 1;
    static constexpr int TutorialExteriorPlacement = 0;
    static constexpr int StepAfterGraffiti = 2;
    static constexpr int StepAfterBully = 4;

    std::shared_ptr<DBBool> isTutorialShown, isLockedTutorial;
    std::shared_ptr<DBBool> IsIntroFTUE;
    std::shared_ptr<DBInt> TutorialCount;
    std::vector<Ref<Transform>> interiorSpawnPlacements, exteriorSpawnPlacements, graffitiSpawnPlacements;
    std::string bullyActivityPrefab, graffitiActivityPrefab;

    int interiorSpawnPlacementIndex = 0;
    int exteriorSpawnPlacementIndex = 0;
    int graffitiSpawnPlacementIndex = 0;

    // A random placement of a list of `count` other than `last`; the only one of a list of one; -1 (and
    // an error logged) for an empty list.
    int GetNewSpawnIndexFromPlacements(int last, int count);

    // A bully scene at `placement`: the interior and the exterior bully are the one template.
    BullyActivityManager* SpawnBullyActivity(const Ref<Transform>& placement);
    void SpawnBullyActivityInInterior();
    void SpawnBullyActivityInExterior();
    void SpawnGraffitiActivity();
    // The interior bully, once the guided tutorial is over.
    void SpawnBullyInInterior();

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

private:
    Routine PlaceWhenReady();
    CorridorScene* Place(const std::string& prefab, const Ref<Transform>& placement);
    bool TutorialOver() const;
    int Step() const;
};

} // namespace hr
