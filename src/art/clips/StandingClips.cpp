// The clips a figure plays on its feet: the idle, greetings, talk, and the big reactions. Each is a
// few key poses: a leg table (hips and feet, in leg lengths) and tables of the spine and arms.
//
// Angles follow the skeleton (see CastBones.h): about x, positive bows the spine forward and swings a
// hanging limb back (so -x raises an arm forward and bends an elbow); about z, positive lifts the
// right arm out to its side and the left arm's is negative; about y, positive turns to the right.

#include "art/clips/ClipAuthoring.h"
#include "art/clips/ClipMakers.h"

namespace hr::clips {
namespace {

using namespace CastBone;
using E = Expression;

// Arms hanging relaxed, a little out from the body, elbows soft.
constexpr Vec3 ShoulderRest{0, 0, 0}, HangL{3, 0, -5}, HangR{3, 0, 5}, ElbowSoft{-10, 0, 0}, HandRest{0, 0, 0};

// A seated variant gets its own name, so Wave made for a sitter is called WaveSeated and can't be
// confused with the standing clip. The clip comes back mutable because the makers still have to
// add legs, poses and a face before handing it out as const.
std::shared_ptr<Clip> Make(const char* name, float seconds, bool loop, Posture posture = Posture::Standing) {
    return std::make_shared<Clip>(std::string(name) + (posture == Posture::Seated ? "Seated" : ""), seconds, loop);
}

// The clip's own legs when standing; a sitter keeps its seat and does the rest from the waist up.
void Legs(Clip& clip, const ClipBody& body, Posture posture, const std::vector<LegRow>& standing) {
    // The seated rows are built from clip.Length(), so the clip must already have its final length
    // here. A sitter ignores the standing table entirely: changing a maker's leg rows alters only
    // the standing variant, while its torso and arm rows serve both.
    AddLegs(clip, body, posture == Posture::Seated ? SeatedLegRows(body, clip.Length()) : standing);
}

} // namespace

// There is no posture argument because the motion lives in the hips and feet. The clip loops, so
// in each table the row at 4.0 repeats the row at 0.0; change one without the other and the figure
// jumps at the seam.
std::shared_ptr<const Clip> MakeIdle(const ClipBody& body) {
    // Two breaths while the weight drifts from the left foot to the right and back.
    auto c = Make("Idle", 4.0f, true);
    // Each row gives the time, hip offset, hip angles, left foot and right foot. The hips travel
    // from 0.035 leg lengths left to 0.035 right, about 2.8 cm each way on a 0.8 m leg. The right
    // foot stays 0.08 ahead in all three rows, so it remains planted while the weight moves over
    // it.
    AddLegs(*c, body,
            {{0.0f, {-0.035f, -0.02f, 0}, {0, 0, -2.5f}, {0, 0, 0}, {0, 0, 0.08f}},
             {2.0f, {0.035f, -0.025f, 0}, {0, 0, 2.5f}, {0, 0, 0}, {0, 0, 0.08f}},
             {4.0f, {-0.035f, -0.02f, 0}, {0, 0, -2.5f}, {0, 0, 0}, {0, 0, 0.08f}}});
    // The first spine column rolls against the hips, 3 degrees when they are at -2.5, so the trunk
    // doesn't tip over with the pelvis. The breaths are the rows at 1.0 and 3.0, where the second
    // column leans back 2 degrees between the two weight shifts.
    c->AddPoses(Torso({{0.0f, {{0, 0, 3}, {0, 0, 0}, {0, 0, -1}, {0, 0, -2}}},
                       {1.0f, {{0, -2, 1.5f}, {-2, 0, 0}, {0, 0, 0}, {-2, 6, 0}}},
                       {2.0f, {{0, 0, -3}, {0, 0, 0}, {0, 0, 1}, {0, 8, 2}}},
                       {3.0f, {{0, 2, -1.5f}, {-2, 0, 0}, {0, 0, 0}, {-2, 2, 0}}},
                       {4.0f, {{0, 0, 3}, {0, 0, 0}, {0, 0, -1}, {0, 0, -2}}}}));
    // A row holds shoulder, upper arm, elbow and hand for the left side, then the same for the
    // right. The breath rows lift both shoulders 3 degrees, at the same 1.0 and 3.0 as the torso,
    // and stop before the right hand, leaving it at its default.
    c->AddPoses(Arms({{0.0f, {ShoulderRest, HangL, ElbowSoft, HandRest, ShoulderRest, HangR, ElbowSoft, HandRest}},
                      {1.0f, {{0, 0, -3}, {1, 0, -6}, {-13, 0, 0}, HandRest, {0, 0, 3}, {1, 0, 6}, {-13, 0, 0}}},
                      {2.0f, {ShoulderRest, HangL, ElbowSoft, HandRest, ShoulderRest, HangR, ElbowSoft, HandRest}},
                      {3.0f, {{0, 0, -3}, {1, 0, -6}, {-13, 0, 0}, HandRest, {0, 0, 3}, {1, 0, 6}, {-13, 0, 0}}},
                      {4.0f, {ShoulderRest, HangL, ElbowSoft, HandRest, ShoulderRest, HangR, ElbowSoft, HandRest}}}));
    Wear(*c, E::Neutral);
    return Finish(c, body);
}

// All three tables start and end in the relaxed stance, so the wave can be played once from
// standing and leave no offset behind.
std::shared_ptr<const Clip> MakeWave(const ClipBody& body, Posture posture) {
    // A dip, the right arm flung up past its mark, three waves of the forearm, and down.
    auto c = Make("Wave", 1.8f, false, posture);
    // The dip at 0.15 comes before the rise at 0.4, and the torso and arm tables use the same two
    // times. Shift one of them and the body no longer launches the arm.
    Legs(*c, body, posture,
         {{0.0f, {0, -0.02f, 0}},
          {0.15f, {0.02f, -0.06f, 0}, {0, 0, 2}},
          {0.4f, {-0.02f, -0.01f, 0}, {0, 0, -2}, {0, 0, 0}, {0, 0, 0}, {0, 0}, Ease::OutBack},
          {1.4f, {-0.02f, -0.02f, 0}, {0, 0, -2}},
          {1.8f, {0, -0.02f, 0}}});
    // The lower spine leans left, away from the raised arm, while the last two columns roll back
    // by 3 and 8 degrees. The sum is 3 + 2 - 3 - 8 = -6, so the head ends up tilted towards the
    // waving hand.
    c->AddPoses(Torso({{0.0f, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}},
                       {0.15f, {{4, 0, 0}, {3, 0, 0}, {0, 0, 0}, {3, 0, 0}}},
                       {0.4f, {{-2, 0, 3}, {-2, 4, 2}, {0, 0, -3}, {-4, 0, -8}}, Ease::OutBack},
                       {1.4f, {{0, 0, 3}, {0, 4, 2}, {0, 0, -3}, {-3, 0, -6}}},
                       {1.8f, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}}}));
    // Only the right arm moves; the left half is the same in all rows. The upper arm stays near
    // 150 degrees while the elbow's z swings between 25 and -25 every 0.2 s, which is the wave
    // itself. The last swing is at 1.2, so the arm is already coming down while legs and torso
    // hold until 1.4.
    c->AddPoses(
        Arms({{0.0f, {ShoulderRest, HangL, ElbowSoft, HandRest, ShoulderRest, HangR, ElbowSoft, HandRest}},
              {0.15f, {ShoulderRest, HangL, ElbowSoft, HandRest, {0, 0, -2}, {14, 0, 2}, {-20, 0, 0}}},
              {0.4f, {ShoulderRest, HangL, ElbowSoft, HandRest, {0, 0, 5}, {-15, 0, 150}, {-10, 0, 25}}, Ease::OutBack},
              {0.6f, {ShoulderRest, HangL, ElbowSoft, HandRest, {0, 0, 5}, {-15, 0, 148}, {-10, 0, -25}}},
              {0.8f, {ShoulderRest, HangL, ElbowSoft, HandRest, {0, 0, 5}, {-15, 0, 150}, {-10, 0, 25}}},
              {1.0f, {ShoulderRest, HangL, ElbowSoft, HandRest, {0, 0, 5}, {-15, 0, 148}, {-10, 0, -25}}},
              {1.2f, {ShoulderRest, HangL, ElbowSoft, HandRest, {0, 0, 5}, {-15, 0, 150}, {-10, 0, 20}}},
              {1.8f, {ShoulderRest, HangL, ElbowSoft, HandRest, ShoulderRest, HangR, ElbowSoft, HandRest}}}));
    // The smile arrives during the dip, before the arm goes up at 0.4.
    Wear(*c, {{0.0f, E::Neutral}, {0.1f, E::Happy}});
    return Finish(c, body);
}

