#pragma once

// The children who wander the school between classes: a few in the corridor, more in the front yard.
// Each is one child in all of its costumes (one placed figure per costume, one shown), walking the
// school's floor with the walk played at its real pace, standing a while at each stop and now and
// then waving. They are hidden until the tutorial's first class is done, and during every class.
//
//     StagedKids kids = StageSchoolKids(sceneRoot, GameData::Flag(world, GameData::IsTutorialFinish));

#include <memory>
#include <vector>

#include "art/cast/Figure.h"
#include "core/DBVariables.h"
#include "engine/render/Mesh.h"
#include "engine/render/Picture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace hr {

class Animator;
class EnableKids;
class RandomNavMeshMovement;

// Hands the wander the animator of the costume being worn, and waves now and then while standing. A
// kid's costume sprites carry the portraits of its looks, shared with the students who wear them and
// drawn by whatever shows them first.
class KidLook : public Component {
public:
    std::vector<Ref<Animator>> costumeAnimators; // in costume order
    Ref<RandomNavMeshMovement> wander;
    float minWaveSeconds = 4, maxWaveSeconds = 12;

protected:
    void OnEnabled() override;
    void OnFrame() override;

private:
    float untilWave_ = 0;
};

struct StagedKids {
    Ref<Object> kidsParent; // "Kids": every wandering child
    Ref<EnableKids> enable;
    std::vector<Ref<Object>> kids;
};

StagedKids StageSchoolKids(Object& root, std::shared_ptr<DBBool> tutorialFinished);

} // namespace hr
