#pragma once

// A child in the queue at the teacher's desk, holding a paper. It steps up as the queue moves, and
// once its paper is marked it shows how it feels (a happy jump, a sad slump or an angry stamp, with
// the face to match over its head), then turns aside and walks off.

#include "activities/classroom/paperchecking/TeacherMarkingData.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace hr {

class Animator;
class Object;

class StudentPaperChecking : public Component {
public:
    // One queue step: how far, and how long it takes.
    static constexpr float StepMetres = 0.5f;
    static constexpr float ReactionSeconds = 2.0f;
    static constexpr float TurnSeconds = 0.5f;
    static constexpr float WalkOffMetres = 2.0f;
    static constexpr float WalkOffSeconds = 3.0f;

    Ref<hr::Animator> Animator;
    float StudentMoveDuration = 0.7f;
    Ref<Object> SadEmoji, HappyEmoji, AngryEmoji;
    // How much further it walks on after leaving the queue, so that children who leave one after
    // another come to stand apart; then it turns back to watch, facing this way (local yaw).
    float walkOnMetres = 0;
    float watchYaw = 240;

    // Walks one step up the queue, towards the desk (along the queue's -z).
    void StepForward();
    // Reacts to the verdict, then turns to the queue's +x and walks off that way.
    void StudentMoveAfterMarking(KidReaction reaction);

private:
    void Trigger(const char* name);
    void WalkOff(KidReaction reaction);
    void WalkOn();

    bool leaving_ = false;
};

} // namespace hr