// A loop whose resting pose is not the idle's: the forearms stay raised at -50 degrees between
// gestures, and the first and last rows match so that several rounds of talk can run on without a
// seam.
std::shared_ptr<const Clip> MakeTalk(const ClipBody& body) {
    // Explaining: the right hand offers a point, both hands spread, the left takes over, a shrug.
    auto c = Make("Talk", 3.2f, true);
    AddLegs(*c, body,
            {{0.0f, {-0.02f, -0.02f, 0}, {0, 0, -1.5f}, {0, 0, 0}, {0, 0, 0.06f}},
             {1.6f, {0.02f, -0.025f, 0}, {0, 0, 1.5f}, {0, 0, 0}, {0, 0, 0.06f}},
             {3.2f, {-0.02f, -0.02f, 0}, {0, 0, -1.5f}, {0, 0, 0}, {0, 0, 0.06f}}});
    // The turn about y brings the offering shoulder forward: -6 turns left as the right hand
    // gestures at 0.5, and 6 turns right for the left hand at 2.1. The key times follow the arm
    // table, so retime both together.
    c->AddPoses(Torso({{0.0f, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}},
                       {0.5f, {{0, -6, 0}, {2, -4, 0}, {4, 0, 0}, {6, 0, -4}}, Ease::OutBack},
                       {0.9f, {{0, -5, 0}, {0, -4, 0}, {0, 0, 0}, {-3, 0, -4}}},
                       {1.5f, {{0, 0, 0}, {-2, 0, 0}, {2, 0, 0}, {4, 0, 0}}, Ease::OutBack},
                       {2.1f, {{0, 6, 0}, {2, 4, 0}, {4, 0, 0}, {6, 0, 4}}, Ease::OutBack},
                       {2.7f, {{0, 0, 0}, {-3, 0, 0}, {0, 0, 0}, {-2, 0, 6}}},
                       {3.2f, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}}}));
    // The gestures at 0.5, 1.5, 2.1 and 2.7 use OutBack to overshoot and settle, while 0.9 merely
    // relaxes the first one. In the shrug at 2.7 both shoulders rise 8 degrees, against 3 in the
    // other gestures, and the hands turn outwards by 20.
    c->AddPoses(Arms(
        {{0.0f, {ShoulderRest, {-8, 0, -8}, {-50, 0, 0}, HandRest, ShoulderRest, {-8, 0, 8}, {-50, 0, 0}}},
         {0.5f,
          {ShoulderRest, {-8, 0, -8}, {-45, 0, 0}, HandRest, {0, 0, 3}, {-30, 0, 22}, {-70, 0, 0}, {0, 0, 15}},
          Ease::OutBack},
         {0.9f, {ShoulderRest, {-8, 0, -8}, {-45, 0, 0}, HandRest, {0, 0, 2}, {-25, 0, 18}, {-55, 0, 0}}},
         {1.5f,
          {{0, 0, -3}, {-25, 0, -30}, {-60, 0, 0}, {0, 0, -15}, {0, 0, 3}, {-25, 0, 30}, {-60, 0, 0}, {0, 0, 15}},
          Ease::OutBack},
         {2.1f,
          {{0, 0, -3}, {-30, 0, -22}, {-70, 0, 0}, {0, 0, -15}, ShoulderRest, {-8, 0, 8}, {-45, 0, 0}, HandRest},
          Ease::OutBack},
         {2.7f,
          {{0, 0, -8}, {-12, 0, -25}, {-75, 0, 0}, {0, 0, -20}, {0, 0, 8}, {-12, 0, 25}, {-75, 0, 0}, {0, 0, 20}},
          Ease::OutBack},
         {3.2f, {ShoulderRest, {-8, 0, -8}, {-50, 0, 0}, HandRest, ShoulderRest, {-8, 0, 8}, {-50, 0, 0}, HandRest}}}));
    // The smile covers the open-handed spread at 1.5 and is gone just before the left hand takes
    // over. It must be back to neutral by the end, since the loop restarts on a neutral face.
    Wear(*c, {{0.0f, E::Neutral}, {1.4f, E::Happy}, {2.0f, E::Neutral}});
    return Finish(c, body);
}

