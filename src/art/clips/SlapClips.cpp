#include "art/clips/SlapClips.h"

#include "art/clips/ClipAuthoring.h"

namespace hr::clips {
namespace {

using E = Expression;

constexpr Vec3 ShoulderRest{0, 0, 0}, HangL{3, 0, -5}, HangR{3, 0, 5}, ElbowSoft{-10, 0, 0}, HandRest{0, 0, 0};

} // namespace

std::shared_ptr<const Clip> MakeSlap(const ClipBody& body) {
    // The left hand: drawn up and back beside the head with the torso turned left, then a lunge that
    // swings it across at the height of the face in front of him (half an arm's length off), and down.
    auto c = std::make_shared<Clip>("Slap", 1.1f, false);
    AddLegs(*c, body,
            {{0.0f, {0, -0.02f, 0}},
             {0.08f, {-0.02f, -0.05f, -0.02f}, {0, -10, 0}},
             {0.17f, {0.02f, -0.06f, 0.08f}, {4, 14, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0}, Ease::OutQuad},
             {0.6f, {0.02f, -0.04f, 0.04f}, {2, 8, 0}},
             {1.1f, {0, -0.02f, 0}}});
    c->AddPoses(Torso({{0.0f, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}},
                       {0.08f, {{-2, -14, 0}, {-2, -12, 0}, {0, 6, 0}, {0, 8, 0}}},
                       {0.17f, {{10, 16, 0}, {8, 14, 0}, {-4, -6, 0}, {-6, -8, 0}}, Ease::OutQuad},
                       {0.26f, {{10, 20, 0}, {8, 16, 0}, {-4, -8, 0}, {-6, -10, 0}}},
                       {0.6f, {{4, 10, 0}, {3, 8, 0}, {0, -4, 0}, {0, -4, 0}}},
                       {1.1f, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}}}));
    c->AddPoses(Arms({{0.0f, {ShoulderRest, HangL, ElbowSoft, HandRest, ShoulderRest, HangR, ElbowSoft, HandRest}},
                      {0.08f, {{0, 0, -8}, {-100, -35, -90}, {-70, 0, 0}, {0, 0, -10}, ShoulderRest, HangR, ElbowSoft}},
                      {0.17f,
                       {{0, 0, -4}, {-130, 35, 5}, {-70, 0, 0}, HandRest, ShoulderRest, {6, 0, 10}, ElbowSoft},
                       Ease::OutQuad},
                      {0.26f, {{0, 0, -2}, {-110, 60, 0}, {-55, 0, 0}, HandRest, ShoulderRest, {6, 0, 10}, ElbowSoft}},
                      {0.55f, {{0, 0, -2}, {-55, 60, -20}, {-25, 0, 0}, HandRest, ShoulderRest, HangR, ElbowSoft}},
                      {1.1f, {ShoulderRest, HangL, ElbowSoft, HandRest, ShoulderRest, HangR, ElbowSoft, HandRest}}}));
    Wear(*c, E::Angry);
    return Finish(c, body);
}

