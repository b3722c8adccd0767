// The sports clips, written like the standing ones: a leg table in leg lengths and tables of the spine
// and arms in degrees (about x, -x raises an arm forward and bends an elbow; about z, positive lifts the
// right arm out to its side and the left arm's is negative).

#include "art/clips/SportsClips.h"

#include "art/clips/ClipAuthoring.h"

namespace hr::clips {
namespace {

using E = Expression;

constexpr Vec3 Rest{0, 0, 0}, HandRest{0, 0, 0};

} // namespace

std::shared_ptr<const Clip> MakeKeeperReady(const ClipBody& body, float lean) {
    // Knees bent, feet wide, hands spread low and forward, bouncing on the toes.
    const char* name = lean < 0 ? "KeeperReadyLeft" : lean > 0 ? "KeeperReadyRight" : "KeeperReady";
    auto c = std::make_shared<Clip>(name, 0.8f, true);
    const float x = 0.05f * lean;
    const Vec3 footL{-0.16f, 0, 0}, footR{0.16f, 0, 0};
    AddLegs(*c, body,
            {{0.0f, {x, -0.16f, 0.02f}, {0, 0, -3 * lean}, footL, footR},
             {0.4f, {x * 1.4f, -0.12f, 0.02f}, {0, 0, -4 * lean}, footL, footR, {6, 6}},
             {0.8f, {x, -0.16f, 0.02f}, {0, 0, -3 * lean}, footL, footR}});
    c->AddPoses(Torso({{0.0f, {{14, 0, 4 * lean}, {8, 0, 2 * lean}, {-8, 0, 0}, {-10, 0, -3 * lean}}},
                       {0.4f, {{12, 0, 5 * lean}, {7, 0, 2 * lean}, {-7, 0, 0}, {-9, 0, -3 * lean}}},
                       {0.8f, {{14, 0, 4 * lean}, {8, 0, 2 * lean}, {-8, 0, 0}, {-10, 0, -3 * lean}}}}));
    const Vec3 armL{-35, 0, -55}, armR{-35, 0, 55}, elbow{-35, 0, 0};
    c->AddPoses(Arms(
        {{0.0f, {Rest, armL, elbow, {0, 0, -10}, Rest, armR, elbow, {0, 0, 10}}},
         {0.4f, {Rest, armL + Vec3(-5, 0, -5), elbow, {0, 0, -10}, Rest, armR + Vec3(-5, 0, 5), elbow, {0, 0, 10}}},
         {0.8f, {Rest, armL, elbow, {0, 0, -10}, Rest, armR, elbow, {0, 0, 10}}}}));
    Wear(*c, E::Neutral);
    return Finish(c, body);
}

std::shared_ptr<const Clip> MakeKeeperSave(const ClipBody& body) {
    // A spring up with both hands thrown high to block, a bounce on landing, back to the crouch.
    auto c = std::make_shared<Clip>("KeeperSave", 1.0f, false);
    const Vec3 footL{-0.16f, 0, 0}, footR{0.16f, 0, 0};
    AddLegs(*c, body,
            {{0.0f, {0, -0.16f, 0.02f}, {0, 0, 0}, footL, footR},
             {0.12f, {0, -0.26f, 0}, {6, 0, 0}, footL, footR},
             {0.3f,
              {0, 0.14f, 0},
              {-4, 0, 0},
              footL + Vec3(0, 0.14f, 0),
              footR + Vec3(0, 0.14f, 0),
              {25, 25},
              Ease::OutQuad},
             {0.5f, {0, -0.2f, 0}, {4, 0, 0}, footL, footR, {0, 0}, Ease::InQuad},
             {1.0f, {0, -0.16f, 0.02f}, {0, 0, 0}, footL, footR}});
    c->AddPoses(Torso({{0.0f, {{14, 0, 0}, {8, 0, 0}, {-8, 0, 0}, {-10, 0, 0}}},
                       {0.3f, {{-4, 0, 0}, {-4, 0, 0}, {-2, 0, 0}, {-8, 0, 0}}, Ease::OutBack},
                       {1.0f, {{14, 0, 0}, {8, 0, 0}, {-8, 0, 0}, {-10, 0, 0}}}}));
    const Vec3 readyL{-35, 0, -55}, readyR{-35, 0, 55}, elbow{-35, 0, 0};
    const Vec3 upL{-20, 0, -150}, upR{-20, 0, 150};
    c->AddPoses(
        Arms({{0.0f, {Rest, readyL, elbow, HandRest, Rest, readyR, elbow, HandRest}},
              {0.3f, {{0, 0, -6}, upL, {-8, 0, 0}, {0, 0, -15}, {0, 0, 6}, upR, {-8, 0, 0}, {0, 0, 15}}, Ease::OutBack},
              {0.6f,
               {{0, 0, -4},
                upL + Vec3(0, 0, 20),
                {-20, 0, 0},
                HandRest,
                {0, 0, 4},
                upR - Vec3(0, 0, 20),
                {-20, 0, 0},
                HandRest}},
              {1.0f, {Rest, readyL, elbow, HandRest, Rest, readyR, elbow, HandRest}}}));
    Wear(*c, {{0.0f, E::Shocked}, {0.5f, E::Happy}});
    return Finish(c, body);
}

std::shared_ptr<const Clip> MakeKick(const ClipBody& body) {
    // A step in on the left foot beside the ball with the right leg drawn back and the arms thrown wide
    // for balance, the swing through the ball, the follow-through rising past it, the kicking foot
    // landing ahead, and two steps back to where the kick began.
    auto c = std::make_shared<Clip>("Kick", 1.2f, false);
    const Vec3 plant{0.1f, 0, 0.4f}, landed{0.2f, 0, 0.45f};
    AddLegs(
        *c, body,
        {{0.0f, {0, 0, 0}},
         {0.06f, {0.05f, -0.06f, 0.12f}, {4, 0, -4}, {0.08f, 0.06f, 0.25f}, {0.05f, 0.12f, -0.2f}, {10, 35}},
         {KickContactSeconds, {0.1f, -0.06f, 0.25f}, {-4, 0, 2}, plant, {0.22f, 0.1f, 0.55f}, {0, 45}, Ease::OutQuad},
         {0.36f, {0.1f, -0.02f, 0.28f}, {-10, 0, 6}, plant, {0.25f, 0.35f, 0.85f}, {0, 40}},
         {0.65f, {0.12f, -0.03f, 0.3f}, {-2, 0, 2}, plant, landed, {0, 0}, Ease::InQuad},
         {0.85f, {0.1f, -0.02f, 0.2f}, {0, 0, 0}, {0.05f, 0.1f, 0.2f}, landed, {10, 0}},
         {0.95f, {0.08f, -0.02f, 0.15f}, {0, 0, 0}, {0, 0, 0}, landed},
         {1.1f, {0.03f, 0, 0.05f}, {0, 0, 0}, {0, 0, 0}, {0.1f, 0.1f, 0.2f}, {0, 10}},
         {1.2f, {0, 0, 0}}});
    c->AddPoses(Torso({{0.0f, {{2, 0, 0}, {2, 0, 0}, {4, 0, 0}, {6, 0, 0}}},
                       {0.06f, {{8, 0, -4}, {6, 0, -4}, {6, 0, 0}, {10, 0, 0}}},
                       {KickContactSeconds, {{-2, 0, 2}, {-4, 0, 4}, {6, 0, 0}, {12, 0, 0}}, Ease::OutQuad},
                       {0.36f, {{-10, 0, 4}, {-8, 0, 6}, {0, 0, 0}, {4, 0, 0}}, Ease::OutBack},
                       {1.2f, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}}}));
    const Vec3 wideL{-30, 0, -70}, wideR{20, 0, 55}, elbow{-25, 0, 0};
    const Vec3 hangL{3, 0, -5}, hangR{3, 0, 5}, easy{-10, 0, 0};
    c->AddPoses(
        Arms({{0.0f, {Rest, hangL, easy, HandRest, Rest, hangR, easy, HandRest}},
              {0.06f, {Rest, wideL, elbow, HandRest, Rest, {-25, 0, 45}, elbow, HandRest}},
              {KickContactSeconds, {Rest, wideL + Vec3(10, 0, 0), elbow, HandRest, Rest, wideR, elbow, HandRest}},
              {0.36f, {Rest, {-10, 0, -75}, elbow, HandRest, Rest, wideR + Vec3(25, 0, 0), elbow, HandRest}},
              {0.8f, {Rest, {-5, 0, -30}, easy, HandRest, Rest, {0, 0, 25}, easy, HandRest}},
              {1.2f, {Rest, hangL, easy, HandRest, Rest, hangR, easy, HandRest}}}));
    Wear(*c, {{0.0f, E::Neutral}, {0.4f, E::Happy}});
    return Finish(c, body);
}

