/*
 * Builds two animator controllers over the shared cast clips, one for a child who walks and
 * reacts, one for a seated teacher. Callers steer both by triggers, which cut in from any state. A
 * reaction with an exit transition goes on by itself when its clip ends; one without holds until
 * another trigger fires.
 */
#include "art/clips/QueueClips.h"

#include "art/clips/CastClips.h"

namespace hr::QueueClips {
namespace {

constexpr float MoveFade = 0.18f, ReactFade = 0.12f, BackFade = 0.3f;

void AddState(AnimatorController& c, const CastClipSet& set, const char* state, const char* clip, float speed = 1) {
    c.AddState(state, set.Get(clip)).speed = speed;
}

} // namespace

std::shared_ptr<const AnimatorController> Child(const BodyPlan& plan, float walkPace) {
    const CastClipSet& set = CastClips::For(plan);
    auto c = std::make_shared<AnimatorController>();
    for (const char* trigger : {"Walk", "SadWalk", "Stop", "HappyJump", "Sad", "AngryJump"}) c->AddTrigger(trigger);
    AddState(*c, set, "Idle", "Idle");
    // The pace is divided by the clip's own travel speed so the feet keep up with the ground: a
    // pace of 0.6 on a clip that covers 1.2 plays at half speed.
    AddState(*c, set, "Walk", "Walk", walkPace / set.walk.Speed());
    AddState(*c, set, "SadWalk", "SadWalk", walkPace / set.sadWalk.Speed());
    AddState(*c, set, "HappyJump", "Jump");
    AddState(*c, set, "Sad", "Disappointment");
    AddState(*c, set, "AngryJump", "Rage");
    c->SetDefaultState("Idle");
    c->AddAnyStateTransition("Walk", MoveFade).If("Walk");
    c->AddAnyStateTransition("SadWalk", MoveFade).If("SadWalk");
    c->AddAnyStateTransition("HappyJump", ReactFade).If("HappyJump");
    c->AddAnyStateTransition("Sad", ReactFade).If("Sad");
    c->AddAnyStateTransition("AngryJump", ReactFade).If("AngryJump");
    c->AddAnyStateTransition("Idle", MoveFade).If("Stop");
    // "Sad" is left out, so a disappointed child stays in that state until a trigger such as
    // "Stop" or "SadWalk" moves it on.
    for (const char* reaction : {"HappyJump", "AngryJump"}) c->AddTransition(reaction, "Idle", BackFade).AtExitTime(1);
    return c;
}

std::shared_ptr<const AnimatorController> SeatedTeacher(const BodyPlan& plan, float seatHeight) {
    const CastClipSet& set = CastClips::For(plan, seatHeight);
    auto c = std::make_shared<AnimatorController>();
    for (const char* trigger : {"Right", "RightWithOutShuffle", "Wrong", "WrongWithOutShuffle"}) c->AddTrigger(trigger);
    AddState(*c, set, "Write", "Write");
    AddState(*c, set, "Sit", "Sit");
    // Each pair of states shares a clip and differs only in its exit: back to "Write", or on to
    // "Sit", which no trigger reaches directly.
    AddState(*c, set, "Right", "CheerSeated");
    AddState(*c, set, "RightLast", "CheerSeated");
    AddState(*c, set, "Wrong", "ShockSeated");
    AddState(*c, set, "WrongLast", "ShockSeated");
    c->SetDefaultState("Write");
    c->AddAnyStateTransition("Right", ReactFade).If("Right");
    c->AddAnyStateTransition("RightLast", ReactFade).If("RightWithOutShuffle");
    c->AddAnyStateTransition("Wrong", ReactFade).If("Wrong");
    c->AddAnyStateTransition("WrongLast", ReactFade).If("WrongWithOutShuffle");
    for (const char* mark : {"Right", "Wrong"}) c->AddTransition(mark, "Write", BackFade).AtExitTime(1);
    for (const char* mark : {"RightLast", "WrongLast"}) c->AddTransition(mark, "Sit", BackFade).AtExitTime(1);
    return c;
}

} // namespace hr::QueueClips