std::shared_ptr<const Clip> MakeScold(const ClipBody& body) {
    // Leaning in, left fist on the hip: the raised right hand wags twice beside the face with a nod
    // each time, then both fists on the hips for a shake of the head, and the hand goes up again.
    auto c = std::make_shared<Clip>("Scold", 2.4f, true);
    AddLegs(*c, body,
            {{0.0f, {0, -0.02f, 0.02f}},
             {1.3f, {0.01f, -0.04f, 0.03f}, {0, -4, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0}, Ease::OutBack},
             {1.9f, {0.01f, -0.03f, 0.03f}, {0, -3, 0}},
             {2.4f, {0, -0.02f, 0.02f}}});
    c->AddPoses(Torso({{0.0f, {{4, 0, 0}, {3, 0, 0}, {-2, 0, 0}, {-3, 0, -3}}},
                       {0.3f, {{4, 0, 0}, {3, 0, 0}, {1, 0, 0}, {3, 0, 3}}},
                       {0.6f, {{4, 0, 0}, {3, 0, 0}, {-2, 0, 0}, {-3, 0, -3}}},
                       {0.9f, {{4, 0, 0}, {3, 0, 0}, {1, 0, 0}, {3, 0, 3}}},
                       {1.3f, {{8, 0, 0}, {5, 0, 0}, {-3, 0, 0}, {-4, 0, 0}}, Ease::OutBack},
                       {1.6f, {{8, 0, 0}, {5, 0, 0}, {-3, -6, 0}, {-4, -10, 0}}},
                       {1.9f, {{8, 0, 0}, {5, 0, 0}, {-3, 6, 0}, {-4, 10, 0}}},
                       {2.4f, {{4, 0, 0}, {3, 0, 0}, {-2, 0, 0}, {-3, 0, -3}}}}));
    // A fist on the hip: the upper arm out and turned in, the elbow bent hard.
    const Vec3 hipL{30, 90, 35}, hipR{30, -90, -35}, hipElbow{-120, 0, 0};
    const Vec3 raised{-110, 10, -20}, raisedElbow{-70, 0, 0}, wagL{0, 0, -25}, wagR{0, 0, 25};
    auto row = [&](float t, Vec3 upper, Vec3 elbow, Vec3 hand, Ease ease = Ease::InOutSine) {
        return PoseTable::Row{t, {{0, 0, -4}, hipL, hipElbow, HandRest, {0, 0, 5}, upper, elbow, hand}, ease};
    };
    c->AddPoses(Arms({row(0.0f, raised, raisedElbow, wagL), row(0.3f, raised, {-75, 0, 0}, wagR),
                      row(0.6f, raised, raisedElbow, wagL), row(0.9f, raised, {-75, 0, 0}, wagR),
                      row(1.3f, hipR, hipElbow, HandRest, Ease::OutBack), row(1.9f, hipR, hipElbow, HandRest),
                      row(2.4f, raised, raisedElbow, wagL)}));
    Wear(*c, E::Angry);
    return Finish(c, body);
}

std::shared_ptr<const Clip> MakeSlapped(const ClipBody& body) {
    // The head knocked to the left, a stagger, the right hand up to the stinging cheek, then downcast.
    auto c = std::make_shared<Clip>("Slapped", 1.4f, false);
    AddLegs(*c, body,
            {{0.0f, {0, -0.02f, 0}},
             {0.12f, {-0.06f, -0.06f, 0}, {0, -10, -6}, {0, 0, 0}, {0, 0, 0}, {0, 0}, Ease::OutQuad},
             {0.35f, {-0.08f, -0.04f, -0.02f}, {0, -12, -4}},
             {1.4f, {-0.03f, -0.05f, 0}, {6, -6, 0}}});
    c->AddPoses(Torso({{0.0f, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}},
                       {0.12f, {{0, -12, 6}, {0, -14, 8}, {0, -20, 10}, {0, -30, 12}}, Ease::OutQuad},
                       {0.35f, {{2, -10, 4}, {2, -12, 6}, {0, -16, 8}, {4, -24, 10}}},
                       {1.4f, {{8, -4, 0}, {6, -4, 0}, {6, -6, 0}, {14, -8, 4}}}}));
    c->AddPoses(
        Arms({{0.0f, {ShoulderRest, HangL, ElbowSoft, HandRest, ShoulderRest, HangR, ElbowSoft, HandRest}},
              {0.12f, {ShoulderRest, {10, 0, -25}, {-20, 0, 0}, HandRest, ShoulderRest, {10, 0, 25}, {-20, 0, 0}}},
              {0.55f,
               {ShoulderRest, HangL, ElbowSoft, HandRest, {0, 0, 6}, {-35, 0, 70}, {-145, 0, 0}, {0, 0, -15}},
               Ease::OutBack},
              {1.4f, {ShoulderRest, HangL, ElbowSoft, HandRest, {0, 0, 4}, {-30, 0, 65}, {-140, 0, 0}, {0, 0, -10}}}}));
    Wear(*c, {{0.0f, E::Neutral}, {0.1f, E::Shocked}, {0.9f, E::Sad}});
    return Finish(c, body);
}

} // namespace hr::clips
