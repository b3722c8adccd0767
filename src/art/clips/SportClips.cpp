// The boxing and riding clips. Like the cast's own, each is a few key poses: a leg table in leg
// lengths and tables of the spine and arms (see StandingClips.cpp for the angle conventions).

#include "art/clips/SportClips.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "art/cast/CastBones.h"
#include "art/cast/Posing.h"
#include "art/clips/CastClips.h"
#include "art/clips/ClipAuthoring.h"
#include "engine/animation/AnimatorController.h"

namespace hr {
namespace {

using namespace clips;
using E = Expression;

constexpr Vec3 Zero{0};

// The boxer's stance: left foot forward, hips turned a little to the right, fists up at the chin.
constexpr Vec3 StanceHips{0, -0.07f, 0}, StanceTurn{0, 14, 0};
constexpr Vec3 FrontFoot{-0.04f, 0, 0.14f}, BackFoot{0.06f, 0, -0.12f};
constexpr Vec3 GuardUpperL{-42, 0, -18}, GuardLowerL{-118, 0, 0}, GuardUpperR{-34, 0, 22}, GuardLowerR{-128, 0, 0};
constexpr Vec3 StraightL{-86, 0, -6}, StraightR{-86, 0, 6}, Reach{-6, 0, 0};

LegRow Stance(float t, float bob = 0, Vec3 turn = StanceTurn, Ease ease = Ease::InOutSine) {
    return {t, StanceHips + Vec3(0, bob, 0), turn, FrontFoot, BackFoot, {0, 12}, ease};
}

PoseTable::Row GuardTorso(float t, float turn = 0, Ease ease = Ease::InOutSine) {
    return {t, {{6, -6 + turn * 0.4f, 0}, {4, -6 + turn, 0}, {-2, 0, 0}, {-6, -2 - turn * 0.6f, 0}}, ease};
}

PoseTable::Row GuardArms(float t, Ease ease = Ease::InOutSine) {
    return {t, {Zero, GuardUpperL, GuardLowerL, Zero, Zero, GuardUpperR, GuardLowerR, Zero}, ease};
}

std::shared_ptr<Clip> Make(const char* name, float seconds, bool loop) {
    return std::make_shared<Clip>(name, seconds, loop);
}

std::shared_ptr<const Clip> MakeGuard(const ClipBody& body) {
    // Light on the feet: two bounces a loop, the fists bobbing with them.
    auto c = Make("Guard", 0.8f, true);
    AddLegs(*c, body, {Stance(0), Stance(0.2f, -0.04f), Stance(0.4f), Stance(0.6f, -0.04f), Stance(0.8f)});
    c->AddPoses(Torso({GuardTorso(0), GuardTorso(0.2f, 2), GuardTorso(0.4f), GuardTorso(0.6f, -2), GuardTorso(0.8f)}));
    c->AddPoses(Arms({GuardArms(0), GuardArms(0.4f), GuardArms(0.8f)}));
    Wear(*c, E::Sly);
    return Finish(c, body);
}

std::shared_ptr<const Clip> MakeJab(const ClipBody& body) {
    auto c = Make("Jab", 0.4f, false);
    AddLegs(*c, body, {Stance(0), Stance(0.12f, -0.02f, {0, 24, 0}, Ease::OutQuad), Stance(0.4f)});
    c->AddPoses(Torso({GuardTorso(0), GuardTorso(0.12f, 14, Ease::OutQuad), GuardTorso(0.4f)}));
    c->AddPoses(Arms({GuardArms(0),
                      {0.12f, {{0, 6, 0}, StraightL, Reach, Zero, Zero, GuardUpperR, GuardLowerR, Zero}, Ease::OutQuad},
                      GuardArms(0.4f)}));
    c->AddEvent(0.12f, "Punch1SFX");
    c->AddEvent(0.12f, "TriggerPunchEffect");
    Wear(*c, E::Angry);
    return Finish(c, body);
}

std::shared_ptr<const Clip> MakeCross(const ClipBody& body) {
    auto c = Make("Cross", 0.45f, false);
    AddLegs(*c, body, {Stance(0), Stance(0.14f, -0.03f, {0, -16, 0}, Ease::OutQuad), Stance(0.45f)});
    c->AddPoses(Torso({GuardTorso(0), GuardTorso(0.14f, -26, Ease::OutQuad), GuardTorso(0.45f)}));
    c->AddPoses(
        Arms({GuardArms(0),
              {0.14f, {Zero, GuardUpperL, GuardLowerL, Zero, {0, -8, 0}, StraightR, Reach, Zero}, Ease::OutQuad},
              GuardArms(0.45f)}));
    c->AddEvent(0.14f, "Punch2SFX");
    c->AddEvent(0.14f, "TriggerPunchEffect");
    Wear(*c, E::Angry);
    return Finish(c, body);
}

std::shared_ptr<const Clip> MakeUppercut(const ClipBody& body) {
    // Dip and load the right fist low, then drive up through the legs.
    auto c = Make("Uppercut", 0.55f, false);
    AddLegs(
        *c, body,
        {Stance(0), Stance(0.12f, -0.1f, {0, 4, 0}), Stance(0.26f, 0.03f, {0, -14, 0}, Ease::OutQuad), Stance(0.55f)});
    c->AddPoses(Torso({GuardTorso(0),
                       {0.12f, {{14, 0, 6}, {8, 0, 0}, {-4, 0, 0}, {-8, 0, 0}}},
                       {0.26f, {{-6, -10, -4}, {-8, -14, 0}, {-4, 0, 0}, {-10, 6, 0}}, Ease::OutQuad},
                       GuardTorso(0.55f)}));
    c->AddPoses(Arms(
        {GuardArms(0),
         {0.12f, {Zero, GuardUpperL, GuardLowerL, Zero, Zero, {-8, 0, 16}, {-100, 0, 0}, Zero}},
         {0.26f, {Zero, GuardUpperL, GuardLowerL, Zero, {0, 0, 4}, {-128, 0, 8}, {-72, 0, 0}, Zero}, Ease::OutQuad},
         GuardArms(0.55f)}));
    c->AddEvent(0.26f, "Punch3SFX");
    c->AddEvent(0.26f, "TriggerPunchEffect2");
    Wear(*c, E::Angry);
    return Finish(c, body);
}

std::shared_ptr<const Clip> MakeFlurry(const ClipBody& body) {
    // A left and a right, again and again while the taps keep coming.
    auto c = Make("Flurry", 0.5f, true);
    AddLegs(
        *c, body,
        {Stance(0), Stance(0.1f, -0.03f, {0, 22, 0}), Stance(0.25f), Stance(0.35f, -0.03f, {0, -10, 0}), Stance(0.5f)});
    c->AddPoses(
        Torso({GuardTorso(0), GuardTorso(0.1f, 12), GuardTorso(0.25f), GuardTorso(0.35f, -22), GuardTorso(0.5f)}));
    c->AddPoses(
        Arms({GuardArms(0),
              {0.1f, {{0, 6, 0}, StraightL, Reach, Zero, Zero, GuardUpperR, GuardLowerR, Zero}, Ease::OutQuad},
              GuardArms(0.25f),
              {0.35f, {Zero, GuardUpperL, GuardLowerL, Zero, {0, -8, 0}, StraightR, Reach, Zero}, Ease::OutQuad},
              GuardArms(0.5f)}));
    c->AddEvent(0.1f, "Punch1SFX");
    c->AddEvent(0.1f, "TriggerPunchEffect");
    c->AddEvent(0.35f, "Punch2SFX");
    c->AddEvent(0.35f, "TriggerPunchEffect");
    Wear(*c, E::Angry);
    return Finish(c, body);
}

std::shared_ptr<const Clip> MakeSuperPunch(const ClipBody& body) {
    // A deep crouch that trembles with the charge, then a leaping uppercut held high in triumph.
    auto c = Make("SuperPunch", 3.2f, false);
    std::vector<LegRow> legs = {Stance(0)};
    for (int i = 0; i < 7; ++i)
        legs.push_back(Stance(0.3f + i * 0.22f, -0.2f + (i % 2 ? 0.015f : -0.015f), {0, i % 2 ? 6.0f : 10.0f, 0}));
    legs.push_back(Stance(1.8f, -0.22f, {0, 8, 0}));
    legs.push_back({1.95f,
                    {0, 0.14f, 0},
                    {0, -14, 0},
                    FrontFoot + Vec3(0, 0.1f, 0),
                    BackFoot + Vec3(0, 0.06f, 0),
                    {20, 30},
                    Ease::OutQuad});
    legs.push_back({2.2f, {0, 0.02f, 0}, {0, -10, 0}, FrontFoot, BackFoot, {0, 12}, Ease::InQuad});
    legs.push_back({3.2f, {0, -0.02f, 0}, {0, -8, 0}, FrontFoot, BackFoot, {0, 12}});
    AddLegs(*c, body, legs);
    c->AddPoses(Torso({GuardTorso(0),
                       {0.3f, {{22, 4, 0}, {12, 4, 0}, {-8, 0, 0}, {-14, 0, 0}}},
                       {1.8f, {{24, 6, 0}, {14, 4, 0}, {-8, 0, 0}, {-16, 0, 0}}},
                       {1.95f, {{-10, -10, 0}, {-10, -12, 0}, {-6, 0, 0}, {-12, 0, 0}}, Ease::OutQuad},
                       {3.2f, {{-4, -6, 0}, {-6, -6, 0}, {-2, 0, 0}, {-8, 0, 0}}}}));
    c->AddPoses(Arms(
        {GuardArms(0),
         {0.3f, {Zero, {-30, 0, -30}, {-120, 0, 0}, Zero, Zero, {20, 0, 20}, {-110, 0, 0}, Zero}},
         {1.8f, {Zero, {-30, 0, -30}, {-124, 0, 0}, Zero, Zero, {24, 0, 20}, {-112, 0, 0}, Zero}},
         {1.95f, {Zero, {-40, 0, -24}, {-118, 0, 0}, Zero, {0, 0, 8}, {-170, 0, 12}, {-12, 0, 0}, Zero}, Ease::OutBack},
         {3.2f, {Zero, {-30, 0, -20}, {-110, 0, 0}, Zero, {0, 0, 8}, {-165, 0, 14}, {-10, 0, 0}, Zero}}}));
    c->AddEvent(1.92f, "TriggerPunchEffect2");
    c->AddEvent(1.92f, "SuperPunchLands");
    Wear(*c, {{0.0f, E::Angry}, {2.0f, E::Happy}});
    return Finish(c, body);
}

std::shared_ptr<const AnimatorController> BuildBoxing(const BodyPlan& plan) {
    const CastClipSet& cast = CastClips::For(plan);
    const ClipBody& body = cast.body;
    auto c = std::make_shared<AnimatorController>();
    c->AddInt("PunchCount");
    for (const char* trigger : {"Tutorial", "SuperPunch", "Tired"}) c->AddTrigger(trigger);

    c->AddState("Idle", cast.Get("Idle"));
    c->AddState("Guard", MakeGuard(body));
    c->AddState("Jab", MakeJab(body));
    c->AddState("Cross", MakeCross(body));
    c->AddState("Uppercut", MakeUppercut(body));
    c->AddState("Flurry", MakeFlurry(body));
    c->AddState("SuperPunch", MakeSuperPunch(body));
    auto tired = std::make_shared<Clip>(*cast.Get("Disappointment"));
    tired->AddEvent(tired->Length(), "OnFailAnimiationComplete");
    c->AddState("Tired", tired).looping = AnimatorState::Looping::Once;

    constexpr float Snap = 0.06f;
    c->AddTransition("Idle", "Guard", 0.25f).If("Tutorial");
    // Each punch holds its closing guard until the next tap moves the combo on, so every tap shows.
    c->AddTransition("Guard", "Jab", Snap).Equals("PunchCount", 1);
    c->AddTransition("Guard", "Flurry", Snap).Greater("PunchCount", 1);
    c->AddTransition("Jab", "Cross", Snap).Equals("PunchCount", 2).AtExitTime(0.45f);
    c->AddTransition("Cross", "Uppercut", Snap).Equals("PunchCount", 3).AtExitTime(0.45f);
    c->AddTransition("Uppercut", "Flurry", Snap).Equals("PunchCount", 3).AtExitTime(1);
    for (const char* punch : {"Jab", "Cross", "Uppercut", "Flurry"})
        c->AddTransition(punch, "Guard", 0.2f).Equals("PunchCount", 0);
    c->AddAnyStateTransition("SuperPunch", 0.1f).If("SuperPunch");
    c->AddAnyStateTransition("Tired", 0.2f).If("Tired");
    return c;
}

// --- Riding ---

// The crank's angle (degrees about x; 0 has the left pedal at the top) and where each foot goes.
struct PedalPose {
    Vec3 footL, footR;
    Vec2 pitch;
};

PedalPose PedalAt(const RideFit& fit, const ClipBody& body, float degrees) {
    const float a = glm::radians(degrees);
    const Vec3 arm{0, std::cos(a) * fit.crankRadius, std::sin(a) * fit.crankRadius};
    const float leg = body.Leg();
    PedalPose p;
    p.footL = (fit.crank + arm) / leg;
    p.footR = (fit.crank - arm) / leg;
    p.footL.x = p.footR.x = 0;
    // Toes dip as a pedal goes down the front and comes round the bottom.
    p.pitch = {8 + 14 * std::sin(a), 8 - 14 * std::sin(a)};
    return p;
}

Vec3 RideHips(const RideFit& fit, const ClipBody& body) {
    const float hipsY = fit.saddle.y + body.thighRadius + (body.hipsHeight - body.hip.y);
    return {0, (hipsY - body.hipsHeight) / body.Leg(), (fit.saddle.z + 0.02f) / body.Leg()};
}

// The rider leans over the bar from the pelvis, as riders do, so her thighs bend little against her
// hips and stay inside a skirt; the neck and head lift to look ahead.
constexpr Vec3 RideHipsTilt{22, 0, 0};
constexpr Vec3 RideChest{10, 0, 0}, RideNeck{-14, 0, 0}, RideHead{-14, 0, 0};
constexpr float RideSpinePitch = 2;

// The arm angles of one side (the left; the right mirrors them), found by reaching for the bar.
struct RideArms {
    Vec3 upperL{-62, 0, -10};
    Vec3 lowerL{-22, 0, 0};
};

// Where the fist's middle is, in the Hips bone's frame, with the rider's torso and these arm angles.
Vec3 FistFromHips(const Skeleton& skeleton, const BodyPlan& plan, Vec3 upper, float elbow) {
    using namespace CastBone;
    Pose pose = RestPose(skeleton);
    pose[HipsIndex].rotation = FromEuler(RideHipsTilt);
    pose[SpineIndex].rotation = FromEuler({RideSpinePitch, 0, 0});
    pose[ChestIndex].rotation = FromEuler(RideChest);
    pose[NeckIndex].rotation = FromEuler(RideNeck);
    pose[HeadIndex].rotation = FromEuler(RideHead);
    pose[ShoulderLIndex].rotation = FromEuler(Zero);
    pose[UpperArmLIndex].rotation = FromEuler(upper);
    pose[LowerArmLIndex].rotation = FromEuler({elbow, 0, 0});
    pose[HandLIndex].rotation = FromEuler(Zero);
    const std::vector<Mat4> m = ModelMatrices(skeleton, pose);
    const Vec3 fist = Vec3(m[HandLIndex] * Vec4(HandGrip(plan, -1), 1));
    return fist - Vec3(m[HipsIndex][3]);
}

// Bends the arms so each fist closes on its end of the handlebar, wherever this build's shoulders
// are: a pattern search over the shoulder's swing and the elbow's bend, which settles within a
// millimetre. The elbow's twist is kept small, so the elbows point out and back as a rider's do.
RideArms ReachForBar(const BodyPlan& plan, const RideFit& fit, const ClipBody& body) {
    const Skeleton skeleton = BuildSkeleton(plan);
    const Vec3 hips = Vec3(0, body.hipsHeight, 0) + RideHips(fit, body) * body.Leg();
    const Vec3 bar = SportClips::BarGrip(fit, -1) - hips;
    auto cost = [&](const Vec4& a) {
        const Vec3 miss = FistFromHips(skeleton, plan, {a.x, a.y, a.z}, a.w) - bar;
        return glm::dot(miss, miss) + 1e-7f * a.y * a.y;
    };
    RideArms start;
    Vec4 best{start.upperL, start.lowerL.x};
    float bestCost = cost(best);
    for (float step = 16; step > 0.2f; step *= 0.5f) {
        bool moved = true;
        while (moved) {
            moved = false;
            for (int axis = 0; axis < 4; ++axis)
                for (float sign : {-1.0f, 1.0f}) {
                    Vec4 trial = best;
                    trial[axis] += sign * step;
                    // The elbow only bends one way.
                    trial.w = std::clamp(trial.w, -140.0f, 0.0f);
                    const float c = cost(trial);
                    if (c < bestCost) bestCost = c, best = trial, moved = true;
                }
        }
    }
    return {{best.x, best.y, best.z}, {best.w, 0, 0}};
}

void RideUpperBody(Clip& clip, float seconds, float sway, const RideArms& arms) {
    auto torso = [](float t, float z) {
        return PoseTable::Row{t, {{RideSpinePitch, 0, z}, RideChest, RideNeck, RideHead}};
    };
    clip.AddPoses(Torso({torso(0, sway), torso(seconds * 0.5f, -sway), torso(seconds, sway)}));
    // The right arm mirrors the left across the body's middle.
    const Vec3 upperR{arms.upperL.x, -arms.upperL.y, -arms.upperL.z};
    const Vec3 lower = arms.lowerL;
    clip.AddPoses(Arms({{0, {Zero, arms.upperL, lower, Zero, Zero, upperR, lower, Zero}},
                        {seconds, {Zero, arms.upperL, lower, Zero, Zero, upperR, lower, Zero}}}));
}

std::shared_ptr<const Clip> MakePedal(const RideFit& fit, const ClipBody& body, const RideArms& arms) {
    constexpr int Steps = 8;
    constexpr float Seconds = 1.0f;
    auto c = Make("Pedal", Seconds, true);
    std::vector<LegRow> legs;
    PoseTable crank{.bones = {SportClips::CrankPath}, .rows = {}};
    const Vec3 hips = RideHips(fit, body);
    for (int i = 0; i <= Steps; ++i) {
        const float t = Seconds * float(i) / Steps, degrees = 360.0f * float(i) / Steps;
        const PedalPose p = PedalAt(fit, body, degrees);
        legs.push_back({t, hips, RideHipsTilt, p.footL, p.footR, p.pitch, Ease::Linear});
        crank.rows.push_back({t, {{degrees, 0, 0}}, Ease::Linear});
    }
    AddLegs(*c, body, legs);
    c->AddPoses(crank);
    RideUpperBody(*c, Seconds, 3, arms);
    Wear(*c, E::Happy);
    return Finish(c, body);
}

std::shared_ptr<const Clip> MakeCoast(const RideFit& fit, const ClipBody& body, const RideArms& arms) {
    auto c = Make("Coast", 2.0f, true);
    const PedalPose p = PedalAt(fit, body, 90);
    const Vec3 hips = RideHips(fit, body);
    AddLegs(*c, body,
            {{0, hips, RideHipsTilt, p.footL, p.footR, {0, 0}}, {2.0f, hips, RideHipsTilt, p.footL, p.footR, {0, 0}}});
    c->AddPoses(PoseTable{.bones = {SportClips::CrankPath}, .rows = {{0, {{90, 0, 0}}}, {2.0f, {{90, 0, 0}}}}});
    RideUpperBody(*c, 2.0f, 1, arms);
    Wear(*c, E::Neutral);
    return Finish(c, body);
}

std::shared_ptr<const AnimatorController> BuildRiding(const BodyPlan& plan) {
    const ClipBody& body = CastClips::For(plan).body;
    const RideFit fit = SportClips::Fit(plan);
    const RideArms arms = ReachForBar(plan, fit, body);
    auto c = std::make_shared<AnimatorController>();
    c->AddBool("isMoving");
    c->AddFloat("CyclingBlend");
    c->AddFloat("PedalRate", 1);
    c->AddState("Coast", MakeCoast(fit, body, arms));
    c->AddState("Pedal", MakePedal(fit, body, arms)).speedParameter = "PedalRate";
    c->AddTransition("Coast", "Pedal", 0.15f).If("isMoving");
    c->AddTransition("Pedal", "Coast", 0.3f).IfNot("isMoving");
    return c;
}

// Figures whose legs and arms agree to the millimetre share a controller.
using BuildKey = std::tuple<long, long, long, long, long, long>;
using Made = std::map<BuildKey, std::shared_ptr<const AnimatorController>>;

std::shared_ptr<const AnimatorController> Shared(Made& made, const BodyPlan& plan,
                                                 std::shared_ptr<const AnimatorController> (*build)(const BodyPlan&)) {
    const ClipBody& body = CastClips::For(plan).body;
    BuildKey key{std::lround(body.hipsHeight * 1000), std::lround(body.hip.y * 1000),
                 std::lround(body.ankle.y * 1000),    std::lround(body.hip.x * 1000),
                 std::lround(plan.shoulder.y * 1000), std::lround(glm::distance(plan.shoulder, plan.wrist) * 1000)};
    auto& controller = made[key];
    if (!controller) controller = build(plan);
    return controller;
}

} // namespace

namespace SportClips {

RideFit Fit(const BodyPlan& plan) {
    const ClipBody& body = CastClips::For(plan).body;
    const float leg = body.Leg();
    RideFit fit;
    fit.crankRadius = 0.2f * leg;
    fit.crank = {0, 0.36f * leg, 0.3f * leg};
    // The saddle where a leg stretched to 95 % of its length reaches the lowest pedal.
    const float lowest = fit.crank.y - fit.crankRadius + body.ankle.y;
    const float reach = 0.95f * leg;
    const float rise = std::sqrt(reach * reach - fit.crank.z * fit.crank.z);
    fit.saddle = {0, lowest + rise - body.thighRadius, 0};
    fit.grip = {0, fit.saddle.y + 0.3f * leg, 0.72f * leg};
    fit.gripHalfWidth = 0.3f * leg;
    fit.wheelRadius = 0.42f * leg;
    fit.wheelBase = 1.45f * leg;
    return fit;
}

Vec3 BarGrip(const RideFit& fit, float side) {
    return fit.grip + Vec3(side * fit.gripHalfWidth, 0, -0.04f);
}

std::shared_ptr<const AnimatorController> Boxing(const BodyPlan& plan) {
    static Made made;
    return Shared(made, plan, BuildBoxing);
}

std::shared_ptr<const AnimatorController> Riding(const BodyPlan& plan) {
    static Made made;
    return Shared(made, plan, BuildRiding);
}

} // namespace SportClips
} // namespace hr
