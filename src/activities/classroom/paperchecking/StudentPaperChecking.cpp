/*
 * Moves a child through the queue and away from it by chaining tweens, each stage starting when
 * the one before completes. After a marking the chain is reaction, turn, walk off, walk on and a
 * last turn to watch. The leaving flag set at the marking keeps an unfinished queue step from
 * disturbing that chain.
 */
#include "activities/classroom/paperchecking/StudentPaperChecking.h"

#include "core/SoundManager.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/timing/Tween.h"

namespace hr {

void StudentPaperChecking::Trigger(const char* name) {
    if (Animator) Animator->SetTrigger(name);
}

void StudentPaperChecking::StepForward() {
    Trigger("Walk");
    Vec3 to = transform().localPosition - Vec3(0, 0, StepMetres);
    Tween::MoveLocal(&transform(), to, StudentMoveDuration).SetEase(Ease::Linear).OnComplete([this] {
        // A step may still be running when the paper is marked; its "Stop" would then cut into the
        // reaction.
        if (!leaving_) Trigger("Stop");
    });
}

void StudentPaperChecking::StudentMoveAfterMarking(KidReaction reaction) {
    leaving_ = true;
    // Lets the reaction animation move the child itself; WalkOff turns this off again so that the
    // tweens alone set the position.
    if (Animator) Animator->applyRootMotion = true;
    auto show = [](const Ref<Object>& emoji) {
        if (emoji) emoji->Show();
    };
    switch (reaction) {
    case KidReaction::Happy:
        show(HappyEmoji);
        SoundManager::InvokePlaySound("yuhooKid");
        Trigger("HappyJump");
        break;
    case KidReaction::Sad:
        show(SadEmoji);
        SoundManager::InvokePlaySound("KidSad");
        Trigger("Sad");
        break;
    case KidReaction::Angry:
        show(AngryEmoji);
        SoundManager::InvokePlaySound("KidAngry");
        Trigger("AngryJump");
        break;
    }
    Sequence::Make(*this).InsertCallback(ReactionSeconds, [this, reaction] { WalkOff(reaction); });
}

void StudentPaperChecking::WalkOff(KidReaction reaction) {
    if (Animator) Animator->applyRootMotion = false;
    // Sad and angry children share the same walk.
    Trigger(reaction == KidReaction::Happy ? "Walk" : "SadWalk");
    Tween::RotateLocal(&transform(), {0, 90, 0}, TurnSeconds).OnComplete([this] {
        // Read once the turn is over, so the walk starts from where the reaction left the child.
        Vec3 to = transform().localPosition + Vec3(WalkOffMetres, 0, 0);
        Tween::MoveLocal(&transform(), to, WalkOffSeconds).SetEase(Ease::Linear).OnComplete([this] { WalkOn(); });
    });
}

void StudentPaperChecking::WalkOn() {
    for (const Ref<Object>& emoji : {HappyEmoji, SadEmoji, AngryEmoji})
        if (emoji) emoji->Hide();
    auto watch = [this] {
        Trigger("Stop");
        Tween::RotateLocal(&transform(), {0, watchYaw, 0}, TurnSeconds);
    };
    if (walkOnMetres <= 0) {
        watch();
        return;
    }
    Vec3 to = transform().localPosition + Vec3(walkOnMetres, 0, 0);
    // Keeps the walk-off speed: 2 m in 3 s means that 1 m more takes 1.5 s.
    Tween::MoveLocal(&transform(), to, walkOnMetres * WalkOffSeconds / WalkOffMetres)
        .SetEase(Ease::Linear)
        .OnComplete(watch);
}

} // namespace hr
