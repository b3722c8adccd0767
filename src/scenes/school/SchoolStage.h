#pragma once

// Stages the school under a root object: its rooms and grounds as drawn meshes, its walls, furniture
// and fence as still colliders, the walkable floor on the navigation module, and an object for every
// named place of the floor plan for the school's rules to be wired to.
//
//     StagedSchool school = BuildSchool(sceneRoot);
//     entrance.ActivityHolder = school.entrances[0].activityHolder;
//     court.BasketBallCort = school.basketballCourt;

#include <array>
#include <memory>
#include <vector>

#include "engine/navigation/NavMesh.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace hr {

// A door and its moving parts, each its own object: the leaves swing about y at their hinges.
struct StagedDoor {
    Ref<Object> door, leftLeaf, rightLeaf, chain, padlock, key;
};

// A classroom's entrance: a box trigger in the corridor with its stand point, the holder under
// which the selector and activity are placed (the room's own frame), the marker, and the door.
struct StagedEntrance {
    Ref<Object> entrance, standPoint, activityHolder, entranceParticle;
    StagedDoor door;
};

struct StagedSchool {
    Ref<Object> root;
    Ref<Object> building;        // every room indoors; the building-hiding trigger hides it
    Ref<Object> corridorRoof;    // hidden until a scene shows it
    Ref<Object> basketballCourt; // the court's scenery, hidden while basketball is played
    Ref<Object> playerStart;
    std::array<StagedEntrance, 6> entrances; // Art, Math, Physics, Science, History, GK
    StagedDoor gymDoor;
    // Interaction points, each with a box trigger; the activity is placed at the point itself.
    Ref<Object> gym, football, basketball, cycling, principalLate, principalFind;
    Ref<Object> principal, principalLateSpot, principalFindSpot, principalWalkAway;
    std::vector<Ref<Object>> indoorBully, outdoorBully, graffiti, hidingPlaces;
    std::shared_ptr<NavMesh> navMesh;
};

// Walkers' settings for the school's floor: the teacher's reach and the children's.
NavMeshSettings SchoolWalkSettings();

StagedSchool BuildSchool(Object& root);

} // namespace hr