std::shared_ptr<const Clip> MakeCheer(const ClipBody& body, Posture posture) {
    // Crouch, spring up with both arms in a V, pump them twice, settle.
    auto c = Make("Cheer", 1.7f, false, posture);
    // At 0.42 hips and feet rise by the same 0.1, so the legs keep their standing length and the
    // figure leaves the ground. Raising the hips alone would ask for a leg 1.1 lengths long.
    // InQuad then speeds the fall into the landing at 0.58.
    Legs(*c, body, posture,
         {{0.0f, {0, -0.02f, 0}},
          {0.2f, {0, -0.2f, -0.03f}, {8, 0, 0}},
          {0.42f, {0, 0.1f, 0}, {-3, 0, 0}, {0, 0.1f, 0}, {0, 0.1f, 0}, {20, 20}, Ease::OutQuad},
          {0.58f, {0, -0.1f, 0}, {2, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0}, Ease::InQuad},
          {0.8f, {0, -0.03f, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0}, Ease::OutBack},
          {1.0f, {0, -0.08f, 0}},
          {1.2f, {0, -0.02f, 0}},
          {1.7f, {0, -0.02f, 0}}});
    // In the crouch the two lower columns bow 12 + 8 = 20 degrees forward, and the last one tips
    // back 6 to keep the face up.
    c->AddPoses(Torso({{0.0f, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}},
                       {0.2f, {{12, 0, 0}, {8, 0, 0}, {0, 0, 0}, {-6, 0, 0}}},
                       {0.42f, {{-6, 0, 0}, {-6, 0, 0}, {-4, 0, 0}, {-8, 0, 0}}, Ease::OutBack},
                       {1.2f, {{-4, 0, 0}, {-4, 0, 0}, {-2, 0, 0}, {-6, 0, 0}}},
                       {1.7f, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}}}));
    // Mirrored pairs differ only in the sign of z, because the left arm is raised outwards by
    // negative angles. Change both sides together to keep the pose symmetrical.
    const Vec3 upL{-10, 0, -145}, upR{-10, 0, 145}, pumpL{-10, 0, -120}, pumpR{-10, 0, 120};
    // The arms reach the V at 0.42, 0.85 and 1.25 and drop to the pump at 0.65 and 1.05. Only the
    // upward strokes overshoot. The elbows fold from -15 to -60 on the way down, so the pump reads
    // as a pull and not just a lowering of the arms.
    c->AddPoses(
        Arms({{0.0f, {ShoulderRest, HangL, ElbowSoft, HandRest, ShoulderRest, HangR, ElbowSoft, HandRest}},
              {0.2f, {ShoulderRest, {30, 0, -10}, {-30, 0, 0}, HandRest, ShoulderRest, {30, 0, 10}, {-30, 0, 0}}},
              {0.42f, {{0, 0, -6}, upL, {-15, 0, 0}, HandRest, {0, 0, 6}, upR, {-15, 0, 0}}, Ease::OutBack},
              {0.65f, {{0, 0, -4}, pumpL, {-60, 0, 0}, HandRest, {0, 0, 4}, pumpR, {-60, 0, 0}}},
              {0.85f, {{0, 0, -6}, upL, {-15, 0, 0}, HandRest, {0, 0, 6}, upR, {-15, 0, 0}}, Ease::OutBack},
              {1.05f, {{0, 0, -4}, pumpL, {-60, 0, 0}, HandRest, {0, 0, 4}, pumpR, {-60, 0, 0}}},
              {1.25f, {{0, 0, -6}, upL, {-15, 0, 0}, HandRest, {0, 0, 6}, upR, {-15, 0, 0}}, Ease::OutBack},
              {1.7f, {ShoulderRest, HangL, ElbowSoft, HandRest, ShoulderRest, HangR, ElbowSoft, HandRest}}}));
    Wear(*c, E::Happy);
    return Finish(c, body);
}

