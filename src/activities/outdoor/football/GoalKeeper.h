#pragma once

// The keeper. Once play begins it shuffles along its goal line from one post's side to the other and
// back, always facing the ball on its spot; its animator hears which way it is moving.

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace hr {

class Animator;

class GoalKeeper : public Component {
public:
    static constexpr float TurnDistance = 0.1f;

    Ref<Transform> pointA;
    Ref<Transform> pointB;
    float speed = 2; // metres a second
    Ref<Animator> animator;
    bool movingToB = true;
    bool startActivity = false;

    Ref<Transform> LookTarget() const { return lookTarget_; }
    void LookTarget(Ref<Transform> target) { lookTarget_ = target; }

    void EnableGoalKeeper();

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

private:
    Ref<Transform> lookTarget_;
};

} // namespace hr
