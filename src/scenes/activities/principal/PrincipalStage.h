#pragma once

// Staging of the principal's two scenes: the school's principal in his corner with the points that
// start each scene, the hiding places of the errand with their hint markers and guide lines, and the
// templates "TeacherComingLate" and "FindingActivity" with the objects he sends the teacher for.
//
//     RegisterPrincipalTemplates(world);
//     StagedPrincipal principal = StagePrincipal(sceneRoot, school, player.player->transform());
//     flow.OutdoorActivity = principal.outdoorActivity;

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace hr {

class NavmeshPathDraw;
class World;
struct StagedSchool;

// The school's hiding places as the errand's template finds them: each with its hint marker first.
class ErrandPlaces : public Component {
public:
    std::vector<Ref<Object>> places;
    std::vector<Ref<NavmeshPathDraw>> guides;
};

struct StagedPrincipal {
    Ref<Object> outdoorActivity;          // off until the first class and the unlock are done
    Ref<Object> principleActivity;        // the two scenes' points and their turn-taking, under it
    Ref<Object> principal;                // the school's principal figure
    Ref<Object> lateTrigger, findTrigger; // the points' dwell triggers
};

void RegisterPrincipalTemplates(World& world);
// The icons of the things the principal may send the teacher for, painted one at a time ahead of the
// errand, which would otherwise paint them all as it starts.
int ErrandIconCount();
void PrepareErrandIcon(int index);

// Builds the principal's part of the school and gathers the outdoor points under `outdoorActivity`.
StagedPrincipal StagePrincipal(Object& sceneRoot, const StagedSchool& school, Ref<Transform> player);

} // namespace hr