// The leap is made by lifting the hips and feet within the clip. Both feet return to their
// starting place, so the figure lands where it took off.
std::shared_ptr<const Clip> MakeJump(const ClipBody& body) {
    // A deep crouch with the arms swung back, a leap with them thrown up, a squashed landing.
    auto c = Make("Jump", 1.2f, false);
    // The feet are off the ground between 0.4 and 0.76. At the top the hips are at 0.5 but the
    // feet at 0.42, so the legs are 0.08 shorter than standing and the knees tuck. OutQuad slows
    // the rise and InQuad quickens the fall, as gravity would; the landing then sinks to -0.22
    // before recovering.
    AddLegs(*c, body,
            {{0.0f, {0, -0.02f, 0}},
             {0.25f, {0, -0.3f, -0.06f}, {14, 0, 0}},
             {0.4f, {0, 0.12f, 0}, {-4, 0, 0}, {0, 0.12f, 0}, {0, 0.12f, 0}, {30, 30}, Ease::OutQuad},
             {0.58f, {0, 0.5f, 0}, {-6, 0, 0}, {0, 0.42f, 0.04f}, {0, 0.42f, 0.04f}, {10, 10}, Ease::OutQuad},
             {0.76f, {0, 0.02f, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0}, Ease::InQuad},
             {0.88f, {0, -0.22f, -0.03f}, {10, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0}, Ease::OutQuad},
             {1.2f, {0, -0.02f, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0}, Ease::OutBack}});
    // The rows at 0.76 and 0.88 match touchdown and squash in the leg table. The trunk must still
    // be nearly upright at the first and bowed at the second, or the impact seems to come before
    // the feet arrive.
    c->AddPoses(Torso({{0.0f, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}},
                       {0.25f, {{18, 0, 0}, {10, 0, 0}, {-6, 0, 0}, {-10, 0, 0}}},
                       {0.45f, {{-8, 0, 0}, {-6, 0, 0}, {-4, 0, 0}, {-6, 0, 0}}, Ease::OutQuad},
                       {0.76f, {{-2, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}},
                       {0.88f, {{14, 0, 0}, {8, 0, 0}, {-4, 0, 0}, {-6, 0, 0}}, Ease::OutQuad},
                       {1.2f, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, Ease::OutBack}}));
    // The arms peak at 0.5, slightly ahead of the hips at 0.58, as if they pulled the body up.
    // They sink to 110 degrees by touchdown and to 35 in the squash.
    c->AddPoses(Arms(
        {{0.0f, {ShoulderRest, HangL, ElbowSoft, HandRest, ShoulderRest, HangR, ElbowSoft, HandRest}},
         {0.25f, {ShoulderRest, {45, 0, -8}, {-15, 0, 0}, HandRest, ShoulderRest, {45, 0, 8}, {-15, 0, 0}}},
         {0.5f,
          {{0, 0, -8}, {-20, 0, -150}, {-10, 0, 0}, HandRest, {0, 0, 8}, {-20, 0, 150}, {-10, 0, 0}},
          Ease::OutBack},
         {0.76f, {{0, 0, -4}, {-20, 0, -110}, {-20, 0, 0}, HandRest, {0, 0, 4}, {-20, 0, 110}, {-20, 0, 0}}},
         {0.88f,
          {ShoulderRest, {-30, 0, -35}, {-30, 0, 0}, HandRest, ShoulderRest, {-30, 0, 35}, {-30, 0, 0}},
          Ease::OutQuad},
         {1.2f, {ShoulderRest, HangL, ElbowSoft, HandRest, ShoulderRest, HangR, ElbowSoft, HandRest}, Ease::OutBack}}));
    Wear(*c, E::Happy);
    return Finish(c, body);
}

