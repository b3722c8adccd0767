/*
 * Makes the corridor scene's own looping clips and wires them, with clips borrowed from the cast's
 * shared set, into one animator controller per body and role. Each maker keys legs, torso, arms
 * and face, then calls Finish. Controller finds the shared set for a plan and calls Build the
 * first time a set and role are asked for, returning the stored controller afterwards. Roles
 * differ only in the state they start in.
 */
#include "art/clips/CorridorClips.h"

#include <map>
#include <utility>

#include "art/clips/CastClips.h"
#include "art/clips/ClipAuthoring.h"
#include "art/clips/ClipMakers.h"

namespace hr {
namespace clips {
namespace {

using E = Expression;

constexpr Vec3 HandRest{0, 0, 0};

// The clip stays changeable until Finish, which returns it as const.
std::shared_ptr<Clip> Make(const char* name, float seconds, bool loop) {
    return std::make_shared<Clip>(name, seconds, loop);
}

} // namespace

// The first and last rows of every table are equal, so the loop closes without a jump; a change to
// one must be made to the other.
std::shared_ptr<const Clip> MakeSpraying(const ClipBody& body) {
    // Weight on the back foot, the can arm sweeping a loop over the wall and the head following it.
    auto c = Make("Spraying", 1.6f, true);
    // The foot offsets are the same in all rows, so AddLegs keeps both feet planted while the hips
    // sway and turn above them.
    AddLegs(*c, body,
            {{0.0f, {0.02f, -0.03f, 0}, {0, -6, -2}, {0, 0, 0.12f}, {0, 0, -0.06f}},
             {0.8f, {0.04f, -0.05f, 0}, {0, 6, -3}, {0, 0, 0.12f}, {0, 0, -0.06f}},
             {1.6f, {0.02f, -0.03f, 0}, {0, -6, -2}, {0, 0, 0.12f}, {0, 0, -0.06f}}});
    // The side-to-side turn crosses zero at 0.4 and 1.2 s, but the head tips to -14 at one and -6
    // at the other, so it traces a loop and does not retrace a line.
    c->AddPoses(Torso({{0.0f, {{-2, -8, 2}, {-3, -6, 0}, {-4, -4, 0}, {-10, -8, 0}}},
                       {0.4f, {{-3, 0, 0}, {-4, 0, 0}, {-6, 0, 0}, {-14, 0, 3}}},
                       {0.8f, {{-2, 8, -2}, {-3, 6, 0}, {-4, 4, 0}, {-10, 8, 0}}},
                       {1.2f, {{-1, 0, 0}, {-2, 0, 0}, {-2, 0, 0}, {-6, 0, -3}}},
                       {1.6f, {{-2, -8, 2}, {-3, -6, 0}, {-4, -4, 0}, {-10, -8, 0}}}}));
    // The left fist on the hip; the right arm up and forward, the can pointing at the wall.
    const Vec3 hipL{8, 0, -38}, bentL{-95, 0, 0}, handL{0, 0, -20};
    // The right upper arm circles (-118, 18) in its first and third angles: 14 degrees either way
    // in one, 10 in the other, a quarter turn per row. The left arm repeats the same values and
    // holds still.
    c->AddPoses(Arms({{0.0f, {{0, 0, -4}, hipL, bentL, handL, {0, 0, 10}, {-118, -12, 8}, {-12, 0, 0}, {20, 0, 0}}},
                      {0.4f, {{0, 0, -4}, hipL, bentL, handL, {0, 0, 14}, {-132, 0, 18}, {-8, 0, 0}, {26, 0, 0}}},
                      {0.8f, {{0, 0, -4}, hipL, bentL, handL, {0, 0, 10}, {-118, 12, 28}, {-12, 0, 0}, {20, 0, 0}}},
                      {1.2f, {{0, 0, -4}, hipL, bentL, handL, {0, 0, 6}, {-104, 0, 18}, {-16, 0, 0}, {14, 0, 0}}},
                      {1.6f, {{0, 0, -4}, hipL, bentL, handL, {0, 0, 10}, {-118, -12, 8}, {-12, 0, 0}, {20, 0, 0}}}}));
    // Must come before Finish, which would otherwise key the neutral face.
    Wear(*c, E::Sly);
    return Finish(c, body);
}

std::shared_ptr<const Clip> MakeSprayAt(const ClipBody& body) {
    // Squared up with the left fist on the hip, the right arm held straight out at shoulder height
    // with the can, jiggling it as it sprays.
    auto c = Make("SprayAt", 0.6f, true);
    // The hips bob once per loop by a hundredth of a leg length, while the arm jiggles twice.
    AddLegs(*c, body,
            {{0.0f, {0, -0.04f, 0.02f}, {0, 0, 0}, {0, 0, 0.06f}, {0, 0, -0.04f}},
             {0.3f, {0, -0.05f, 0.02f}, {0, 0, 0}, {0, 0, 0.06f}, {0, 0, -0.04f}},
             {0.6f, {0, -0.04f, 0.02f}, {0, 0, 0}, {0, 0, 0.06f}, {0, 0, -0.04f}}});
    // The spine and chest turn 6 and 4 degrees, and the neck and head turn back 4 and 6, so the
    // head keeps facing ahead while the shoulder comes round.
    c->AddPoses(Torso({{0.0f, {{2, 6, 0}, {2, 4, 0}, {-2, -4, 0}, {-4, -6, 0}}},
                       {0.3f, {{3, 7, 0}, {2, 5, 0}, {-2, -4, 0}, {-3, -6, 0}}},
                       {0.6f, {{2, 6, 0}, {2, 4, 0}, {-2, -4, 0}, {-4, -6, 0}}}}));
    const Vec3 hipL{8, 0, -38}, bentL{-95, 0, 0}, handL{0, 0, -20};
    // The upper arm alternates between -82 and -86 every 0.15 s, with the hand tipping from 10 to
    // 16 in time with it.
    c->AddPoses(Arms({{0.0f, {{0, 0, -4}, hipL, bentL, handL, {0, 0, 6}, {-82, 0, 8}, {-12, 0, 0}, {10, 0, 0}}},
                      {0.15f, {{0, 0, -4}, hipL, bentL, handL, {0, 0, 6}, {-86, 0, 6}, {-10, 0, 0}, {16, 0, 0}}},
                      {0.3f, {{0, 0, -4}, hipL, bentL, handL, {0, 0, 6}, {-82, 0, 10}, {-12, 0, 0}, {10, 0, 0}}},
                      {0.45f, {{0, 0, -4}, hipL, bentL, handL, {0, 0, 6}, {-86, 0, 8}, {-10, 0, 0}, {16, 0, 0}}},
                      {0.6f, {{0, 0, -4}, hipL, bentL, handL, {0, 0, 6}, {-82, 0, 8}, {-12, 0, 0}, {10, 0, 0}}}}));
    Wear(*c, E::Sly);
    return Finish(c, body);
}

std::shared_ptr<const Clip> MakeKnockout(const ClipBody& body) {
    // Knees gone soft, the whole body drifting round in a slow circle, the head lolling behind it.
    auto c = Make("Knockout", 2.0f, true);
    // Read as side and forward offsets, the hips pass (0.04, 0), (0, 0.03), (-0.04, 0) and (0,
    // -0.03): one slow circle every two seconds. The feet do not move, so the knees take up the
    // difference.
    AddLegs(*c, body,
            {{0.0f, {0.04f, -0.1f, 0}, {0, 0, 4}, {0, 0, 0}, {0, 0, 0.1f}},
             {0.5f, {0, -0.14f, 0.03f}, {5, 0, 0}, {0, 0, 0}, {0, 0, 0.1f}},
             {1.0f, {-0.04f, -0.1f, 0}, {0, 0, -4}, {0, 0, 0}, {0, 0, 0.1f}},
             {1.5f, {0, -0.08f, -0.03f}, {-4, 0, 0}, {0, 0, 0}, {0, 0, 0.1f}},
             {2.0f, {0.04f, -0.1f, 0}, {0, 0, 4}, {0, 0, 0}, {0, 0, 0.1f}}});
    // The lean grows toward the head: at 0 s the sideways tilts are 6, 5, 8 and 14 degrees, and at
    // 1 s the same with the signs turned round.
    c->AddPoses(Torso({{0.0f, {{2, 0, 6}, {2, 0, 5}, {4, 0, 8}, {8, 10, 14}}},
                       {0.5f, {{8, 0, 0}, {6, 0, 0}, {8, 0, 0}, {18, 0, 0}}},
                       {1.0f, {{2, 0, -6}, {2, 0, -5}, {4, 0, -8}, {8, -10, -14}}},
                       {1.5f, {{-4, 0, 0}, {-4, 0, 0}, {-6, 0, 0}, {-14, 0, 0}}},
                       {2.0f, {{2, 0, 6}, {2, 0, 5}, {4, 0, 8}, {8, 10, 14}}}}));
    const Vec3 limp{-8, 0, 0};
    // The row at 1 s mirrors the one at 0 s: each arm takes the other's angles with the sideways
    // sign flipped. Keep the two in step when changing either.
    c->AddPoses(Arms({{0.0f, {{0, 0, -6}, {6, 0, -22}, limp, {0, 0, -10}, {0, 0, 2}, {-4, 0, 10}, limp, {0, 0, 6}}},
                      {0.5f, {{0, 0, -4}, {-12, 0, -14}, limp, HandRest, {0, 0, 4}, {-12, 0, 14}, limp, HandRest}},
                      {1.0f, {{0, 0, -2}, {-4, 0, -10}, limp, {0, 0, -6}, {0, 0, 6}, {6, 0, 22}, limp, {0, 0, 10}}},
                      {1.5f, {{0, 0, -4}, {10, 0, -14}, limp, HandRest, {0, 0, 4}, {10, 0, 14}, limp, HandRest}},
                      {2.0f, {{0, 0, -6}, {6, 0, -22}, limp, {0, 0, -10}, {0, 0, 2}, {-4, 0, 10}, limp, {0, 0, 6}}}}));
    Wear(*c, E::Shocked);
    return Finish(c, body);
}

// The clip and its state in Build are both called "Spray", unlike "Spraying", which is the pose of
// the one holding the can.
std::shared_ptr<const Clip> MakeSprayed(const ClipBody& body) {
    // A flinch back behind crossed arms, then a squirm from side to side, twice a second.
    auto c = Make("Spray", 1.0f, true);
    // The hips stay behind their standing place in every row, so the flinch is held throughout and
    // only the squirm moves.
    AddLegs(*c, body,
            {{0.0f, {0.02f, -0.06f, -0.06f}, {-4, 10, 0}, {0, 0, 0.06f}, {0, 0, -0.1f}},
             {0.25f, {-0.02f, -0.08f, -0.07f}, {-6, -6, 0}, {0, 0, 0.06f}, {0, 0, -0.1f}},
             {0.5f, {0.02f, -0.06f, -0.06f}, {-4, 10, 0}, {0, 0, 0.06f}, {0, 0, -0.1f}},
             {0.75f, {-0.02f, -0.08f, -0.07f}, {-6, -6, 0}, {0, 0, 0.06f}, {0, 0, -0.1f}},
             {1.0f, {0.02f, -0.06f, -0.06f}, {-4, 10, 0}, {0, 0, 0.06f}, {0, 0, -0.1f}}});
    // Torso and legs repeat after half a second, but the arms below take turns at being the higher
    // one and need the full second, which sets the clip's length.
    c->AddPoses(Torso({{0.0f, {{-8, 12, 0}, {-6, 8, 0}, {-4, 6, 0}, {-14, 16, 6}}},
                       {0.25f, {{-10, -8, 0}, {-8, -6, 0}, {-4, -4, 0}, {-16, -12, -6}}},
                       {0.5f, {{-8, 12, 0}, {-6, 8, 0}, {-4, 6, 0}, {-14, 16, 6}}},
                       {0.75f, {{-10, -8, 0}, {-8, -6, 0}, {-4, -4, 0}, {-16, -12, -6}}},
                       {1.0f, {{-8, 12, 0}, {-6, 8, 0}, {-4, 6, 0}, {-14, 16, 6}}}}));
    // Forearms crossed before the face.
    const Vec3 upL{-100, 0, 22}, upR{-100, 0, -22}, bendL{-75, 0, 0}, bendR{-75, 0, 0};
    // At 0.25 s the left upper arm lifts to -108 as the right drops to -92; at 0.75 s they change
    // places.
    c->AddPoses(Arms({{0.0f, {{0, 0, -8}, upL, bendL, {0, 0, 12}, {0, 0, 8}, upR, bendR, {0, 0, -12}}},
                      {0.25f, {{0, 0, -10}, {-108, 0, 26}, {-80, 0, 0}, {0, 0, 18}, {0, 0, 10}, {-92, 0, -18}, bendR}},
                      {0.5f, {{0, 0, -8}, upL, bendL, {0, 0, 12}, {0, 0, 8}, upR, bendR, {0, 0, -12}}},
                      {0.75f, {{0, 0, -10}, {-92, 0, 18}, bendL, {0, 0, 8}, {0, 0, 10}, {-108, 0, -26}, {-80, 0, 0}}},
                      {1.0f, {{0, 0, -8}, upL, bendL, {0, 0, 12}, {0, 0, 8}, upR, bendR, {0, 0, -12}}}}));
    Wear(*c, E::Shocked);
    return Finish(c, body);
}

} // namespace clips

namespace CorridorClips {
namespace {

// The names returned must match states that Build adds.
const char* DefaultState(Role role) {
    switch (role) {
    case Role::Bully: return "Taunt";
    case Role::Victim: return "Cry";
    case Role::Sprayer: return "Spraying";
    case Role::Teacher: return "Idle";
    }
    // Reached only by a value outside the listed roles.
    return "Idle";
}

// The four corridor clips are made afresh for each role, to the measurements of the set's body;
// the rest are shared with the cast.
std::shared_ptr<const AnimatorController> Build(const CastClipSet& cast, Role role) {
    const ClipBody& body = cast.body;
    auto c = std::make_shared<AnimatorController>();
    // The one parameter of this controller. No transition leads into Taunt, Cry, Spraying, Shock,
    // Walk, Knockout, Spray or SprayAt, so apart from the default state they have to be played by
    // name.
    c->AddTrigger("Win");
    c->AddState("Idle", cast.Get("Idle"));
    // Rage is a one-shot in the cast's controller, so looping is set on this state and the shared
    // clip is left alone.
    c->AddState("Taunt", cast.Get("Rage")).looping = AnimatorState::Looping::Loop;
    c->AddState("Cry", cast.Get("Cry"));
    c->AddState("Spraying", clips::MakeSpraying(body));
    c->AddState("Shock", cast.Get("Shock"));
    c->AddState("Walk", cast.Get("Walk"));
    c->AddState("Knockout", clips::MakeKnockout(body));
    c->AddState("Spray", clips::MakeSprayed(body));
    c->AddState("SprayAt", clips::MakeSprayAt(body));
    c->AddState("Victory", cast.Get("Victory"));
    c->AddState("Busted", cast.Get("Disappointment"));
    // The role changes nothing else in the controller.
    c->SetDefaultState(DefaultState(role));
    // Caught: the jolt, then a slump, then waiting to hear what happens.
    c->AddTransition("Shock", "Busted", 0.3f).AtExitTime(0.9f);
    // These steps wait on exit times, not parameters, so once Shock is played the figure goes
    // through Busted to Idle by itself.
    c->AddTransition("Busted", "Idle", 0.4f).AtExitTime(0.95f);
    // Win can interrupt whatever is playing, and the figure settles in Idle when the victory ends.
    c->AddAnyStateTransition("Victory", 0.15f).If("Win");
    c->AddTransition("Victory", "Idle", 0.3f).AtExitTime(0.95f);
    return c;
}

} // namespace

std::shared_ptr<const AnimatorController> Controller(const BodyPlan& plan, Role role) {
    // Shared as the cast's own clip sets are: one per body and role.
    const CastClipSet& cast = CastClips::For(plan);
    // The set's address stands for the body, so plans that share a set share controllers too. This
    // relies on For returning the same object each time.
    static std::map<std::pair<const CastClipSet*, int>, std::shared_ptr<const AnimatorController>> made;
    // A pair not seen before gets a null entry here, which the next line fills; the reference lets
    // it be filled in place without a second lookup.
    auto& controller = made[{&cast, static_cast<int>(role)}];
    if (!controller) controller = Build(cast, role);
    return controller;
}

} // namespace CorridorClips
} // namespace hr
