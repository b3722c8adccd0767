#include "scenes/activities/principal/PrincipalCast.h"

#include <map>
#include <memory>

#include "art/cast/CharacterRig.h"
#include "art/cast/FigureBuilder.h"
#include "art/clips/CastClips.h"
#include "art/clips/SlapClips.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"

namespace hr {
namespace {

constexpr float Fade = 0.2f;

// One controller per figure size and role, made the first time it is asked for.
std::shared_ptr<const AnimatorController> SceneController(const CastClipSet& set, SceneRole role) {
    auto c = std::make_shared<AnimatorController>();
    for (const char* name : {"Talk", "Walk", "Slap"}) c->AddBool(name);
    c->AddTrigger("Order");
    c->AddTrigger("Victory");
    c->AddState("Idle", set.Get("Idle"));
    const bool principal = role != SceneRole::Teacher;
    c->AddState("Talk", role == SceneRole::ScoldingPrincipal ? clips::MakeScold(set.body) : set.Get("Talk"));
    c->AddState("Walk", set.Get("Walk"));
    // The principal lashes out; the teacher takes it with a start and then hangs their head.
    c->AddState("Slap", principal ? clips::MakeSlap(set.body) : clips::MakeSlapped(set.body)).looping =
        AnimatorState::Looping::Once;
    // The principal stands again after his slap, the bool still set; the teacher holds the last pose.
    c->AddState("AfterSlap", set.Get("Idle"));
    c->AddState("Order", set.Get("Wave")).looping = AnimatorState::Looping::Once;
    c->AddState("Victory", set.Get("Victory"));
    c->AddTransition("Idle", "Talk", Fade).If("Talk");
    c->AddTransition("Talk", "Idle", Fade).IfNot("Talk");
    c->AddAnyStateTransition("Walk", Fade).If("Walk");
    for (const char* from : {"Idle", "Talk"}) c->AddTransition(from, "Slap", 0.1f).If("Slap");
    if (principal) c->AddTransition("Slap", "AfterSlap", Fade).AtExitTime(1);
    c->AddAnyStateTransition("Order", Fade).If("Order");
    c->AddTransition("Order", "Talk", Fade).AtExitTime(1);
    c->AddAnyStateTransition("Victory", Fade).If("Victory");
    return c;
}

} // namespace

SceneFigure PlaceSceneFigure(Object& parent, const Figure& figure, SceneRole role, Vec3 at, float yaw) {
    const CharacterModel& model = SharedFigure(figure);
    CharacterRig rig = PlaceCharacter(parent, model);
    rig.root->transform().localPosition = at;
    rig.root->transform().localRotation = FromEuler({0, yaw, 0});
    Animator& animator = CastClips::Animate(rig, model.plan);
    static std::map<std::pair<const CastClipSet*, SceneRole>, std::shared_ptr<const AnimatorController>> made;
    const CastClipSet& set = CastClips::For(model.plan);
    auto& controller = made[{&set, role}];
    if (!controller) controller = SceneController(set, role);
    animator.SetController(controller);
    return {rig.root, animator, rig.root->FindDeep("Head")};
}

} // namespace hr