std::shared_ptr<const Clip> MakeCry(const ClipBody& body, Posture posture) {
    // Head bowed into fists at the eyes, the shoulders heaving with two sobs a loop.
    auto c = Make("Cry", 2.0f, true, posture);
    // The hips hitch up by 0.02 at 0.25 and 0.85, one for each sob, and then take until 2.0 to
    // settle. That long tail is the pause between pairs of sobs as the clip loops.
    Legs(*c, body, posture,
         {{0.0f, {0, -0.04f, 0}, {4, 0, 0}},
          {0.25f, {0, -0.02f, 0}, {4, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0}, Ease::OutQuad},
          {0.6f, {0, -0.04f, 0}, {4, 0, 0}},
          {0.85f, {0, -0.02f, 0}, {4, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0}, Ease::OutQuad},
          {2.0f, {0, -0.04f, 0}, {4, 0, 0}}});
    // The four columns add up to the bow: 8 + 10 + 12 + 12 = 42 degrees at rest, easing to 30 on
    // each sob as the chest jerks up. The row at 1.4 sinks to 46 with a slight tilt, which keeps
    // the pause from freezing.
    c->AddPoses(Torso({{0.0f, {{8, 0, 0}, {10, 0, 0}, {12, 0, 0}, {12, 0, 0}}},
                       {0.25f, {{6, 0, 0}, {6, 0, 0}, {10, 0, 0}, {8, 0, 0}}, Ease::OutQuad},
                       {0.6f, {{8, 0, 0}, {10, 0, 0}, {12, 0, 0}, {12, 0, 0}}},
                       {0.85f, {{6, 0, 0}, {6, 0, 0}, {10, 0, 0}, {8, 0, 0}}, Ease::OutQuad},
                       {1.4f, {{9, 0, 0}, {11, 0, 0}, {12, 0, 3}, {14, 0, 3}}},
                       {2.0f, {{8, 0, 0}, {10, 0, 0}, {12, 0, 0}, {12, 0, 0}}}}));
    // The z signs are the reverse of the usual ones: 18 on the left and -18 on the right bring the
    // arms inwards, so the fists meet at the face instead of spreading.
    const Vec3 armL{-118, 0, 18}, armR{-118, 0, -18}, foldL{-95, 0, 0}, foldR{-95, 0, 0};
    // Each sob raises the shoulders from 2 to 8 degrees at the times the torso lifts. The hands
    // roll one way at 0.25 and the other at 0.85, so the two sobs don't look identical.
    c->AddPoses(Arms({{0.0f, {{0, 0, -2}, armL, foldL, {0, 0, 0}, {0, 0, 2}, armR, foldR}},
                      {0.25f,
                       {{0, 0, -8}, armL, {-100, 0, 0}, {0, 0, 10}, {0, 0, 8}, armR, {-100, 0, 0}, {0, 0, -10}},
                       Ease::OutQuad},
                      {0.6f, {{0, 0, -2}, armL, foldL, {0, 0, 0}, {0, 0, 2}, armR, foldR, {0, 0, 0}}},
                      {0.85f,
                       {{0, 0, -8}, armL, {-100, 0, 0}, {0, 0, -10}, {0, 0, 8}, armR, {-100, 0, 0}, {0, 0, 10}},
                       Ease::OutQuad},
                      {2.0f, {{0, 0, -2}, armL, foldL, {0, 0, 0}, {0, 0, 2}, armR, foldR, {0, 0, 0}}}}));
    Wear(*c, E::Sad);
    return Finish(c, body);
}

