#pragma once

// An outdoor activity's starting point: when the teacher has stood on its dwell trigger, the activity
// is spawned at the point and the teacher steps aside to watch it. The trigger comes back half a
// second after the class exit that follows, once the guided tutorial is over (during it, the tutorial
// decides), and only once the teacher is off the spot, or it would start again under her. The points hide as a group
// while the principal's scenes and tutorial episodes run.

#include <memory>

#include "core/DBVariables.h"
#include "core/GameTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace hr {

class InteractionTrigger;

class IneractionActivity : public Component {
public:
    Activities ActivityName = Activities::Null;
    Ref<Object> BasketBallCort;
    Ref<hr::InteractionTrigger> InteractionTrigger;
    bool isBasketBallGame = false;
    Ref<Transform> Player;
    std::shared_ptr<DBBool> IsIntroFTUE;
    bool IsGymActivity = false;

    static constexpr float GymStepX = -2;
    static constexpr float StepX = 1;
    static constexpr float StepSeconds = 0.1f;
    static constexpr float ReturnDelaySeconds = 0.5f;

    void OnPrincipleActivityFinish(bool status);
    void OnActivityComplete();

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void Interacted();
    void ShowTrigger();
    bool TeacherOnSpot() const;
};

} // namespace hr
