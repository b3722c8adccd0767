#include "art/cast/Hair.h"

#include <algorithm>
#include <cmath>

#include "art/cast/CastBones.h"
#include "art/kit/Paint.h"
#include "art/kit/Shapes.h"
#include "art/kit/Skinning.h"

namespace hr {
namespace {

// A cap of hair over the head ellipsoid. Angles are from the crown, in degrees: the hairline sits
// at `front` over the brow, `side` over the ears and `back` at the nape.
struct CapShape {
    float front = 50, side = 90, back = 110;
    float thickness = 1.06f; // times the head's radii
    float fall = 180;        // past this angle the hair hangs straight down instead of hugging
    float flare = 0;         // how far the bottom edge swings out
    float curls = 0;         // bumps, as a share of the radius
    int fringeTeeth = 0;     // scallops along the front hairline
    float fringeDepth = 6;   // their depth, in degrees
    float brim = 0;          // a turned-up rim, as a share of the radius (a beanie's)
};

constexpr float LipShare = 0.12f;

float HairlineAngle(const CapShape& s, float azimuth) {
    float f = std::sin(azimuth);
    float frontness = std::max(f, 0.0f), backness = std::max(-f, 0.0f);
    float angle = s.side + (s.front - s.side) * frontness * frontness + (s.back - s.side) * backness;
    if (s.fringeTeeth > 0 && frontness > 0.6f)
        angle += s.fringeDepth * std::abs(std::sin(azimuth * float(s.fringeTeeth) * 2)) * (frontness - 0.6f) / 0.4f;
    return angle * DegToRad;
}

Vec3 Direction(float polar, float azimuth) {
    return {std::sin(polar) * std::cos(azimuth), std::cos(polar), std::sin(polar) * std::sin(azimuth)};
}

MeshData Cap(const BodyPlan& plan, const CapShape& s, int columns = 18, int rows = 7) {
    Vec3 c = plan.headCenter, r = plan.headRadii;
    float fall = s.fall * DegToRad;
    return kit::Surface(columns, rows, [&](float u, float v) {
        float az = 2 * Pi * u;
        float edge = HairlineAngle(s, az);
        // The first row tucks the edge back against the head, so the cap never shows a gap.
        float polar, k;
        if (v < LipShare) {
            polar = edge;
            k = Lerp(0.97f, s.thickness + s.brim, v / LipShare);
        } else {
            float t = (v - LipShare) / (1 - LipShare);
            polar = edge * (1 - t);
            k = s.thickness + s.brim * std::max(0.0f, 1 - t * 4);
        }
        if (s.curls > 0 && v > LipShare) {
            // Round curls in staggered rows, laid out on the cap's own grid so each is a few
            // vertices wide and the outline turns into a row of bumps.
            float rowsOfCurls = 3, curlsAround = 8;
            float row = (v - LipShare) / (1 - LipShare) * rowsOfCurls;
            float across = u * curlsAround + 0.5f * std::floor(row);
            float bump = std::sin(Pi * (row - std::floor(row))) * std::abs(std::sin(Pi * across));
            k *= 1 + s.curls * bump * std::min(1.0f, polar * 3); // none at the crown, where columns meet
        }
        float hang = std::max(0.0f, polar - fall);
        Vec3 p = Direction(std::min(polar, fall), az) * r * k;
        if (hang > 0) {
            float flare = 1 + s.flare * std::min(1.0f, hang / std::max(edge - fall, 0.2f));
            p.x *= flare;
            p.z *= flare;
            p.y -= hang * r.y;
        }
        return c + p;
    });
}

// A band of hair around the back and sides of the head, from `low` to `high` degrees off the
// crown, thinning out towards the temples.
MeshData Ring(const BodyPlan& plan, float low, float high, float bareDegrees, int columns, int rows) {
    Vec3 c = plan.headCenter, r = plan.headRadii;
    float start = (90 + bareDegrees * 0.5f) * DegToRad, span = (360 - bareDegrees) * DegToRad;
    return kit::Surface(columns, rows, [&](float u, float v) {
        float az = start + span * u;
        float polar = Lerp(low, high, v) * DegToRad;
        float ends = std::sin(Pi * u);
        float k = Lerp(0.97f, 1.07f, std::sqrt(std::max(0.0f, std::sin(Pi * v))) * std::min(1.0f, ends * 3));
        return c + Direction(polar, az) * r * k;
    });
}

Vec3 OnHead(const BodyPlan& plan, float polarDegrees, float azimuthDegrees, float k) {
    return plan.headCenter + Direction(polarDegrees * DegToRad, azimuthDegrees * DegToRad) * plan.headRadii * k;
}

// Azimuths, in degrees: 90 faces forward, 270 is the back of the head.
constexpr float Front = 90, Back = 270;

} // namespace

MeshData BuildHair(const BodyPlan& plan, const Figure& figure, float detail) {
    auto n = [detail](int full, int least = 3) { return DetailSegments(full, detail, least); };
    auto cap = [&](const CapShape& shape, int columns = 18, int rows = 7) {
        return Cap(plan, shape, n(columns, 8), n(rows, 4));
    };
    MeshData hair;
    float rx = plan.headRadii.x;
    Color accent = figure.outfit.accent;
    MeshData trim; // pieces in another colour (ties, pom-poms)
    switch (figure.hair) {
    case HairStyle::Short: {
        hair = cap({.front = 48, .side = 88, .back = 120, .thickness = 1.06f, .fringeTeeth = 3, .fringeDepth = 7});
        // A quiff over the brow.
        MeshData quiff = kit::Ellipsoid(Vec3(0.42f, 0.2f, 0.3f) * rx, n(10), n(5));
        hair.Append(quiff, Compose(OnHead(plan, 34, Front, 1.0f), FromEuler({-25, 0, 8}), Vec3(1)));
        break;
    }
    case HairStyle::Bob:
        hair = cap({.front = 58,
                    .side = 120,
                    .back = 118,
                    .thickness = 1.09f,
                    .fall = 96,
                    .flare = 0.14f,
                    .fringeTeeth = 4,
                    .fringeDepth = 5});
        break;
    case HairStyle::Long:
        hair = cap({.front = 56,
                    .side = 150,
                    .back = 168,
                    .thickness = 1.08f,
                    .fall = 100,
                    .flare = 0.1f,
                    .fringeTeeth = 2,
                    .fringeDepth = 8});
        break;
    case HairStyle::Ponytail: {
        hair = cap({.front = 50, .side = 96, .back = 112, .thickness = 1.05f});
        Vec3 root = OnHead(plan, 46, Back, 1.0f);
        float k = rx / 0.19f;
        // Out from the crown, over and down: bends gentle enough that the tube never folds.
        const Vec3 tail[] = {root, root + Vec3(0, 0.005f, -0.04f) * k, root + Vec3(0, -0.02f, -0.075f) * k,
                             root + Vec3(0, -0.08f, -0.09f) * k, root + Vec3(0, -0.17f, -0.075f) * k};
        const float thickness[] = {0.14f * rx, 0.19f * rx, 0.21f * rx, 0.2f * rx, 0.05f * rx};
        hair.Append(kit::Tube(tail, thickness, n(8, 5), 2));
        Quat along = kit::FromTo(Axis::Up, tail[1] - tail[0]);
        MeshData tie = kit::Torus(0.17f * rx, 0.06f * rx, n(8, 5), 3);
        kit::Paint(tie, accent);
        trim.Append(tie, Compose(Lerp(tail[0], tail[1], 0.3f), along, Vec3(1)));
        break;
    }
    case HairStyle::Bun: {
        hair = cap({.front = 52, .side = 98, .back = 114, .thickness = 1.05f});
        Vec3 top = OnHead(plan, 28, Back, 1.12f);
        hair.Append(kit::Sphere(0.36f * rx, n(10), n(7)),
                    Compose(top + Vec3(0, 0.04f * rx, 0), Quat(1, 0, 0, 0), Vec3(1)));
        MeshData band = kit::Torus(0.28f * rx, 0.06f * rx, n(10, 5), n(4));
        kit::Paint(band, accent);
        trim.Append(band, Compose(top - Vec3(0, 0.1f * rx, 0), kit::FromTo(Axis::Up, top - plan.headCenter), Vec3(1)));
        break;
    }
    case HairStyle::Curly:
        // The curls are laid on the cap's grid: a coarser grid would smooth them away.
        hair = Cap(plan, {.front = 56, .side = 100, .back = 114, .thickness = 1.07f, .curls = 0.16f}, 24, 9);
        break;
    case HairStyle::Spiky: {
        hair = cap({.front = 52, .side = 90, .back = 108, .thickness = 1.05f});
        struct Spike {
            float polar, azimuth, length;
        };
        const Spike spikes[] = {{8, 0, 0.6f},    {38, 90, 0.5f},  {40, 30, 0.55f},  {40, 150, 0.55f},
                                {45, 210, 0.5f}, {45, 330, 0.5f}, {42, 270, 0.55f}, {70, 250, 0.4f},
                                {70, 290, 0.4f}, {62, 0, 0.42f},  {62, 180, 0.42f}};
        for (const Spike& s : spikes) {
            Vec3 base = OnHead(plan, s.polar, s.azimuth, 0.98f);
            Vec3 out = glm::normalize(base - plan.headCenter + Vec3(0, 0.05f, 0));
            MeshData cone = kit::Frustum(0.24f * rx, 0.0f, s.length * rx, 0.0f, 6);
            hair.Append(cone, Compose(base, kit::FromTo(Axis::Up, out), Vec3(1)));
        }
        break;
    }
    case HairStyle::Balding: hair = Ring(plan, 64, 106, 110, n(20, 8), n(6, 3)); break;
    case HairStyle::Beanie: {
        hair = cap({.front = 64, .side = 96, .back = 104, .thickness = 1.09f, .brim = 0.06f});
        MeshData pom = kit::Sphere(0.25f * rx, n(8), n(6));
        kit::Paint(pom, accent);
        trim.Append(pom, Compose(OnHead(plan, 0, 0, 1.18f), Quat(1, 0, 0, 0), Vec3(1)));
        break;
    }
    }
    Color c = figure.hairColor;
    kit::PaintGradient(hair, c.Scaled(0.85f), Lerp(c, Palette::White, 0.2f));
    hair.Append(trim);
    kit::BindRigid(hair, CastBone::HeadIndex);
    return hair;
}

} // namespace hr