std::shared_ptr<const Clip> MakeBasketShot(const ClipBody& body) {
    // The ball held at the chest, a dip at the knees, the push up through the arms onto the toes with the
    // release at the top, the wrists following through, and the hands coming home.
    auto c = std::make_shared<Clip>("BasketShot", 1.2f, false);
    AddLegs(*c, body,
            {{0.0f, {0, -0.03f, 0}},
             {0.3f, {0, -0.18f, -0.02f}, {8, 0, 0}},
             {ShotReleaseSeconds, {0, 0.05f, 0.02f}, {-3, 0, 0}, {0, 0.05f, 0}, {0, 0.05f, 0}, {18, 18}, Ease::OutQuad},
             {0.75f, {0, 0.02f, 0.02f}, {-2, 0, 0}, {0, 0.02f, 0}, {0, 0.02f, 0}, {8, 8}},
             {1.2f, {0, -0.02f, 0}}});
    c->AddPoses(Torso({{0.0f, {{4, 0, 0}, {2, 0, 0}, {0, 0, 0}, {-4, 0, 0}}},
                       {0.3f, {{10, 0, 0}, {6, 0, 0}, {-4, 0, 0}, {-8, 0, 0}}},
                       {ShotReleaseSeconds, {{-6, 0, 0}, {-6, 0, 0}, {-4, 0, 0}, {-12, 0, 0}}, Ease::OutBack},
                       {1.2f, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}}}));
    const Vec3 holdL{-55, 0, -12}, holdR{-55, 0, 12}, holdElbow{-85, 0, 0};
    const Vec3 dipL{-40, 0, -14}, dipR{-40, 0, 14}, dipElbow{-100, 0, 0};
    const Vec3 pushL{-165, 0, -8}, pushR{-165, 0, 8}, pushElbow{-12, 0, 0};
    c->AddPoses(Arms(
        {{0.0f, {Rest, holdL, holdElbow, HandRest, Rest, holdR, holdElbow, HandRest}},
         {0.3f, {Rest, dipL, dipElbow, {-10, 0, 0}, Rest, dipR, dipElbow, {-10, 0, 0}}},
         {ShotReleaseSeconds, {Rest, pushL, pushElbow, {20, 0, 0}, Rest, pushR, pushElbow, {20, 0, 0}}, Ease::OutQuad},
         {0.75f,
          {Rest, pushL + Vec3(10, 0, 0), pushElbow, {55, 0, 0}, Rest, pushR + Vec3(10, 0, 0), pushElbow, {55, 0, 0}}},
         {1.2f, {Rest, {3, 0, -5}, {-10, 0, 0}, HandRest, Rest, {3, 0, 5}, {-10, 0, 0}, HandRest}}}));
    Wear(*c, {{0.0f, E::Neutral}, {0.6f, E::Happy}});
    c->AddEvent(0.0f, "ToggleBallInHand", 1);
    c->AddEvent(ShotReleaseSeconds, "ThrowBomb");
    c->AddEvent(ShotReleaseSeconds, "ToggleBallInHand", 0);
    return Finish(c, body);
}

} // namespace hr::clips
