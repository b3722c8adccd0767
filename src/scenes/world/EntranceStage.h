#pragma once

// Staging of the school's ways into its activities: each classroom's entrance with its door, the
// unlock's own shot, the marker at the door and the cooldown ring on the floor; the outdoor
// interaction points with their dwell rings; the lock manager; and the unlock panel and activity
// selector templates, registered under the names the rules load them by.
//
//     RegisterEntranceTemplates(world);
//     StagedEntrances doors = StageEntrances(sceneRoot, school);
//     StageClassLocks(sceneRoot);
//     StageInteractionPoints(school, player.player->transform());

#include <array>
#include <vector>

#include "core/GameTypes.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace hr {

class ClassDoorHandler;
class EnterClass;
class IneractionActivity;
class NavmeshPathDraw;
class World;
struct StagedSchool;

// One price for every classroom: no more than a new player holds after the first class, so the lock
// lesson can always be paid.
inline constexpr int ClassUnlockPrice = 100;

struct StagedEntrances {
    std::array<Ref<EnterClass>, 6> entrances; // Art, Math, Physics, Science, History, GK
    std::array<Ref<ClassDoorHandler>, 6> doors;
};

// "ClassUnlockPanel", "ActivitySelector", "ActivitySelectorButton" and "ActivitySelectorRadButton".
void RegisterEntranceTemplates(World& world);

StagedEntrances StageEntrances(Object& sceneRoot, const StagedSchool& school);
// Opens the unlock panel over the game when a locked entrance asks for it.
void StageClassLocks(Object& sceneRoot);
// The gym, football, basketball and cycling points, each with its dwell trigger on a child.
std::vector<Ref<IneractionActivity>> StageInteractionPoints(const StagedSchool& school, Ref<Transform> player);
// One interaction point: its dwell trigger on a child named "InteractionTrigger", with its ring and
// its marker showing `icon`, and the rule that spawns `activity` there.
IneractionActivity& StageInteractionPoint(Object& point, Activities activity, const char* icon, Ref<Transform> player);
// A guide line on the floor from `parent` to `destination`, following the walkable floor.
NavmeshPathDraw& AddNavmeshGuide(Object& parent, Ref<Transform> destination);

} // namespace hr
