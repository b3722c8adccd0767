// The classroom's clips: sitting on a chair, sitting down and standing up, writing at a desk, and
// the eager raised hand (seated, or standing for the same question asked in the yard). The seat's
// height comes from the body (ClipBody::seatHeight): the hips rest on it and the feet find the floor
// when they reach it, or swing below the knees when they do not.

#include "art/clips/ClipAuthoring.h"
#include "art/clips/ClipMakers.h"

namespace hr::clips {
namespace {

using namespace CastBone;
using E = Expression;

constexpr Vec3 Still{0, 0, 0};
// Hands resting on the thighs.
constexpr Vec3 LapL{-10, 0, 4}, LapR{-10, 0, -4}, LapElbow{-32, 0, 0};

// Sitting: where the hips and the feet rest.
struct Seat {
    Vec3 hips, foot;
};

Seat SeatOf(const ClipBody& body) {
    return {SeatedHips(body), SeatedFoot(body)};
}

// The raised hand's upper body: a dip, the right arm shot up past straight, settling eager.
void RaiseArm(Clip& c) {
    c.AddPoses(Torso({{0.0f, {Still, Still, Still, Still}},
                      {0.1f, {{4, 0, 0}, {3, 0, 0}, Still, {4, 0, 0}}},
                      {0.32f, {{-3, 0, 5}, {-4, 3, 3}, {0, 0, -2}, {-8, 0, -6}}, Ease::OutBack},
                      {0.55f, {{-2, 0, 4}, {-3, 2, 2}, {0, 0, -2}, {-6, 0, -5}}}}));
    c.AddPoses(Arms({{0.0f, {Still, {3, 0, -5}, {-10, 0, 0}, Still, Still, {3, 0, 5}, {-10, 0, 0}, Still}},
                     {0.1f, {Still, {3, 0, -5}, {-10, 0, 0}, Still, {0, 0, -3}, {16, 0, 6}, {-40, 0, 0}, Still}},
                     {0.32f,
                      {Still, {3, 0, -8}, {-12, 0, 0}, Still, {0, 0, 10}, {-30, 0, 155}, {-6, 0, 0}, {0, 0, 8}},
                      Ease::OutBack},
                     {0.55f, {Still, {3, 0, -7}, {-12, 0, 0}, Still, {0, 0, 8}, {-32, 0, 146}, {-14, 0, 0}, Still}}}));
}

// The held hand: pushed higher twice a loop, fingers waggling, the body bouncing with eagerness.
void HoldArm(Clip& c) {
    c.AddPoses(Torso({{0.0f, {{-2, 0, 4}, {-3, 2, 2}, {0, 0, -2}, {-6, 0, -5}}},
                      {0.25f, {{-3, 0, 6}, {-4, 3, 3}, {0, 0, -2}, {-7, 4, -7}}, Ease::OutQuad},
                      {0.5f, {{-2, 0, 4}, {-3, 2, 2}, {0, 0, -2}, {-6, 0, -5}}},
                      {0.75f, {{-3, 0, 6}, {-4, 3, 3}, {0, 0, -2}, {-7, -4, -7}}, Ease::OutQuad},
                      {1.0f, {{-2, 0, 4}, {-3, 2, 2}, {0, 0, -2}, {-6, 0, -5}}}}));
    c.AddPoses(
        Arms({{0.0f, {Still, {3, 0, -7}, {-12, 0, 0}, Still, {0, 0, 8}, {-32, 0, 146}, {-14, 0, 0}, {0, 0, -10}}},
              {0.25f,
               {Still, {3, 0, -8}, {-12, 0, 0}, Still, {0, 0, 12}, {-30, 0, 155}, {-6, 0, 10}, {0, 0, 12}},
               Ease::OutQuad},
              {0.5f, {Still, {3, 0, -7}, {-12, 0, 0}, Still, {0, 0, 8}, {-32, 0, 146}, {-14, 0, 0}, {0, 0, -10}}},
              {0.75f,
               {Still, {3, 0, -8}, {-12, 0, 0}, Still, {0, 0, 12}, {-30, 0, 155}, {-6, 0, -10}, {0, 0, 12}},
               Ease::OutQuad},
              {1.0f, {Still, {3, 0, -7}, {-12, 0, 0}, Still, {0, 0, 8}, {-32, 0, 146}, {-14, 0, 0}, {0, 0, -10}}}}));
}

} // namespace

std::shared_ptr<const Clip> MakeSit(const ClipBody& body) {
    auto c = std::make_shared<Clip>("Sit", 4.0f, true);
    AddLegs(*c, body, SeatedLegRows(body, 4.0f));
    c->AddPoses(Torso({{0.0f, {{2, 0, 0}, Still, {2, 0, 0}, {2, 0, 0}}},
                       {1.0f, {{2, 0, 1}, {-2, 0, 0}, {2, 0, 0}, {0, 8, 2}}},
                       {2.0f, {{2, 0, 0}, Still, {2, 0, 0}, {3, 2, 0}}},
                       {3.0f, {{2, 0, -1}, {-2, 0, 0}, {2, 0, 0}, {0, -6, -2}}},
                       {4.0f, {{2, 0, 0}, Still, {2, 0, 0}, {2, 0, 0}}}}));
    c->AddPoses(Arms({{0.0f, {Still, LapL, LapElbow, Still, Still, LapR, LapElbow, Still}},
                      {1.0f, {{0, 0, -3}, LapL, {-34, 0, 0}, Still, {0, 0, 3}, LapR, {-34, 0, 0}, Still}},
                      {2.0f, {Still, LapL, LapElbow, Still, Still, LapR, LapElbow, Still}},
                      {3.0f, {{0, 0, -3}, LapL, {-34, 0, 0}, Still, {0, 0, 3}, LapR, {-34, 0, 0}, Still}},
                      {4.0f, {Still, LapL, LapElbow, Still, Still, LapR, LapElbow, Still}}}));
    Wear(*c, E::Neutral);
    return Finish(c, body);
}

std::shared_ptr<const Clip> MakeSitDown(const ClipBody& body) {
    // A glance back, knees bending as the hips reach back for the seat and the body leans over the
    // feet; seated, the back straightens up past upright and hanging feet lift off the floor.
    Seat s = SeatOf(body);
    auto c = std::make_shared<Clip>("SitDown", 1.1f, false);
    Vec3 low = Lerp(Vec3(0, -0.02f, 0), s.hips, 0.5f) + Vec3(0, -0.05f, 0);
    AddLegs(*c, body,
            {{0.0f, {0, -0.02f, 0}},
             {0.15f, {0, -0.06f, 0}},
             {0.45f, low, {14, 0, 0}},
             {0.7f, s.hips, {4, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0}, Ease::InOutQuad},
             {0.95f, s.hips, {0, 0, 0}, s.foot, s.foot, {0, 0}, Ease::OutBack},
             {1.1f, s.hips, {0, 0, 0}, s.foot, s.foot}});
    c->AddPoses(Torso({{0.0f, {Still, Still, Still, Still}},
                       {0.15f, {{4, 0, 0}, {2, 0, 0}, Still, {-4, -14, 0}}},
                       {0.45f, {{24, 0, 0}, {10, 0, 0}, {-8, 0, 0}, {-10, 0, 0}}},
                       {0.7f, {{14, 0, 0}, {6, 0, 0}, {-4, 0, 0}, {-4, 0, 0}}},
                       {0.95f, {{-3, 0, 0}, {-3, 0, 0}, {2, 0, 0}, {0, 0, 0}}, Ease::OutBack},
                       {1.1f, {{2, 0, 0}, Still, {2, 0, 0}, {2, 0, 0}}}}));
    c->AddPoses(Arms({{0.0f, {Still, {3, 0, -5}, {-10, 0, 0}, Still, Still, {3, 0, 5}, {-10, 0, 0}, Still}},
                      {0.45f, {Still, {-40, 0, -10}, {-25, 0, 0}, Still, Still, {-40, 0, 10}, {-25, 0, 0}, Still}},
                      {0.8f, {Still, {-20, 0, 0}, {-35, 0, 0}, Still, Still, {-20, 0, 0}, {-35, 0, 0}, Still}},
                      {1.1f, {Still, LapL, LapElbow, Still, Still, LapR, LapElbow, Still}}}));
    Wear(*c, E::Neutral);
    return Finish(c, body);
}

std::shared_ptr<const Clip> MakeStandUp(const ClipBody& body) {
    // Feet down on the floor, a lean over them, a push up past straight, and a settle.
    Seat s = SeatOf(body);
    auto c = std::make_shared<Clip>("StandUp", 1.1f, false);
    Vec3 lift = s.hips + Vec3(0, 0.03f, 0.1f);
    AddLegs(*c, body,
            {{0.0f, s.hips, {0, 0, 0}, s.foot, s.foot},
             {0.2f, s.hips, {4, 0, 0}, {0, 0, 0}, {0, 0, 0}},
             {0.42f, lift, {16, 0, 0}, {0, 0, 0}, {0, 0, 0}},
             {0.8f, {0, 0.01f, 0}, {-3, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0}, Ease::OutBack},
             {1.1f, {0, -0.02f, 0}}});
    c->AddPoses(Torso({{0.0f, {{2, 0, 0}, Still, {2, 0, 0}, {2, 0, 0}}},
                       {0.2f, {{12, 0, 0}, {6, 0, 0}, {-4, 0, 0}, {-6, 0, 0}}},
                       {0.45f, {{28, 0, 0}, {12, 0, 0}, {-10, 0, 0}, {-12, 0, 0}}},
                       {0.8f, {{-4, 0, 0}, {-3, 0, 0}, {0, 0, 0}, {-2, 0, 0}}, Ease::OutBack},
                       {1.1f, {Still, Still, Still, Still}}}));
    c->AddPoses(
        Arms({{0.0f, {Still, LapL, LapElbow, Still, Still, LapR, LapElbow, Still}},
              {0.45f, {Still, {-35, 0, -10}, {-25, 0, 0}, Still, Still, {-35, 0, 10}, {-25, 0, 0}, Still}},
              {0.8f, {Still, {6, 0, -6}, {-12, 0, 0}, Still, Still, {6, 0, 6}, {-12, 0, 0}, Still}, Ease::OutBack},
              {1.1f, {Still, {3, 0, -5}, {-10, 0, 0}, Still, Still, {3, 0, 5}, {-10, 0, 0}, Still}}}));
    Wear(*c, E::Neutral);
    return Finish(c, body);
}

std::shared_ptr<const Clip> MakeWrite(const ClipBody& body) {
    // Bent over the desk, the left hand holding the page, the right hand's pencil running along a line
    // in little loops and hopping back to start the next.
    auto c = std::make_shared<Clip>("Write", 2.4f, true);
    AddLegs(*c, body, SeatedLegRows(body, 2.4f, {4, 0, 0}));
    c->AddPoses(Torso({{0.0f, {{8, 0, 0}, {6, -4, 0}, {4, 0, 0}, {12, 4, 3}}},
                       {1.2f, {{8, 0, 0}, {6, -2, 0}, {4, 0, 0}, {12, 0, 0}}},
                       {2.0f, {{8, 0, 0}, {6, -1, 0}, {4, 0, 0}, {13, -3, -2}}},
                       {2.4f, {{8, 0, 0}, {6, -4, 0}, {4, 0, 0}, {12, 4, 3}}}}));
    const Vec3 pageL{-32, 0, 10}, pageElbowL{-80, 15, 0}, penR{-32, 0, -8};
    std::vector<PoseTable::Row> rows;
    for (int k = 0; k <= 8; ++k) {
        float t = 0.25f * float(k);
        float along = float(k) / 8.0f;
        float loop = (k % 2) ? 4.0f : -4.0f;
        rows.push_back({t,
                        {Still,
                         pageL,
                         pageElbowL,
                         {0, 0, 8},
                         Still,
                         penR + Vec3(0, -14 * along, 0),
                         {-62 + loop, -10 + 12 * along, 0},
                         {loop * 2, 0, 10}}});
    }
    rows.push_back(
        {2.4f, {Still, pageL, pageElbowL, {0, 0, 8}, Still, penR, {-62, -10, 0}, {0, 0, 10}}, Ease::OutBack});
    c->AddPoses(Arms(rows));
    Wear(*c, E::Neutral);
    return Finish(c, body);
}

std::shared_ptr<const Clip> MakeRaiseHand(const ClipBody& body, Posture posture) {
    const bool seated = posture == Posture::Seated;
    auto c = std::make_shared<Clip>(seated ? "RaiseHandSeated" : "RaiseHand", 0.55f, false);
    if (seated) {
        AddLegs(*c, body, SeatedLegRows(body, 0.55f));
    } else {
        AddLegs(*c, body,
                {{0.0f, {0, -0.02f, 0}},
                 {0.1f, {0, -0.07f, 0}},
                 {0.32f, {-0.02f, 0.05f, 0}, {0, 0, -2}, {0, 0.06f, 0}, {0, 0.06f, 0}, {14, 14}, Ease::OutBack},
                 {0.55f, {-0.02f, 0.03f, 0}, {0, 0, -2}, {0, 0.04f, 0}, {0, 0.04f, 0}, {10, 10}}});
    }
    RaiseArm(*c);
    Wear(*c, {{0.0f, E::Neutral}, {0.08f, E::Happy}});
    return Finish(c, body);
}

std::shared_ptr<const Clip> MakeRaiseHandHold(const ClipBody& body, Posture posture) {
    const bool seated = posture == Posture::Seated;
    auto c = std::make_shared<Clip>(seated ? "RaiseHandHoldSeated" : "RaiseHandHold", 1.0f, true);
    if (seated) {
        AddLegs(*c, body, SeatedLegRows(body, 1.0f));
    } else {
        // Up on the toes and down again, twice.
        const LegRow high{0.0f, {-0.02f, 0.03f, 0}, {0, 0, -2}, {0, 0.04f, 0}, {0, 0.04f, 0}, {10, 10}};
        LegRow low = high;
        low.hips.y = -0.02f, low.footL.y = low.footR.y = 0, low.pitch = Vec2(0);
        auto at = [](LegRow r, float t, Ease e) {
            r.time = t, r.ease = e;
            return r;
        };
        AddLegs(*c, body,
                {high, at(low, 0.12f, Ease::InQuad), at(high, 0.3f, Ease::OutQuad), at(high, 0.5f, Ease::Linear),
                 at(low, 0.62f, Ease::InQuad), at(high, 0.8f, Ease::OutQuad), at(high, 1.0f, Ease::Linear)});
    }
    HoldArm(*c);
    Wear(*c, E::Happy);
    return Finish(c, body);
}

} // namespace hr::clips
