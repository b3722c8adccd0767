#include "art/clips/MixingClips.h"

#include "art/clips/ClipAuthoring.h"

namespace hr::clips {
namespace {

using E = Expression;

// The left arm hangs relaxed throughout; the right does the work.
constexpr Vec3 ShoulderRest{0, 0, 0}, HangL{3, 0, -5}, HangR{3, 0, 5}, ElbowSoft{-10, 0, 0}, HandRest{0, 0, 0};
// A bottle sits across the fist (see the grip), so it stands upright while the forearm points
// straight ahead; each pose's wrist makes up the difference from there.
// Reaching to the table: the arm down and ahead, a little out to the right.
constexpr Vec3 ReachArm{-55, 0, 12}, ReachElbow{-15, 0, 0}, ReachHand{-20, 0, 0};
// The bottle held up in front of the chest.
constexpr Vec3 HoldArm{-28, 0, 12}, HoldElbow{-95, 0, 0}, HoldHand{33, 0, 0};
// Over the bowl: the arm out ahead and in a little, then the wrist turned to tip the bottle.
constexpr Vec3 PourShoulder{0, 0, 4}, PourArm{-122, 8, -6}, PourElbow{-12, 0, 0}, PourHand{44, 0, 0};
constexpr Vec3 PourTipHand{44, -115, 0};

} // namespace

std::shared_ptr<const Clip> MakePickUpBottle(const ClipBody& body) {
    // A lean to the table, the right hand closing on a bottle, and the bottle lifted to the chest.
    auto c = std::make_shared<Clip>("PickUpBottle", 1.4f, false);
    AddLegs(*c, body,
            {{0.0f, {0, -0.02f, 0}},
             {0.45f, {0, -0.08f, 0.05f}, {10, 0, 0}},
             {0.6f, {0, -0.08f, 0.05f}, {10, 0, 0}},
             {1.1f, {0, -0.03f, 0}},
             {1.4f, {0, -0.03f, 0}}});
    c->AddPoses(Torso({{0.0f, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}},
                       {0.45f, {{14, -6, 0}, {10, -4, 0}, {0, 0, 0}, {12, 0, 0}}},
                       {0.6f, {{14, -6, 0}, {10, -4, 0}, {0, 0, 0}, {12, 0, 0}}},
                       {1.1f, {{2, 0, 0}, {2, 0, 0}, {0, 0, 0}, {6, 0, 0}}, Ease::OutBack},
                       {1.4f, {{2, 0, 0}, {2, 0, 0}, {0, 0, 0}, {6, 0, 0}}}}));
    c->AddPoses(Arms(
        {{0.0f, {ShoulderRest, HangL, ElbowSoft, HandRest, ShoulderRest, HangR, ElbowSoft, HandRest}},
         {0.45f, {ShoulderRest, HangL, ElbowSoft, HandRest, {0, 0, 3}, ReachArm, ReachElbow, ReachHand}},
         {0.6f, {ShoulderRest, HangL, ElbowSoft, HandRest, {0, 0, 3}, ReachArm, ReachElbow, ReachHand}},
         {1.1f, {ShoulderRest, HangL, ElbowSoft, HandRest, ShoulderRest, HoldArm, HoldElbow, HoldHand}, Ease::OutBack},
         {1.4f, {ShoulderRest, HangL, ElbowSoft, HandRest, ShoulderRest, HoldArm, HoldElbow, HoldHand}}}));
    Wear(*c, {{0.0f, E::Neutral}, {0.5f, E::Happy}});
    c->AddEvent(HandNearBottleSeconds, "OnHandNearBottle");
    return Finish(c, body);
}

std::shared_ptr<const Clip> MakePourBottle(const ClipBody& body) {
    // The bottle carried over the bowl and tipped; held while it runs; brought back and set down.
    auto c = std::make_shared<Clip>("PourBottle", 4.2f, false);
    AddLegs(*c, body,
            {{0.0f, {0, -0.03f, 0}},
             {0.6f, {0, -0.05f, 0.03f}, {6, 0, 0}},
             {3.2f, {0, -0.05f, 0.03f}, {6, 0, 0}},
             {3.6f, {0, -0.03f, 0}},
             {4.2f, {0, -0.02f, 0}}});
    c->AddPoses(Torso({{0.0f, {{2, 0, 0}, {2, 0, 0}, {0, 0, 0}, {6, 0, 0}}},
                       {0.6f, {{8, -4, 0}, {6, -4, 0}, {0, 0, 0}, {14, 0, 0}}},
                       {3.2f, {{8, -4, 0}, {6, -4, 0}, {0, 0, 0}, {14, 0, 0}}},
                       {3.6f, {{4, 0, 0}, {2, 0, 0}, {0, 0, 0}, {4, 0, 0}}},
                       {4.2f, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}}}));
    c->AddPoses(Arms({{0.0f, {ShoulderRest, HangL, ElbowSoft, HandRest, ShoulderRest, HoldArm, HoldElbow, HoldHand}},
                      {0.5f, {ShoulderRest, HangL, ElbowSoft, HandRest, PourShoulder, PourArm, PourElbow, PourHand}},
                      {1.0f, {ShoulderRest, HangL, ElbowSoft, HandRest, PourShoulder, PourArm, PourElbow, PourTipHand}},
                      {3.0f, {ShoulderRest, HangL, ElbowSoft, HandRest, PourShoulder, PourArm, PourElbow, PourTipHand}},
                      {3.4f, {ShoulderRest, HangL, ElbowSoft, HandRest, {0, 0, 3}, ReachArm, ReachElbow, ReachHand}},
                      {4.2f, {ShoulderRest, HangL, ElbowSoft, HandRest, ShoulderRest, HangR, ElbowSoft, HandRest}}}));
    Wear(*c, {{0.0f, E::Happy}, {1.0f, E::Neutral}, {3.4f, E::Happy}});
    c->AddEvent(ChangeColorSeconds, "OnChangeColor");
    c->AddEvent(ColorDropSeconds, "OnColorDrop");
    return Finish(c, body);
}

} // namespace hr::clips