std::shared_ptr<const Clip> MakeRage(const ClipBody& body, Posture posture) {
    // Fists drawn up, a stomp of each foot, then both fists shaken over the head.
    auto c = Make("Rage", 1.6f, false, posture);
    // The right foot lifts to 0.3 and slams down at 0.38, then the left does the same at 0.62.
    // Each lands 0.08 ahead, and later rows must repeat that offset or the planted foot slides
    // back. The clip therefore ends with both feet 0.08 leg lengths in front of where they began.
    Legs(*c, body, posture,
         {{0.0f, {0, -0.02f, 0}},
          {0.15f, {0, -0.1f, 0}, {6, 0, 0}},
          {0.28f, {0.03f, -0.04f, 0}, {4, 0, -3}, {0, 0, 0}, {0, 0.3f, 0.08f}, {0, -10}, Ease::OutQuad},
          {0.38f, {0.01f, -0.12f, 0}, {6, 0, 0}, {0, 0, 0}, {0, 0, 0.08f}, {0, 0}, Ease::InQuad},
          {0.52f, {-0.03f, -0.04f, 0}, {4, 0, 3}, {0, 0.3f, 0.08f}, {0, 0, 0.08f}, {-10, 0}, Ease::OutQuad},
          {0.62f, {-0.01f, -0.12f, 0}, {6, 0, 0}, {0, 0, 0.08f}, {0, 0, 0.08f}, {0, 0}, Ease::InQuad},
          {0.9f, {0, -0.05f, 0}, {0, 0, 0}, {0, 0, 0.08f}, {0, 0, 0.08f}},
          {1.6f, {0, -0.02f, 0}, {0, 0, 0}, {0, 0, 0.08f}, {0, 0, 0.08f}}});
    // The rolls of -3 and 3 lean the trunk towards the foot that is stamping, on the same times
    // and InQuad easing as the leg rows. From 0.9 the spine arches back and the head rocks 4
    // degrees to either side under the raised fists.
    c->AddPoses(Torso({{0.0f, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}},
                       {0.15f, {{10, 0, 0}, {8, 0, 0}, {4, 0, 0}, {-4, 0, 0}}},
                       {0.38f, {{12, 0, -3}, {8, 0, 0}, {4, 0, 0}, {2, 0, 0}}, Ease::InQuad},
                       {0.62f, {{12, 0, 3}, {8, 0, 0}, {4, 0, 0}, {2, 0, 0}}, Ease::InQuad},
                       {0.9f, {{-4, 0, 0}, {-6, 0, 0}, {-6, 0, 0}, {-8, 0, 0}}, Ease::OutBack},
                       {1.1f, {{-4, 0, 2}, {-6, 0, 0}, {-6, 0, 0}, {-8, 0, -4}}},
                       {1.3f, {{-4, 0, -2}, {-6, 0, 0}, {-6, 0, 0}, {-8, 0, 4}}},
                       {1.6f, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}}}));
    const Vec3 fistsUpL{-25, 0, -40}, fistsUpR{-25, 0, 40}, overL{-10, 0, -135}, overR{-10, 0, 135};
    // Both fists drive down with each stomp, at 0.38 and 0.62, and are drawn up again between them
    // at 0.5. Overhead the upper arms hold still and the elbows alternate: left -85 with right -40
    // at 1.05, then swapped at 1.2, which makes the shaking.
    c->AddPoses(Arms(
        {{0.0f, {ShoulderRest, HangL, ElbowSoft, HandRest, ShoulderRest, HangR, ElbowSoft, HandRest}},
         {0.15f, {{0, 0, -6}, fistsUpL, {-110, 0, 0}, HandRest, {0, 0, 6}, fistsUpR, {-110, 0, 0}}},
         {0.38f, {{0, 0, -3}, {10, 0, -30}, {-80, 0, 0}, HandRest, {0, 0, 3}, {10, 0, 30}, {-80, 0, 0}}, Ease::InQuad},
         {0.5f, {{0, 0, -6}, fistsUpL, {-110, 0, 0}, HandRest, {0, 0, 6}, fistsUpR, {-110, 0, 0}}},
         {0.62f, {{0, 0, -3}, {10, 0, -30}, {-80, 0, 0}, HandRest, {0, 0, 3}, {10, 0, 30}, {-80, 0, 0}}, Ease::InQuad},
         {0.9f, {{0, 0, -8}, overL, {-60, 0, 0}, HandRest, {0, 0, 8}, overR, {-60, 0, 0}}, Ease::OutBack},
         {1.05f, {{0, 0, -8}, overL, {-85, 0, 0}, HandRest, {0, 0, 8}, overR, {-40, 0, 0}}},
         {1.2f, {{0, 0, -8}, overL, {-40, 0, 0}, HandRest, {0, 0, 8}, overR, {-85, 0, 0}}},
         {1.35f, {{0, 0, -8}, overL, {-70, 0, 0}, HandRest, {0, 0, 8}, overR, {-60, 0, 0}}},
         {1.6f, {ShoulderRest, HangL, ElbowSoft, HandRest, ShoulderRest, HangR, ElbowSoft, HandRest}}}));
    Wear(*c, E::Angry);
    return Finish(c, body);
}

