// Walking and running in place. A gait is a few numbers (stride, cadence, how long a foot stays down,
// how high it lifts, how the body bobs and swings); the feet follow paths worked out from them, the
// stance foot sliding back at exactly the speed the figure is meant to travel, and the legs reach
// for the feet. Lengths are in leg lengths and the cycle grows with the square root of the leg, so a
// child patters and an adult strides with the same clip.

#include <cmath>

#include "art/clips/ClipAuthoring.h"
#include "art/clips/ClipMakers.h"

namespace hr::clips {
namespace {

using namespace CastBone;

struct GaitStyle {
    const char* name;
    float cycleSecondsPerRootMetre; // the cycle's length over the square root of the leg, in metres
    float strideLegs;               // ground covered in a cycle
    float stance;                   // share of the cycle each foot is down
    float liftLegs;                 // how high a swinging foot rises
    bool kickBack;                  // the swinging heel flicks up behind (a run)
    float dropLegs, bobLegs;        // how low the hips ride, and their rise and fall
    bool highInFlight;              // hips highest between stances (a run) or over the stance foot
    float swayLegs;                 // hips over the stance foot, sideways
    float hipsYaw;                  // the pelvis turns with the forward leg
    float lean;                     // forward lean of the spine
    float headDown;
    float armSwing, armOut, elbow, elbowSwing;
    float shrug; // shoulders raised (positive) or slumped (negative)
    float toeOff, heelStrike;
    Expression face;
};

constexpr GaitStyle WalkStyle{.name = "Walk",
                              .cycleSecondsPerRootMetre = 1.0f,
                              .strideLegs = 1.25f,
                              .stance = 0.6f,
                              .liftLegs = 0.12f,
                              .kickBack = false,
                              .dropLegs = 0.08f,
                              .bobLegs = 0.02f,
                              .highInFlight = false,
                              .swayLegs = 0.03f,
                              .hipsYaw = 6,
                              .lean = 4,
                              .headDown = 0,
                              .armSwing = 18,
                              .armOut = 6,
                              .elbow = 12,
                              .elbowSwing = 14,
                              .shrug = 0,
                              .toeOff = 18,
                              .heelStrike = 14,
                              .face = Expression::Neutral};
constexpr GaitStyle RunStyle{.name = "Run",
                             .cycleSecondsPerRootMetre = 0.76f,
                             .strideLegs = 2.4f,
                             .stance = 0.32f,
                             .liftLegs = 0.3f,
                             .kickBack = true,
                             .dropLegs = 0.14f,
                             .bobLegs = 0.04f,
                             .highInFlight = true,
                             .swayLegs = 0.02f,
                             .hipsYaw = 9,
                             .lean = 12,
                             .headDown = -4,
                             .armSwing = 38,
                             .armOut = 10,
                             .elbow = 78,
                             .elbowSwing = 20,
                             .shrug = 2,
                             .toeOff = 28,
                             .heelStrike = 12,
                             .face = Expression::Neutral};
constexpr GaitStyle SadWalkStyle{.name = "SadWalk",
                                 .cycleSecondsPerRootMetre = 1.45f,
                                 .strideLegs = 0.8f,
                                 .stance = 0.66f,
                                 .liftLegs = 0.06f,
                                 .kickBack = false,
                                 .dropLegs = 0.05f,
                                 .bobLegs = 0.012f,
                                 .highInFlight = false,
                                 .swayLegs = 0.035f,
                                 .hipsYaw = 4,
                                 .lean = 6,
                                 .headDown = 14,
                                 .armSwing = 6,
                                 .armOut = 4,
                                 .elbow = 6,
                                 .elbowSwing = 4,
                                 .shrug = -6,
                                 .toeOff = 8,
                                 .heelStrike = 6,
                                 .face = Expression::Sad};

constexpr int KeysPerCycle = 16;

float Smooth(float s) {
    return s * s * (3 - 2 * s);
}

// A foot's ankle offset (leg lengths) and toe pitch at `phase` of its own cycle, which starts as its
// heel strikes.
void FootAt(const GaitStyle& g, float phase, Vec3& ankle, float& pitch) {
    float span = g.strideLegs * g.stance;
    if (phase < g.stance) {
        ankle = {0, 0, span * 0.5f - span * phase / g.stance};
        pitch = 0;
        return;
    }
    float s = (phase - g.stance) / (1 - g.stance);
    float rise = g.kickBack ? std::sin(Pi * std::pow(s, 0.6f)) : std::sin(Pi * s);
    ankle = {0, g.liftLegs * rise, -span * 0.5f + span * Smooth(s)};
    pitch = 2 * std::sin(Pi * s) * (g.toeOff * (1 - s) - g.heelStrike * s);
}

MadeGait MakeGait(const ClipBody& body, const GaitStyle& g) {
    const float leg = body.Leg();
    Gait gait{g.strideLegs * leg, g.cycleSecondsPerRootMetre * std::sqrt(leg)};
    auto clip = std::make_shared<Clip>(g.name, gait.cycleSeconds, true);

    std::vector<LegRow> legs;
    PoseTable torso{.bones = {Path(SpineIndex), Path(ChestIndex), Path(NeckIndex), Path(HeadIndex)}};
    PoseTable arms{.bones = {Path(ShoulderLIndex), Path(UpperArmLIndex), Path(LowerArmLIndex), Path(ShoulderRIndex),
                             Path(UpperArmRIndex), Path(LowerArmRIndex)}};
    const float highPhase = g.highInFlight ? (g.stance + 0.5f) * 0.5f : g.stance * 0.5f;
    for (int k = 0; k <= KeysPerCycle; ++k) {
        float phase = float(k) / KeysPerCycle, t = phase * gait.cycleSeconds;
        float swing = std::cos(2 * Pi * phase); // 1 as the left foot strikes, -1 as the right does
        LegRow row{.time = t, .ease = Ease::Linear};
        FootAt(g, phase, row.footL, row.pitch.x);
        FootAt(g, std::fmod(phase + 0.5f, 1.0f), row.footR, row.pitch.y);
        row.hips = {-g.swayLegs * std::cos(2 * Pi * (phase - g.stance * 0.5f)),
                    -g.dropLegs + g.bobLegs * std::cos(4 * Pi * (phase - highPhase)), 0};
        row.hipsTurn = {g.lean * 0.3f, g.hipsYaw * swing, 0};
        legs.push_back(row);

        float bob = std::cos(4 * Pi * (phase - highPhase));
        torso.rows.push_back({t,
                              {{g.lean * 0.7f, -g.hipsYaw * 0.6f * swing, 0},
                               {g.lean * 0.3f + bob, -g.hipsYaw * 0.8f * swing, 0},
                               {g.headDown - g.lean * 0.6f, g.hipsYaw * 0.3f * swing, 0},
                               {-g.lean * 0.2f - bob * 0.5f, g.hipsYaw * 0.4f * swing, 0}},
                              Ease::Linear});
        float forwardL = -swing, forwardR = swing; // each arm swings with the opposite leg
        arms.rows.push_back({t,
                             {{0, 0, -g.shrug},
                              {g.armSwing * swing, 0, -g.armOut},
                              {-(g.elbow + g.elbowSwing * (forwardL + 1) * 0.5f), 0, 0},
                              {0, 0, g.shrug},
                              {-g.armSwing * swing, 0, g.armOut},
                              {-(g.elbow + g.elbowSwing * (forwardR + 1) * 0.5f), 0, 0}},
                             Ease::Linear});
    }
    AddLegs(*clip, body, legs);
    clip->AddPoses(torso);
    clip->AddPoses(arms);
    Wear(*clip, g.face);
    return {Finish(clip, body), gait};
}

} // namespace

MadeGait MakeWalk(const ClipBody& body) {
    return MakeGait(body, WalkStyle);
}

MadeGait MakeRun(const ClipBody& body) {
    return MakeGait(body, RunStyle);
}

MadeGait MakeSadWalk(const ClipBody& body) {
    return MakeGait(body, SadWalkStyle);
}

} // namespace hr::clips
