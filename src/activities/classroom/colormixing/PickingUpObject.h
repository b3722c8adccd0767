#pragma once

// The student reaches for a bottle. When the hand is near (a clip event) it takes one: the recipe's
// bottles in order for the student sure to mix right, any bottle left for the others. The first pick
// of a turn colours the bowl with that bottle's liquid.

#include <memory>
#include <string>
#include <vector>

#include "activities/classroom/common/IState.h"
#include "core/ContentTables.h"
#include "engine/scene/Ref.h"

namespace hr {

class AIController;
class Animator;
class DropColorState;
class Object;
class Transform;

class PickingUpObject : public IState {
public:
    static constexpr float FadeSeconds = 0.2f;

    // 0 before the first pick of a turn, 1 before the second. Shared by every student, since only the
    // one whose turn it is picks; the activity sets it back to 0 at each visit.
    static inline int pickBottleCount = 0;

    PickingUpObject(Ref<Animator> animator, Ref<Transform> bottlePoint, std::shared_ptr<DropColorState> dropColorState,
                    Ref<AIController> aiController, std::shared_ptr<ColorMixingMeta> colorMeta);

    void Enter() override;
    void Execute() override {}
    void Exit() override {}

    void OnHandNearBottle();
    // The bottle to take, removed from the student's own list (the controller's, not a copy); null when
    // none is left, or when the recipe names a bottle that is not there.
    Object* PickRandomBottle();
    void PickBottle(Object& bottle);

    Ref<Animator> animator;
    Ref<Transform> bottlePoint;
    std::shared_ptr<DropColorState> dropColorState;
    Ref<AIController> aiController;
    std::shared_ptr<ColorMixingMeta> colorMeta;
    // The recipe's two bottle names, first and second; empty without a recipe.
    std::vector<std::string> bottlePickName;
    ColorData colorTobeMad;

private:
    void ColorBowlLike(Object& bottle);
};

} // namespace hr
