#include "art/cast/Face.h"

#include <algorithm>
#include <cmath>

#include "art/cast/CastBones.h"
#include "art/kit/Outline.h"
#include "art/kit/Paint.h"
#include "art/kit/Shapes.h"
#include "art/kit/Skinning.h"

namespace hr {
namespace {

// Face parts are stickers on the front of the head ellipsoid, each layer lifted a little further out
// so no two share a depth.
constexpr float LayerLift = 0.0016f;
// How far a bare sticker sits off the head: the head's own facets lie inside the true ellipsoid.
constexpr float BaseLift = 0.0025f;

enum Layer {
    SkinMark = 0,
    EyeWhite = 1,
    Iris = 2,
    Shine = 3,
    Lid = 4,
    Brow = 5,
    LidLine = 5,
    MouthBack = 1,
    MouthFront = 2
};

struct HeadSurface {
    Vec3 center;
    Vec3 radii;

    float Depth(Vec2 xy) const {
        float k = 1 - (xy.x * xy.x) / (radii.x * radii.x) - (xy.y * xy.y) / (radii.y * radii.y);
        return radii.z * std::sqrt(std::max(k, 0.0f));
    }
    Vec3 Normal(Vec2 xy) const {
        Vec3 p(xy, Depth(xy));
        return glm::normalize(p / (radii * radii));
    }
    Vec3 At(Vec2 xy, int layer) const {
        return center + Vec3(xy, Depth(xy)) + Normal(xy) * (BaseLift + LayerLift * float(layer));
    }
};

// Laid on the head: every point of the flat part (head-local x, y) is carried onto the surface,
// and every triangle turned to face out.
MeshData Stick(const HeadSurface& head, MeshData flat, int layer, Color color, int bone) {
    for (Vertex& v : flat.vertices) {
        Vec2 xy(v.position.x, v.position.y);
        v.position = head.At(xy, layer);
        v.normal = head.Normal(xy);
    }
    for (std::size_t i = 0; i + 2 < flat.indices.size(); i += 3) {
        Vec3 a = flat.vertices[flat.indices[i]].position, b = flat.vertices[flat.indices[i + 1]].position,
             c = flat.vertices[flat.indices[i + 2]].position;
        if (glm::dot(glm::cross(b - a, c - a), flat.vertices[flat.indices[i]].normal) < 0)
            std::swap(flat.indices[i + 1], flat.indices[i + 2]);
    }
    kit::Paint(flat, color);
    kit::BindRigid(flat, bone);
    return flat;
}

// A shape that every straight line from `middle` crosses once, filled ring by ring so that no
// triangle is long enough to sink into the curve of the head.
MeshData Fill(const kit::Outline& outline, Vec2 middle, int rings = 2) {
    MeshData m;
    std::size_t n = outline.size();
    for (int r = 0; r <= rings; ++r)
        for (std::size_t i = 0; i < n; ++i) {
            Vertex v;
            v.position = Vec3(Lerp(middle, outline[i], float(r) / rings), 0);
            m.vertices.push_back(v);
        }
    auto at = [&](int r, std::size_t i) { return static_cast<std::uint32_t>(std::size_t(r) * n + i % n); };
    for (int r = 0; r < rings; ++r)
        for (std::size_t i = 0; i < n; ++i) {
            m.indices.insert(m.indices.end(), {at(r, i), at(r + 1, i), at(r + 1, i + 1)});
            if (r > 0) m.indices.insert(m.indices.end(), {at(r, i), at(r + 1, i + 1), at(r, i + 1)});
        }
    return m;
}

MeshData Oval(Vec2 center, Vec2 radii, int segments = 14, int rings = 2) {
    kit::Outline o = kit::Ellipse(radii, segments);
    for (Vec2& p : o) p += center;
    return Fill(o, center, rings);
}

// A brush stroke along a smooth curve through `points`, thickest in the middle.
MeshData Band(std::span<const Vec2> points, float width, int samples = 6) {
    std::vector<Vec2> line;
    for (int s = 0; s <= samples; ++s) {
        float t = float(s) / samples * float(points.size() - 1);
        std::size_t k = std::min<std::size_t>(std::size_t(t), points.size() - 2);
        float f = t - float(k);
        Vec2 p0 = points[k > 0 ? k - 1 : 0], p1 = points[k], p2 = points[k + 1],
             p3 = points[std::min(k + 2, points.size() - 1)];
        float f2 = f * f, f3 = f2 * f;
        line.push_back(0.5f * ((2.0f * p1) + (-p0 + p2) * f + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * f2 +
                               (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * f3));
    }
    MeshData m;
    for (std::size_t i = 0; i < line.size(); ++i) {
        Vec2 d = line[std::min(i + 1, line.size() - 1)] - line[i > 0 ? i - 1 : 0];
        Vec2 side = glm::normalize(Vec2(-d.y, d.x));
        float t = float(i) / float(line.size() - 1);
        float half = 0.5f * width * (0.35f + 0.65f * std::sin(Pi * t));
        for (float s : {-1.0f, 1.0f}) {
            Vertex v;
            v.position = Vec3(line[i] + side * (half * s), 0);
            m.vertices.push_back(v);
        }
    }
    for (std::uint32_t i = 0; i + 1 < line.size(); ++i) {
        std::uint32_t a = 2 * i, b = 2 * i + 1, c = 2 * i + 2, d = 2 * i + 3;
        m.indices.insert(m.indices.end(), {a, c, d, a, d, b});
    }
    return m;
}

struct BrowShape {
    float inner, middle, outer; // heights, relative to the brow's rest line, in units of the eye's height
};
struct ExpressionLook {
    Expression expression;
    BrowShape left, right;
};

// Brows for each expression; "left" is the figure's left (-x).
constexpr ExpressionLook Looks[] = {
    {Expression::Neutral, {0, 0.12f, -0.04f}, {0, 0.12f, -0.04f}},
    {Expression::Happy, {0.18f, 0.34f, 0.12f}, {0.18f, 0.34f, 0.12f}},
    {Expression::Sad, {0.3f, 0.12f, -0.16f}, {0.3f, 0.12f, -0.16f}},
    {Expression::Angry, {-0.34f, -0.08f, 0.14f}, {-0.34f, -0.08f, 0.14f}},
    {Expression::Shocked, {0.44f, 0.58f, 0.38f}, {0.44f, 0.58f, 0.38f}},
    {Expression::Sly, {0.24f, 0.42f, 0.22f}, {-0.14f, -0.12f, -0.06f}},
};

class FaceBuilder {
public:
    FaceBuilder(const BodyPlan& plan, const Figure& figure, float detail)
        : plan_(plan), figure_(figure), detail_(detail), head_{plan.headCenter, plan.headRadii} {}

    MeshData Build() {
        for (float side : {-1.0f, 1.0f}) Eye(side);
        Features();
        for (const ExpressionLook& look : Looks) ExpressionSet(look);
        return std::move(mesh_);
    }

private:
    const BodyPlan& plan_;
    const Figure& figure_;
    float detail_;
    HeadSurface head_;
    MeshData mesh_;

    int N(int full) const { return DetailSegments(full, detail_, 4); }

    float EyeHeight() const { return plan_.eyeRadii.y; }
    Vec2 EyeCenter(float side) const { return {side * plan_.eyeSpacing, plan_.eyeHeight}; }

    void Add(MeshData flat, int layer, Color color, int bone) {
        mesh_.Append(Stick(head_, std::move(flat), layer, color, bone));
    }

    void Eye(float side) {
        int eyeBone = side < 0 ? CastBone::EyeLIndex : CastBone::EyeRIndex;
        int pupilBone = side < 0 ? CastBone::PupilLIndex : CastBone::PupilRIndex;
        Vec2 c = EyeCenter(side), r = plan_.eyeRadii;
        Add(Oval(c, r, N(14), 1), EyeWhite, Palette::EyeWhite, eyeBone);
        Vec2 iris = c + Vec2(side * -0.06f * r.x, -0.1f * r.y);
        Add(Oval(iris, r * 0.74f, N(12), 1), Iris, figure_.eyeColor, pupilBone);
        // The catch-light: one big highlight high on the same side of both eyes, one small below.
        Add(Oval(iris + Vec2(0.28f * r.x, 0.3f * r.y), r * 0.27f, N(10), 1), Shine, Palette::White, pupilBone);
        Add(Oval(iris + Vec2(-0.3f * r.x, -0.34f * r.y), r * 0.12f, N(8), 1), Shine, Palette::White, pupilBone);
        // A lash line along the top of the eye gives it an edge on pale skin and closes to a line in a blink.
        std::vector<Vec2> lash;
        for (float a : {200.0f, 160.0f, 125.0f, 90.0f, 55.0f, 20.0f, -10.0f}) {
            float ang = a * DegToRad;
            lash.push_back(c + Vec2(std::cos(ang) * r.x * 1.02f, std::sin(ang) * r.y * 1.02f));
        }
        if (side < 0) std::reverse(lash.begin(), lash.end());
        Add(Band(lash, 0.22f * r.x, N(8)), Iris, Palette::Ink, eyeBone);
    }

    void Features() {
        Color skin = figure_.skin;
        // Cheeks, warm under the eyes, and freckles for those who have them.
        for (float side : {-1.0f, 1.0f}) {
            Vec2 cheek = EyeCenter(side) + Vec2(side * 0.35f * plan_.eyeRadii.x, -1.55f * EyeHeight());
            Add(Oval(cheek, plan_.eyeRadii * Vec2(0.62f, 0.3f), N(8), 1), SkinMark, Lerp(skin, Palette::Blush, 0.45f),
                CastBone::HeadIndex);
            if (figure_.freckles)
                for (Vec2 d : {Vec2(-0.012f, 0.004f), Vec2(0.004f, 0.008f), Vec2(0.012f, -0.004f)})
                    Add(Oval(cheek + d, Vec2(0.0035f), N(6), 1), Lid, Lerp(skin, Palette::HairBrown, 0.5f),
                        CastBone::HeadIndex);
        }
    }

    MeshData MouthShape(Expression e, float w, std::vector<std::pair<MeshData, std::pair<int, Color>>>& extra) {
        Vec2 m(0, plan_.mouthHeight);
        float thick = w * 0.3f;
        switch (e) {
        case Expression::Neutral: {
            const Vec2 line[] = {m + Vec2(-w, 0.22f * w), m + Vec2(0, -0.04f * w), m + Vec2(w, 0.22f * w)};
            return Band(line, thick, N(6));
        }
        case Expression::Happy: {
            // An open grin: a flat top and a round bottom, with a tongue.
            kit::Outline d;
            for (int i = 0; i <= 12; ++i) {
                float a = Pi + Pi * i / 12.0f;
                d.push_back(m + Vec2(std::cos(a) * 1.15f * w, 0.3f * w + std::sin(a) * 1.1f * w));
            }
            for (int i = 1; i < 4; ++i) d.push_back(m + Vec2(1.15f * w * (1 - 2 * i / 4.0f), 0.36f * w));
            extra.push_back(
                {Oval(m + Vec2(0, -0.42f * w), Vec2(0.58f * w, 0.3f * w), N(12), 1), {MouthFront, Palette::Tongue}});
            return Fill(d, m + Vec2(0, -0.1f * w), 1);
        }
        case Expression::Sad: {
            const Vec2 line[] = {m + Vec2(-0.85f * w, -0.3f * w), m + Vec2(0, 0.08f * w),
                                 m + Vec2(0.85f * w, -0.3f * w)};
            return Band(line, thick, N(6));
        }
        case Expression::Angry: {
            // Gritted teeth in a wide, down-turned mouth.
            kit::Outline r = kit::RoundedRect(Vec2(2.0f * w, 0.8f * w), 0.3f * w, 3);
            for (Vec2& p : r) p = m + p + Vec2(0, -0.08f * std::abs(p.x));
            kit::Outline teeth = kit::RoundedRect(Vec2(1.7f * w, 0.3f * w), 0.1f * w, 2);
            for (Vec2& p : teeth) p = m + p + Vec2(0, 0.05f * w);
            extra.push_back({Fill(teeth, m + Vec2(0, 0.05f * w), 1), {MouthFront, Palette::White}});
            return Fill(r, m, 1);
        }
        case Expression::Shocked:
            extra.push_back(
                {Oval(m + Vec2(0, -0.4f * w), Vec2(0.4f * w, 0.22f * w), N(10), 1), {MouthFront, Palette::Tongue}});
            return Oval(m + Vec2(0, -0.1f * w), Vec2(0.62f * w, 0.85f * w), N(14), 1);
        case Expression::Sly: {
            const Vec2 line[] = {m + Vec2(-0.9f * w, 0.02f * w), m + Vec2(-0.1f * w, -0.12f * w),
                                 m + Vec2(0.6f * w, 0.1f * w), m + Vec2(1.0f * w, 0.42f * w)};
            return Band(line, thick, N(6));
        }
        }
        return {};
    }

    // Skin-coloured lids that reshape the eyes for an expression, with an ink line along their edge.
    void Lids(Expression e, int bone) {
        Vec2 r = plan_.eyeRadii;
        for (float side : {-1.0f, 1.0f}) {
            Vec2 c = EyeCenter(side);
            float in = -side, out = side; // x directions towards the nose and away from it
            // The lid's edge, inner end first, in eye-relative units; above it (or below for
            // happy) the lid covers the eye.
            Vec2 edgeInner, edgeOuter;
            bool lower = false;
            switch (e) {
            case Expression::Angry:
                edgeInner = {in, 0.2f};
                edgeOuter = {out, 0.72f};
                break;
            case Expression::Sad:
                edgeInner = {in, 0.72f};
                edgeOuter = {out, 0.12f};
                break;
            case Expression::Sly:
                edgeInner = {in, 0.12f};
                edgeOuter = {out, 0.22f};
                break;
            case Expression::Happy: lower = true; break;
            default: return;
            }
            float reach = 1.25f;
            kit::Outline lid;
            if (lower) {
                // A smile from below: the lower lid rises in an arch.
                for (int i = 0; i <= 8; ++i) {
                    float x = -reach + 2 * reach * i / 8.0f;
                    lid.push_back(c + Vec2(x * r.x, (-0.1f - 0.42f * x * x) * r.y));
                }
                lid.push_back(c + Vec2(reach * r.x, -1.25f * r.y));
                lid.push_back(c + Vec2(-reach * r.x, -1.25f * r.y));
                std::reverse(lid.begin(), lid.end());
                Add(Fill(lid, c + Vec2(0, -0.9f * r.y), 1), Lid, figure_.skin, bone);
                continue;
            }
            Vec2 a = c + Vec2(edgeInner.x * reach * r.x, edgeInner.y * r.y);
            Vec2 b = c + Vec2(edgeOuter.x * reach * r.x, edgeOuter.y * r.y);
            lid = {a, b, c + Vec2(edgeOuter.x * reach * r.x, 1.2f * r.y),
                   c + Vec2(edgeInner.x * reach * r.x, 1.2f * r.y)};
            Vec2 mid = (a + b) * 0.5f;
            Add(Fill(lid, (mid + c + Vec2(0, 1.2f * r.y)) * 0.5f, 1), Lid, figure_.skin, bone);
            const Vec2 line[] = {Lerp(a, b, 0.12f), mid, Lerp(a, b, 0.88f)};
            Add(Band(line, 0.16f * r.x, N(4)), LidLine, Palette::Ink, bone);
        }
    }

    void ExpressionSet(const ExpressionLook& look) {
        int bone = CastBone::FaceNeutralIndex + static_cast<int>(look.expression);
        float eyeH = EyeHeight();
        // Brows: inner end by the nose.
        for (float side : {-1.0f, 1.0f}) {
            const BrowShape& s = side < 0 ? look.left : look.right;
            Vec2 c(side * plan_.eyeSpacing * 1.05f, plan_.browHeight);
            float half = plan_.eyeRadii.x * 0.95f;
            const Vec2 line[] = {c + Vec2(-side * half, s.inner * eyeH), c + Vec2(0, s.middle * eyeH),
                                 c + Vec2(side * half, s.outer * eyeH)};
            Add(Band(line, eyeH * 0.3f, N(5)), Brow, Lerp(figure_.hairColor, Palette::Ink, 0.55f), bone);
        }
        std::vector<std::pair<MeshData, std::pair<int, Color>>> extra;
        float w = plan_.eyeRadii.x * 0.95f;
        Add(MouthShape(look.expression, w, extra), MouthBack, Palette::Mouth, bone);
        for (auto& [part, how] : extra) Add(std::move(part), how.first, how.second, bone);
        Lids(look.expression, bone);
        if (look.expression == Expression::Happy)
            for (float side : {-1.0f, 1.0f}) {
                Vec2 cheek = EyeCenter(side) + Vec2(side * 0.4f * plan_.eyeRadii.x, -1.6f * eyeH);
                Add(Oval(cheek, plan_.eyeRadii * Vec2(0.7f, 0.36f), N(10), 1), Shine,
                    Lerp(figure_.skin, Palette::Blush, 0.65f), bone);
            }
    }
};

} // namespace

std::string_view ExpressionBone(Expression expression) {
    return CastBone::Table[std::size_t(CastBone::FaceNeutralIndex) + std::size_t(expression)].name;
}

FacePoseScales FacePose(Expression expression, float eyeOpen) {
    FacePoseScales out;
    for (int i = 0; i < ExpressionCount; ++i) {
        auto e = static_cast<Expression>(i);
        out[std::size_t(i)] = {ExpressionBone(e), Vec3(e == expression ? 1.0f : 0.0f)};
    }
    // Shocked eyes open wider around smaller pupils; a shut eye keeps a line of lash.
    float wide = expression == Expression::Shocked ? 1.14f : 1.0f;
    float open = std::max(Clamp01(eyeOpen), 0.08f);
    Vec3 eye(wide, wide * open, 1);
    // Scaled in the face's plane only, so the pupils stay in front of the eye whites.
    float pupilSize = expression == Expression::Shocked ? 0.62f : 1.0f;
    Vec3 pupil(pupilSize, pupilSize, 1);
    out[ExpressionCount] = {CastBone::EyeL, eye};
    out[ExpressionCount + 1] = {CastBone::EyeR, eye};
    out[ExpressionCount + 2] = {CastBone::PupilL, pupil};
    out[ExpressionCount + 3] = {CastBone::PupilR, pupil};
    return out;
}

MeshData BuildFace(const BodyPlan& plan, const Figure& figure, float detail) {
    return FaceBuilder(plan, figure, detail).Build();
}

} // namespace hr
