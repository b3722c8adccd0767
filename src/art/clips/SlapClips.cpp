#include "art/clips/SlapClips.h"

#include "art/clips/ClipAuthoring.h"

namespace hr::clips {
namespace {

using E = Expression;

constexpr Vec3 ShoulderRest{0, 0, 0}, HangL{3, 0, -5}, HangR{3, 0, 5}, ElbowSoft{-10, 0, 0}, HandRest{0, 0, 0};

} // namespace

std::shared_ptr<const Clip> MakeSlap(const ClipBody& body) {
    // The left hand: wound up with the torso turned left, swung through to the right, and brought down.
    auto c = std::make_shared<Clip>("Slap", 1.1f, false);
    AddLegs(*c, body,
            {{0.0f, {0, -0.02f, 0}},
             {0.08f, {-0.02f, -0.05f, 0}, {0, -8, 0}},
             {0.2f, {0.03f, -0.06f, 0.04f}, {4, 14, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0}, Ease::OutQuad},
             {0.6f, {0.02f, -0.04f, 0.02f}, {2, 8, 0}},
             {1.1f, {0, -0.02f, 0}}});
    c->AddPoses(Torso({{0.0f, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}},
                       {0.08f, {{2, -14, 0}, {2, -12, 0}, {0, 6, 0}, {0, 8, 0}}},
                       {0.2f, {{6, 16, 0}, {6, 14, 0}, {0, -6, 0}, {2, -8, 0}}, Ease::OutQuad},
                       {0.6f, {{4, 10, 0}, {3, 8, 0}, {0, -4, 0}, {0, -4, 0}}},
                       {1.1f, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}}}));
    c->AddPoses(Arms({{0.0f, {ShoulderRest, HangL, ElbowSoft, HandRest, ShoulderRest, HangR, ElbowSoft, HandRest}},
                      {0.08f, {{0, 0, -8}, {10, -30, -95}, {-75, 0, 0}, HandRest, ShoulderRest, HangR, ElbowSoft}},
                      {0.2f,
                       {{0, 0, -4}, {-80, 55, -40}, {-15, 0, 0}, HandRest, ShoulderRest, {6, 0, 10}, ElbowSoft},
                       Ease::OutQuad},
                      {0.45f, {{0, 0, -2}, {-55, 60, -20}, {-25, 0, 0}, HandRest, ShoulderRest, HangR, ElbowSoft}},
                      {1.1f, {ShoulderRest, HangL, ElbowSoft, HandRest, ShoulderRest, HangR, ElbowSoft, HandRest}}}));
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