// Played once and not brought fully home: the last row of each table is still a little recoiled,
// with the elbows bent at -60, so whatever plays next starts from that pose and not from rest.
std::shared_ptr<const Clip> MakeShock(const ClipBody& body, Posture posture) {
    // A jolt back with the hands flung up by the face, a tremble, and a slow recovery.
    auto c = Make("Shock", 1.4f, false, posture);
    // Only the hips go back, by 0.08, while the feet stay put, so the figure rocks away without
    // taking a step. The small dip at 0.08 winds up the jolt.
    Legs(*c, body, posture,
         {{0.0f, {0, -0.02f, 0}},
          {0.08f, {0, -0.06f, 0}},
          {0.24f, {0, 0.0f, -0.08f}, {-6, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0}, Ease::OutBack},
          {0.9f, {0, -0.02f, -0.06f}, {-4, 0, 0}},
          {1.4f, {0, -0.03f, -0.03f}, {-2, 0, 0}}});
    // The tremble is the rows at 0.4 and 0.55, which roll the lowest column by 1 degree and the
    // head by 2 in opposite directions. Larger values would turn it into a sway.
    c->AddPoses(Torso({{0.0f, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}},
                       {0.08f, {{4, 0, 0}, {2, 0, 0}, {0, 0, 0}, {2, 0, 0}}},
                       {0.24f, {{-10, 0, 0}, {-8, 0, 0}, {-2, 0, 0}, {-8, 0, 0}}, Ease::OutBack},
                       {0.4f, {{-9, 0, 1}, {-7, 0, 0}, {-2, 0, 0}, {-7, 0, -2}}},
                       {0.55f, {{-10, 0, -1}, {-8, 0, 0}, {-2, 0, 0}, {-8, 0, 2}}},
                       {0.9f, {{-8, 0, 0}, {-6, 0, 0}, {-2, 0, 0}, {-6, 0, 0}}},
                       {1.4f, {{-4, 0, 0}, {-3, 0, 0}, {0, 0, 0}, {-3, 0, 0}}}}));
    const Vec3 upL{-55, 0, -55}, upR{-55, 0, 55};
    // The arms share the torso's times up to 0.9, so the flinch and tremble happen as one. Between
    // 0.24 and 0.55 only the shoulders, elbows and hands quiver, by 5 degrees at most; the upper
    // arms hold still.
    c->AddPoses(Arms(
        {{0.0f, {ShoulderRest, HangL, ElbowSoft, HandRest, ShoulderRest, HangR, ElbowSoft, HandRest}},
         {0.08f, {ShoulderRest, {8, 0, -8}, {-20, 0, 0}, HandRest, ShoulderRest, {8, 0, 8}, {-20, 0, 0}}},
         {0.24f, {{0, 0, -10}, upL, {-95, 0, 0}, {0, 0, 20}, {0, 0, 10}, upR, {-95, 0, 0}, {0, 0, -20}}, Ease::OutBack},
         {0.4f, {{0, 0, -9}, upL, {-90, 0, 0}, {0, 0, 25}, {0, 0, 9}, upR, {-90, 0, 0}, {0, 0, -25}}},
         {0.55f, {{0, 0, -10}, upL, {-95, 0, 0}, {0, 0, 20}, {0, 0, 10}, upR, {-95, 0, 0}, {0, 0, -20}}},
         {0.9f,
          {{0, 0, -6}, {-40, 0, -45}, {-90, 0, 0}, {0, 0, 15}, {0, 0, 6}, {-40, 0, 45}, {-90, 0, 0}, {0, 0, -15}}},
         {1.4f, {{0, 0, -2}, {-20, 0, -25}, {-60, 0, 0}, HandRest, {0, 0, 2}, {-20, 0, 25}, {-60, 0, 0}, HandRest}}}));
    // The face changes at 0.06, before the recoil starts at 0.08, so the surprise is seen before
    // the body reacts.
    Wear(*c, {{0.0f, E::Neutral}, {0.06f, E::Shocked}});
    return Finish(c, body);
}

std::shared_ptr<const Clip> MakeVictory(const ClipBody& body, Posture posture) {
    // A little dance: fists punched up right, left, right with the hips swaying, then both arms high.
    auto c = Make("Victory", 2.4f, false, posture);
    // The hips swing right, left, right, left every 0.3 s from 0.35 to 1.25, the beat that the
    // torso and arm tables share. The hop at 1.65 lifts hips and feet equally, by 0.08, so the
    // legs stay at standing length in the air.
    Legs(*c, body, posture,
         {{0.0f, {0, -0.02f, 0}},
          {0.15f, {0, -0.1f, 0}},
          {0.35f, {0.04f, -0.03f, 0}, {0, 0, 3}, {0, 0, 0}, {0, 0, 0}, {0, 0}, Ease::OutBack},
          {0.65f, {-0.04f, -0.06f, 0}, {0, 0, -3}},
          {0.95f, {0.04f, -0.03f, 0}, {0, 0, 3}},
          {1.25f, {-0.04f, -0.06f, 0}, {0, 0, -3}},
          {1.45f, {0, -0.14f, 0}, {6, 0, 0}},
          {1.65f, {0, 0.08f, 0}, {-4, 0, 0}, {0, 0.08f, 0}, {0, 0.08f, 0}, {20, 20}, Ease::OutQuad},
          {1.85f, {0, -0.06f, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0}, Ease::InQuad},
          {2.4f, {0, -0.02f, 0}}});
    // On each beat the upper body turns towards the punching side, 6 degrees right for a right
    // punch, while the last two columns roll against the lowest one to keep the head lively.
    c->AddPoses(Torso({{0.0f, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}},
                       {0.35f, {{0, 0, 4}, {-3, 6, 0}, {0, 0, -3}, {-4, 0, -6}}, Ease::OutBack},
                       {0.65f, {{0, 0, -4}, {-3, -6, 0}, {0, 0, 3}, {-4, 0, 6}}, Ease::OutBack},
                       {0.95f, {{0, 0, 4}, {-3, 6, 0}, {0, 0, -3}, {-4, 0, -6}}, Ease::OutBack},
                       {1.25f, {{0, 0, -4}, {-3, -6, 0}, {0, 0, 3}, {-4, 0, 6}}},
                       {1.45f, {{10, 0, 0}, {6, 0, 0}, {0, 0, 0}, {-6, 0, 0}}},
                       {1.65f, {{-8, 0, 0}, {-6, 0, 0}, {-4, 0, 0}, {-10, 0, 0}}, Ease::OutBack},
                       {2.4f, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}}}));
    // A punch is the step from chamber to punch: the upper arm goes from 30 to 165 degrees out
    // while the elbow opens from -110 to -15.
    const Vec3 punchL{-15, 0, -165}, punchR{-15, 0, 165}, chamberL{-30, 0, -30}, chamberR{-30, 0, 30};
    const Vec3 bent{-110, 0, 0}, straight{-15, 0, 0};
    // The right fist punches at 0.35 and 0.95 and the left at 0.65, the idle arm waiting in its
    // chamber. The fourth beat, at 1.25, has no punch: both arms are chambered there so they can
    // swing back together at 1.45 and fly up with the hop at 1.65.
    c->AddPoses(Arms(
        {{0.0f, {ShoulderRest, HangL, ElbowSoft, HandRest, ShoulderRest, HangR, ElbowSoft, HandRest}},
         {0.15f, {ShoulderRest, chamberL, bent, HandRest, ShoulderRest, chamberR, bent}},
         {0.35f, {ShoulderRest, chamberL, bent, HandRest, {0, 0, 8}, punchR, straight}, Ease::OutBack},
         {0.65f, {{0, 0, -8}, punchL, straight, HandRest, ShoulderRest, chamberR, bent}, Ease::OutBack},
         {0.95f, {ShoulderRest, chamberL, bent, HandRest, {0, 0, 8}, punchR, straight}, Ease::OutBack},
         {1.25f, {ShoulderRest, chamberL, bent, HandRest, ShoulderRest, chamberR, bent}},
         {1.45f, {ShoulderRest, {35, 0, -10}, {-30, 0, 0}, HandRest, ShoulderRest, {35, 0, 10}, {-30, 0, 0}}},
         {1.65f, {{0, 0, -8}, {-10, 0, -150}, straight, HandRest, {0, 0, 8}, {-10, 0, 150}, straight}, Ease::OutBack},
         {2.1f, {{0, 0, -6}, {-10, 0, -140}, {-25, 0, 0}, HandRest, {0, 0, 6}, {-10, 0, 140}, {-25, 0, 0}}},
         {2.4f, {ShoulderRest, HangL, ElbowSoft, HandRest, ShoulderRest, HangR, ElbowSoft, HandRest}}}));
    Wear(*c, E::Happy);
    return Finish(c, body);
}

