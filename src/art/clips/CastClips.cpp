/*
 * Makes the cast's clips and the state machine that plays them, one set per body measurement.
 * Animate is the way in for a rig: it has For find or make the set, then hands the set's
 * controller to the animator on the rig's root. Make builds the clips first, because
 * BuildController turns each into a state under the clip's name and joins those states by name.
 * After that the figure is driven through the controller's bools, triggers and Speed, with the Sit
 * bool choosing between standing and seated versions.
 */
#include "art/clips/CastClips.h"

#include <cmath>
#include <map>
#include <tuple>

#include "engine/animation/Animator.h"

namespace hr {
namespace {

constexpr float MoveFade = 0.2f, SitFade = 0.25f, ReactFade = 0.12f, BackFade = 0.3f;

// A trigger's one-shot, standing and on a chair.
struct Reaction {
    // The trigger and the state can differ in name, as Disappointed and Disappointment do. Both
    // state names must match clips in the set.
    const char* trigger;
    const char* standing;
    const char* seated;
};
constexpr Reaction Reactions[] = {{"Wave", "Wave", "WaveSeated"},
                                  {"Cheer", "Cheer", "CheerSeated"},
                                  {"Jump", "Jump", "CheerSeated"},
                                  {"Rage", "Rage", "RageSeated"},
                                  {"Shock", "Shock", "ShockSeated"},
                                  {"Victory", "Victory", "VictorySeated"},
                                  {"Disappointed", "Disappointment", "DisappointmentSeated"}};

// Null means the state is no gait and keeps its own pace. Otherwise the pointer leads into `set`
// and lives no longer than it does.
const Gait* GaitOf(const CastClipSet& set, std::string_view state) {
    if (state == "Walk") return &set.walk;
    if (state == "Run") return &set.run;
    if (state == "SadWalk") return &set.sadWalk;
    return nullptr;
}

std::shared_ptr<const AnimatorController> BuildController(const CastClipSet& set) {
    auto c = std::make_shared<AnimatorController>();
    for (const char* name : {"Walk", "Run", "SadWalk", "Sit", "Write", "HandUp", "Talk", "Cry"}) c->AddBool(name);
    c->AddFloat("Speed", set.walk.Speed());
    for (const Reaction& r : Reactions) c->AddTrigger(r.trigger);

    // A state for every clip, by its name.
    for (const auto& clip : set.clips) {
        AnimatorState& state = c->AddState(clip->Name(), clip);
        // Gaits play at the ground speed over their own, so the stance foot keeps pace with the floor.
        if (const Gait* gait = GaitOf(set, clip->Name())) {
            // A gait made for speed 1.25 gets 0.8 here; with Speed at 2.5 it plays at 0.8 * 2.5 =
            // 2 times its pace. The gait's own speed must not be zero.
            state.speed = 1 / gait->Speed();
            state.speedParameter = "Speed";
        }
    }
    c->SetDefaultState("Idle");

    // Moving: from standing, and between gaits, Run first.
    for (const char* from : {"Idle", "Talk", "Walk", "SadWalk"}) c->AddTransition(from, "Run", MoveFade).If("Run");
    // The IfNot conditions rank the gaits Run, SadWalk, Walk. With all three bools set, a figure
    // in Idle meets only the condition for Run.
    for (const char* from : {"Idle", "Talk", "Walk"})
        c->AddTransition(from, "SadWalk", MoveFade).If("SadWalk").IfNot("Run");
    for (const char* from : {"Idle", "Talk"})
        c->AddTransition(from, "Walk", MoveFade).If("Walk").IfNot("Run").IfNot("SadWalk");
    c->AddTransition("Run", "SadWalk", MoveFade).IfNot("Run").If("SadWalk");
    c->AddTransition("Run", "Walk", MoveFade).IfNot("Run").IfNot("SadWalk").If("Walk");
    c->AddTransition("SadWalk", "Walk", MoveFade).IfNot("SadWalk").If("Walk");
    c->AddTransition("Run", "Idle", MoveFade).IfNot("Run").IfNot("SadWalk").IfNot("Walk");
    c->AddTransition("SadWalk", "Idle", MoveFade).IfNot("SadWalk").IfNot("Walk");
    c->AddTransition("Walk", "Idle", MoveFade).IfNot("Walk");

    // Sitting, and what a sitter does.
    c->AddTransition("Idle", "SitDown", SitFade).If("Sit");
    // SitDown has no exit on the Sit bool, so a figure told to stand halfway down finishes sitting
    // first and then gets up through StandUp.
    c->AddTransition("SitDown", "Sit", SitFade).AtExitTime(1);
    // StandUp is entered only from Sit. A writer or a child with a raised hand must also have
    // Write or HandUp cleared, to return to Sit before it can rise.
    c->AddTransition("Sit", "StandUp", SitFade).IfNot("Sit");
    c->AddTransition("StandUp", "Idle", SitFade).AtExitTime(1);
    c->AddTransition("Sit", "Write", SitFade).If("Write");
    c->AddTransition("Write", "Sit", SitFade).IfNot("Write");
    for (const char* from : {"Sit", "Write"}) c->AddTransition(from, "RaiseHandSeated", ReactFade).If("HandUp");
    c->AddTransition("RaiseHandSeated", "RaiseHandHoldSeated", 0.1f).AtExitTime(1);
    // A hand can drop before it is fully up. If Write is still set, the figure passes through Sit
    // and goes back to writing.
    for (const char* from : {"RaiseHandSeated", "RaiseHandHoldSeated"})
        c->AddTransition(from, "Sit", BackFade).IfNot("HandUp");

    // Standing: the raised hand, talk and tears.
    c->AddTransition("Idle", "RaiseHand", ReactFade).If("HandUp").IfNot("Sit");
    c->AddTransition("RaiseHand", "RaiseHandHold", 0.1f).AtExitTime(1);
    for (const char* from : {"RaiseHand", "RaiseHandHold"}) c->AddTransition(from, "Idle", BackFade).IfNot("HandUp");
    c->AddTransition("Idle", "Talk", SitFade).If("Talk");
    c->AddTransition("Talk", "Idle", SitFade).IfNot("Talk");
    // The Sit bool picks the version, whatever state the figure is in, so it has to agree with
    // where the figure really is.
    c->AddAnyStateTransition("Cry", SitFade).If("Cry").IfNot("Sit");
    c->AddTransition("Cry", "Idle", BackFade).IfNot("Cry");
    c->AddAnyStateTransition("CrySeated", SitFade).If("Cry").If("Sit");
    c->AddTransition("CrySeated", "Sit", BackFade).IfNot("Cry");

    // Reactions from anywhere, standing or on the chair, then back to what they interrupted.
    for (const Reaction& r : Reactions) {
        c->AddAnyStateTransition(r.standing, ReactFade).If(r.trigger).IfNot("Sit");
        c->AddAnyStateTransition(r.seated, ReactFade).If(r.trigger).If("Sit");
    }
    for (const Reaction& r : Reactions) {
        // CheerSeated already gets its way back to Sit from the Cheer row; a second pass would add
        // the same transition twice. Jump's standing return follows the loop.
        if (std::string_view(r.trigger) == "Jump") continue; // shares the seated cheer
        // Nothing records the interrupted state. The bools still set lead back to it: a runner who
        // cheers goes from Cheer to Idle, and from there to Run.
        c->AddTransition(r.standing, "Idle", BackFade).AtExitTime(1);
        c->AddTransition(r.seated, "Sit", BackFade).AtExitTime(1);
    }
    c->AddTransition("Jump", "Idle", BackFade).AtExitTime(1);
    return c;
}

} // namespace

// Gives the first clip of that name, or null if there is none.
std::shared_ptr<const Clip> CastClipSet::Get(std::string_view name) const {
    for (const auto& clip : clips)
        if (clip->Name() == name) return clip;
    return nullptr;
}

namespace CastClips {

CastClipSet Make(const ClipBody& body) {
    using namespace clips;
    CastClipSet set;
    set.body = body;
    MadeGait walk = MakeWalk(body), run = MakeRun(body), sadWalk = MakeSadWalk(body);
    set.walk = walk.gait;
    set.run = run.gait;
    set.sadWalk = sadWalk.gait;
    const Posture standing = Posture::Standing, seated = Posture::Seated;
    set.clips = {MakeIdle(body),
                 walk.clip,
                 run.clip,
                 sadWalk.clip,
                 MakeSitDown(body),
                 MakeSit(body),
                 MakeStandUp(body),
                 MakeWrite(body),
                 MakeRaiseHand(body, standing),
                 MakeRaiseHandHold(body, standing),
                 MakeRaiseHand(body, seated),
                 MakeRaiseHandHold(body, seated),
                 MakeTalk(body),
                 MakeJump(body)};
    // Seven makers in two postures add 14 clips to the 14 above. Jump is made for standing only.
    for (Posture posture : {standing, seated})
        for (auto make : {MakeCry, MakeWave, MakeCheer, MakeRage, MakeShock, MakeVictory, MakeDisappointment})
            set.clips.push_back(make(body, posture));
    // This comes last because the controller reads both the clips and the gaits' speeds from the
    // set.
    set.controller = BuildController(set);
    return set;
}

const CastClipSet& For(const BodyPlan& plan, float seatHeight) {
    ClipBody body = MeasureForClips(plan, seatHeight);
    // Figures whose legs and seat agree to the millimetre share a set.
    auto mm = [](float metres) { return int(std::lround(metres * 1000)); };
    // The first body with a given key shapes the clips for all that match it later, so a
    // measurement that starts to affect the clips must join the key. Heights of 0.4312 and 0.4314
    // both round to 431 and share; 0.4316 becomes 432 and does not.
    auto key = std::make_tuple(mm(body.hipsHeight), mm(body.hip.y), mm(body.knee.y), mm(body.ankle.y), mm(body.hip.x),
                               mm(body.seatHeight));
    // The sets last for the whole run and are never removed, so the returned reference stays good
    // as more are added.
    static std::map<decltype(key), CastClipSet> sets;
    auto found = sets.find(key);
    if (found == sets.end()) found = sets.emplace(key, Make(body)).first;
    return found->second;
}

// The rig must have a root. Calling this again reuses the root's animator and only swaps the
// controller, for example for another seat height.
Animator& Animate(const CharacterRig& rig, const BodyPlan& plan, float seatHeight) {
    Object& root = *rig.root;
    Animator* animator = root.Get<Animator>();
    if (!animator) animator = &root.Add<Animator>();
    animator->SetController(For(plan, seatHeight).controller);
    // The face gets the same animator as the body; a rig without a face is fine.
    if (rig.face) rig.face->animator = *animator;
    return *animator;
}

} // namespace CastClips
} // namespace hr