// The clip ends in the slump and doesn't return to rest, so the sadness holds until another clip
// takes over.
std::shared_ptr<const Clip> MakeDisappointment(const ClipBody& body, Posture posture) {
    // A breath in, a long sigh that slumps the shoulders and drops the head, a slow shake of it.
    auto c = Make("Disappointment", 2.4f, false, posture);
    // The hips rise to full height on the breath in, then sink to -0.07 as it goes out. The
    // sinking ends at 1.0 in all three tables, which makes the sigh a single movement.
    Legs(*c, body, posture,
         {{0.0f, {0, -0.02f, 0}},
          {0.35f, {0, 0.0f, 0}},
          {1.0f, {0, -0.07f, 0}, {4, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0}, Ease::OutQuad},
          {2.4f, {0, -0.06f, 0}, {4, 0, 0}}});
    // The head shake starts only after the slump is complete. The last column turns -12, 12, -6
    // and then 0, dying away, and the one before it turns half as far so the neck shares the
    // motion.
    c->AddPoses(Torso({{0.0f, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}},
                       {0.35f, {{-3, 0, 0}, {-5, 0, 0}, {-3, 0, 0}, {-6, 0, 0}}},
                       {1.0f, {{5, 0, 0}, {8, 0, 0}, {6, 0, 0}, {10, 0, 0}}, Ease::OutQuad},
                       {1.35f, {{5, 0, 0}, {8, 0, 0}, {6, -6, 0}, {10, -12, 0}}},
                       {1.7f, {{5, 0, 0}, {8, 0, 0}, {6, 6, 0}, {10, 12, 0}}},
                       {2.0f, {{5, 0, 0}, {8, 0, 0}, {6, -3, 0}, {10, -6, 0}}},
                       {2.4f, {{5, 0, 0}, {7, 0, 0}, {6, 0, 0}, {10, 0, 0}}}}));
    // The shoulder signs flip between the breath and the sigh: -5 on the left lifts it, 8 lets it
    // drop below rest, and the right side mirrors this. The elbows straighten from -14 to -4, so
    // the arms hang heavier than in the relaxed pose.
    c->AddPoses(
        Arms({{0.0f, {ShoulderRest, HangL, ElbowSoft, HandRest, ShoulderRest, HangR, ElbowSoft, HandRest}},
              {0.35f, {{0, 0, -5}, {2, 0, -8}, {-14, 0, 0}, HandRest, {0, 0, 5}, {2, 0, 8}, {-14, 0, 0}}},
              {1.0f, {{0, 0, 8}, {-6, 0, -2}, {-4, 0, 0}, HandRest, {0, 0, -8}, {-6, 0, 2}, {-4, 0, 0}}, Ease::OutQuad},
              {2.4f, {{0, 0, 8}, {-6, 0, -2}, {-5, 0, 0}, HandRest, {0, 0, -8}, {-6, 0, 2}, {-5, 0, 0}}}}));
    // Sadness sets in at 0.6, partway through the sigh, so the breath in still plays on a neutral
    // face.
    Wear(*c, {{0.0f, E::Neutral}, {0.6f, E::Sad}});
    return Finish(c, body);
}

} // namespace hr::clips
