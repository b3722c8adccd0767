#include "art/cast/FigureBuilder.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "art/cast/CastBones.h"
#include "art/cast/Hair.h"
#include "art/kit/Outline.h"
#include "art/kit/Paint.h"
#include "art/kit/Shapes.h"
#include "art/kit/Skinning.h"
#include "engine/render/RunCaches.h"

namespace hr {
namespace {

using kit::LoftSection;
using namespace CastBone;

constexpr float ClothSquareness = 0.3f;
// The share of the full figure's segments a distant figure is shaped with.
constexpr float DistantDetail = 0.5f;

Mat4 At(Vec3 p, Quat q = Quat(1, 0, 0, 0), Vec3 s = Vec3(1)) {
    return Compose(p, q, s);
}

class BodyBuilder {
public:
    BodyBuilder(const BodyPlan& plan, const Figure& figure, float detail)
        : p_(plan), f_(figure), o_(figure.outfit), detail_(detail) {
        // Parts grow with the figure: a unit of about a child's wrist.
        unit_ = p_.height / ChildHeight;
    }

    MeshData Build() {
        Torso();
        Neck();
        for (float side : {-1.0f, 1.0f}) {
            Arm(side);
            Hand(side);
            Leg(side);
            Shoe(side);
        }
        Head();
        mesh_.Append(BuildFace(p_, f_, detail_));
        mesh_.Append(BuildHair(p_, f_, detail_));
        kit::ShadeSettings shade;
        shade.creaseRadius = 0.05f * unit_;
        shade.floorReach = 0.12f * unit_;
        kit::BakeShade(mesh_, shade);
        // Glasses go on after the shade: their rims would otherwise darken the eyes behind them.
        if (f_.glasses) Glasses();
        mesh_.name = f_.name;
        return std::move(mesh_);
    }

private:
    const BodyPlan& p_;
    const Figure& f_;
    const Outfit& o_;
    float detail_ = 1;
    float unit_ = 1;
    MeshData mesh_;

    int N(int full, int least = 3) const { return DetailSegments(full, detail_, least); }

    std::vector<kit::ChainJoint> SpineChain() const {
        return {{HipsIndex, {0, p_.pelvis, 0}},
                {SpineIndex, {0, p_.waist, 0}},
                {ChestIndex, {0, p_.chest, 0}},
                {NeckIndex, {0, p_.neckBottom, 0}},
                {HeadIndex, {0, p_.neckTop, 0}}};
    }

    void AddAlongSpine(MeshData part, Color color) {
        kit::Paint(part, color);
        kit::SkinAlongChain(part, SpineChain(), 0.05f * unit_);
        mesh_.Append(part);
    }

    void AddRigid(MeshData part, Color color, int bone, const Mat4& place = Mat4(1)) {
        kit::Paint(part, color);
        MeshData placed;
        placed.Append(part, place);
        kit::BindRigid(placed, bone);
        mesh_.Append(placed);
    }

    static LoftSection Ring(float y, Vec2 half, float squareness = ClothSquareness) {
        return {{0, y, 0}, half, squareness};
    }

    std::vector<LoftSection> ShirtSections() const {
        Vec2 neck(p_.neckRadius);
        return {
            Ring(p_.waist - 0.035f * unit_, p_.waistHalf * 1.12f),
            Ring(p_.waist, p_.waistHalf * 1.08f),
            Ring(p_.belly, p_.bellyHalf),
            Ring(p_.chest, p_.chestHalf),
            Ring(p_.shoulderLine - 0.035f * unit_, p_.chestHalf * Vec2(0.97f, 0.92f)),
            Ring(p_.shoulderLine - 0.005f * unit_, p_.chestHalf * Vec2(0.78f, 0.76f)),
            Ring(p_.shoulderLine + 0.012f * unit_, neck * 1.6f, 0.1f),
            Ring(p_.shoulderLine + 0.02f * unit_, neck * 1.05f, 0),
        };
    }

    // The shirt's half width and depth at height `y`.
    Vec2 ShirtHalf(float y) const {
        std::vector<LoftSection> s = ShirtSections();
        if (y <= s.front().center.y) return s.front().radii;
        for (std::size_t i = 0; i + 1 < s.size(); ++i)
            if (y <= s[i + 1].center.y)
                return Lerp(s[i].radii, s[i + 1].radii, InverseLerp(s[i].center.y, s[i + 1].center.y, y));
        return s.back().radii;
    }
    float ShirtFront(float y) const { return ShirtHalf(y).y; }

    void Torso() {
        AddAlongSpine(kit::Loft(ShirtSections(), N(14, 8)), o_.shirt);
        if (o_.legWear != LegWear::Skirt) {
            const LoftSection pants[] = {
                Ring(p_.crotch - 0.03f * unit_, p_.pelvisHalf * Vec2(0.55f, 0.6f)),
                Ring(p_.crotch, p_.pelvisHalf * Vec2(0.93f, 0.95f)),
                Ring(p_.pelvis, p_.pelvisHalf),
                Ring(p_.waist, p_.waistHalf),
                Ring(p_.waist + 0.02f * unit_, p_.waistHalf * 0.97f),
            };
            AddAlongSpine(kit::Loft(pants, N(14, 7)), o_.legs);
        } else {
            Vec2 hem = p_.pelvisHalf * Vec2(1.5f, 1.55f);
            float hemY = SkirtHemY();
            const LoftSection skirt[] = {
                Ring(p_.waist + 0.02f * unit_, p_.waistHalf * 0.97f),
                Ring(p_.waist - 0.04f * unit_, p_.waistHalf * 1.03f),
                Ring(p_.pelvis - 0.01f * unit_, p_.pelvisHalf * 1.14f),
                Ring(hemY + 0.025f * unit_, hem * 0.98f, 0.15f),
                Ring(hemY, hem, 0.15f),
            };
            MeshData part = kit::Loft(skirt, N(18, 10));
            kit::Paint(part, o_.legs);
            SkinSkirt(part, hemY, hem.y);
            mesh_.Append(part);
        }
        if (o_.stripe) {
            float low = p_.chest - 0.045f * unit_, high = p_.chest;
            const LoftSection band[] = {Ring(low, ShirtHalf(low) * 1.03f), Ring(high, ShirtHalf(high) * 1.03f)};
            AddAlongSpine(kit::Loft(band, N(16, 8), Axis::Forward, false), o_.accent);
        }
        // The collar: a soft roll around the neck.
        MeshData collar = kit::Torus(p_.neckRadius * 1.3f, p_.neckRadius * 0.38f, N(10, 6), 3);
        MeshData placed;
        placed.Append(
            collar, At({0, p_.shoulderLine + 0.018f * unit_, 0.004f * unit_}, FromEuler({-8, 0, 0}), Vec3(1, 0.7f, 1)));
        AddAlongSpine(std::move(placed), o_.collar);
        if (o_.tie) Tie();
        if (o_.hood) Hood();
    }

    float SkirtHemY() const { return Lerp(p_.knee.y, p_.crotch, 0.45f); }

    // The skirt hangs from the hips, but its front hem rides on the thighs, so it follows a stride
    // and lies over the lap of a sitter instead of poking through the chair.
    void SkinSkirt(MeshData& skirt, float hemY, float hemDepth) const {
        auto smooth = [](float a, float b, float x) {
            float t = Clamp01((x - a) / (b - a));
            return t * t * (3 - 2 * t);
        };
        for (Vertex& v : skirt.vertices) {
            float down = smooth(p_.waist - 0.02f * unit_, hemY, v.position.y);
            float front = smooth(-0.3f, 0.7f, v.position.z / hemDepth);
            float onLegs = 0.85f * down * front;
            float left = smooth(0.6f, -0.6f, v.position.x / std::abs(p_.hip.x));
            v.bones = {HipsIndex, UpperLegLIndex, UpperLegRIndex, 0};
            v.weights = {1 - onLegs, onLegs * left, onLegs * (1 - left), 0};
        }
    }

    // A tie: a soft flat ribbon from the collar down the shirt, following the chest's curve.
    void Tie() {
        float top = p_.shoulderLine - 0.004f * unit_, length = top - (p_.belly - 0.03f * unit_);
        float w = 0.022f * unit_, thick = 0.005f * unit_;
        struct Station {
            float down, halfWidth; // as shares of the length and of the widest
        };
        const Station stations[] = {{0, 0.5f},     {0.1f, 0.6f},  {0.12f, 0.45f}, {0.4f, 0.7f},
                                    {0.85f, 1.0f}, {0.95f, 0.6f}, {1.0f, 0.08f}};
        std::vector<LoftSection> sections;
        for (const Station& st : stations) {
            float y = top - st.down * length;
            sections.push_back({{0, y, ShirtFront(y) + thick + 0.004f * unit_}, {st.halfWidth * w, thick}, 0.85f});
        }
        AddAlongSpine(kit::Loft(sections, N(8, 4)), o_.accent);
    }

    void Hood() {
        MeshData hood = kit::Ellipsoid(Vec3(p_.chestHalf.x * 0.8f, 0.06f * unit_, 0.07f * unit_), N(14, 8), N(7, 4));
        MeshData placed;
        placed.Append(hood, At({0, p_.shoulderLine + 0.01f * unit_, -p_.chestHalf.y * 0.95f}, FromEuler({20, 0, 0})));
        AddAlongSpine(std::move(placed), o_.shirt.Scaled(0.92f));
    }

    void Neck() {
        MeshData neck = kit::Cylinder(p_.neckRadius, p_.neckTop - p_.neckBottom + 0.06f * unit_, 0.0f, N(10, 6));
        MeshData placed;
        placed.Append(neck, At({0, p_.neckBottom - 0.01f * unit_, 0}));
        AddAlongSpine(std::move(placed), f_.skin);
    }

    static Vec3 Side(Vec3 leftPoint, float side) { return side < 0 ? leftPoint : Mirror(leftPoint); }

    // A limb of round sections at fractions along a two-bone chain, each with a radius.
    struct LimbStation {
        float along; // 0 at the first joint, 1 at the middle, 2 at the end; outside that, beyond
        float radius;
    };
    static Vec3 AlongLimb(Vec3 a, Vec3 b, Vec3 c, float t) {
        if (t <= 1) return a + (b - a) * t;
        return b + (c - b) * (t - 1);
    }
    // Shells over a limb (sleeves, shorts, socks) are left open: the limb inside fills the opening.
    MeshData Limb(Vec3 a, Vec3 b, Vec3 c, std::span<const LimbStation> stations, bool caps = true) const {
        std::vector<LoftSection> sections;
        for (const LimbStation& s : stations) sections.push_back({AlongLimb(a, b, c, s.along), Vec2(s.radius), 0});
        return kit::Loft(sections, N(8, 5), Axis::Forward, caps);
    }

    void AddLimb(MeshData part, Color color, std::span<const kit::ChainJoint> chain) {
        kit::Paint(part, color);
        AddPaintedLimb(std::move(part), chain);
    }

    void AddPaintedLimb(MeshData part, std::span<const kit::ChainJoint> chain) {
        kit::SkinAlongChain(part, chain, 0.04f * unit_);
        mesh_.Append(part);
    }

    void Arm(float side) {
        Vec3 s = Side(p_.shoulder, side), e = Side(p_.elbow, side), w = Side(p_.wrist, side);
        float ru = p_.upperArmRadius, rl = p_.lowerArmRadius;
        int upper = side < 0 ? UpperArmLIndex : UpperArmRIndex;
        // The cap of the shoulder stays with the chest, so a raised arm stretches out of the shirt
        // instead of leaving a gap.
        const kit::ChainJoint chain[] = {{ChestIndex, s + (s - e) * 0.35f}, {upper, s}, {upper + 1, e}, {upper + 2, w}};
        // The arm runs from a rounded shoulder inside the torso down to the wrist.
        const LimbStation full[] = {{-0.28f, ru * 0.55f}, {-0.12f, ru * 0.95f}, {0, ru * 1.05f},
                                    {0.5f, ru},           {1, rl * 1.02f},      {1.5f, rl},
                                    {1.95f, rl * 0.82f},  {2.06f, rl * 0.7f}};
        MeshData limb = Limb(s, e, w, full);
        if (o_.longSleeves) {
            AddLimb(std::move(limb), o_.shirt, chain);
            const LimbStation cuff[] = {
                {1.78f, rl * 1.02f}, {1.8f, rl * 1.1f}, {1.95f, rl * 1.08f}, {1.97f, rl * 0.9f}};
            AddLimb(Limb(s, e, w, cuff, false), o_.shirt.Scaled(0.9f), chain);
        } else {
            AddLimb(std::move(limb), f_.skin, chain);
            const LimbStation sleeve[] = {
                {-0.3f, ru * 0.6f}, {-0.12f, ru * 1.15f}, {0.1f, ru * 1.28f}, {0.5f, ru * 1.3f}};
            AddLimb(Limb(s, e, w, sleeve, false), o_.shirt, chain);
        }
    }

    void Hand(float side) {
        Vec3 e = Side(p_.elbow, side), w = Side(p_.wrist, side);
        Vec3 down = glm::normalize(w - e);
        int bone = side < 0 ? HandLIndex : HandRIndex;
        float h = p_.handSize * (o_.gloves ? 1.45f : 1.0f);
        Color color = o_.gloves ? o_.accent : f_.skin;
        Quat along = kit::FromTo(-Axis::Up, down);
        // A mitten: a flat palm with the fingers as one, and a thumb forward.
        Vec3 palmAt = w + HandGrip(p_, side) * (h / p_.handSize);
        AddRigid(kit::Ellipsoid(Vec3(0.42f, 0.85f, 0.62f) * h, N(8, 5), N(4)), color, bone, At(palmAt, along));
        Vec3 thumbAt = w + down * (0.55f * h) + Vec3(side * -0.08f * h, 0, 0.5f * h);
        AddRigid(kit::Ellipsoid(Vec3(0.24f, 0.44f, 0.24f) * h, N(6, 4), 3), color, bone,
                 At(thumbAt, along * FromEuler({-30, 0, side * 10})));
        if (o_.gloves) {
            MeshData cuff = kit::Cylinder(h * 0.55f, h * 0.5f, 0, N(10, 6));
            AddRigid(std::move(cuff), Palette::White, bone, At(w + down * (0.05f * h), along * FromEuler({180, 0, 0})));
        }
    }

    void Leg(float side) {
        Vec3 hip = Side(p_.hip, side), knee = Side(p_.knee, side), ankle = Side(p_.ankle, side);
        int upper = side < 0 ? UpperLegLIndex : UpperLegRIndex;
        // The top of the thigh stays with the hips, as a shoulder's cap stays with the chest, so a
        // raised thigh bends out of the hips instead of its top swinging out through the seat.
        const kit::ChainJoint chain[] = {
            {HipsIndex, hip + (hip - knee) * 0.35f}, {upper, hip}, {upper + 1, knee}, {upper + 2, ankle}};
        float rt = p_.thighRadius, rc = p_.calfRadius;
        const LimbStation leg[] = {
            {-0.3f, rt * 0.7f}, {0, rt},           {0.5f, rt * 0.94f}, {1, rc * 1.04f}, {1.4f, rc * 1.02f},
            {1.85f, rc * 0.8f}, {2.0f, rc * 0.75f}};
        bool bareLegs = o_.legWear != LegWear::Trousers;
        MeshData limb = Limb(hip, knee, ankle, leg);
        kit::Paint(limb, bareLegs ? f_.skin : o_.legs);
        if (o_.legWear == LegWear::Skirt) {
            // Under the skirt the thigh wears its shadowed cloth, so a thigh that presses out through
            // the side in a bent pose reads as a fold and not as a notch of skin.
            const float covered = SkirtHemY() + 0.04f * unit_;
            kit::PaintWhere(limb, o_.legs.Scaled(0.88f), [covered](Vec3 q) { return q.y > covered; });
        }
        AddPaintedLimb(std::move(limb), chain);
        if (o_.legWear == LegWear::Shorts) {
            const LimbStation shorts[] = {
                {-0.45f, rt * 1.15f}, {0, rt * 1.22f}, {0.5f, rt * 1.2f}, {0.56f, rt * 1.14f}};
            AddLimb(Limb(hip, knee, ankle, shorts, false), o_.legs, chain);
        }
        if (bareLegs) {
            const LimbStation sock[] = {{1.72f, rc * 0.86f}, {1.74f, rc * 0.92f}, {2.0f, rc * 0.84f}};
            AddLimb(Limb(hip, knee, ankle, sock, false), o_.socks, chain);
        } else {
            const LimbStation cuff[] = {{1.8f, rc * 0.95f}, {1.82f, rc * 1.06f}, {2.0f, rc * 1.02f}};
            AddLimb(Limb(hip, knee, ankle, cuff, false), o_.legs.Scaled(0.88f), chain);
        }
    }

    void Shoe(float side) {
        Vec3 ankle = Side(p_.ankle, side);
        Vec3 s = p_.shoeSize;
        float heel = -0.3f * s.z, x = ankle.x;
        // Along the foot, heel to toe: a chunky, rounded toy shoe.
        const LoftSection shoe[] = {
            {{x, 0.45f * s.y, heel - 0.02f * s.z}, Vec2(0.3f * s.x, 0.3f * s.y), 0.5f},
            {{x, 0.5f * s.y, heel + 0.04f * s.z}, Vec2(0.48f * s.x, 0.52f * s.y), 0.5f},
            {{x, 0.52f * s.y, heel + 0.3f * s.z}, Vec2(0.5f * s.x, 0.55f * s.y), 0.5f},
            {{x, 0.45f * s.y, heel + 0.62f * s.z}, Vec2(0.52f * s.x, 0.48f * s.y), 0.5f},
            {{x, 0.4f * s.y, heel + 0.88f * s.z}, Vec2(0.45f * s.x, 0.42f * s.y), 0.4f},
            {{x, 0.36f * s.y, heel + 0.98f * s.z}, Vec2(0.25f * s.x, 0.28f * s.y), 0.3f},
            {{x, 0.34f * s.y, heel + 1.0f * s.z}, Vec2(0.04f * s.x, 0.05f * s.y), 0.3f},
        };
        MeshData part = kit::Loft(shoe, N(8, 5), Axis::Up);
        // A flat sole in a lighter colour.
        for (Vertex& v : part.vertices) v.position.y = std::max(v.position.y, 0.0f);
        kit::RecomputeNormals(part);
        kit::Paint(part, o_.shoes);
        kit::PaintWhere(part, Lerp(o_.shoes, Palette::White, 0.75f), [&](Vec3 q) { return q.y < 0.12f * s.y; });
        kit::BindRigid(part, side < 0 ? FootLIndex : FootRIndex);
        mesh_.Append(part);
    }

    void Head() {
        Vec3 c = p_.headCenter, r = p_.headRadii;
        AddRigid(kit::Ellipsoid(r, N(18, 12), N(10, 7)), f_.skin, HeadIndex, At(c));
        Color warm = Lerp(f_.skin, Palette::Blush, 0.18f);
        // Ears, unless the hair falls over them.
        bool earsCovered = f_.hair == HairStyle::Bob || f_.hair == HairStyle::Long;
        for (float side : {-1.0f, 1.0f})
            if (!earsCovered)
                AddRigid(kit::Ellipsoid(Vec3(0.12f, 0.22f, 0.16f) * r.x, N(6, 4), N(4)), warm, HeadIndex,
                         At(c + Vec3(side * r.x * 0.97f, p_.eyeHeight - 0.01f * unit_, -0.02f * unit_),
                            FromEuler({0, side * 15, 0})));
        float noseY = p_.noseHeight;
        float noseZ = r.z * std::sqrt(std::max(0.0f, 1 - noseY * noseY / (r.y * r.y)));
        AddRigid(kit::Ellipsoid(Vec3(0.13f, 0.1f, 0.1f) * r.x, N(8, 5), N(5)), warm, HeadIndex,
                 At(c + Vec3(0, noseY, noseZ - 0.004f * unit_)));
        if (f_.moustache) Moustache();
    }

    // A bushy walrus moustache: one tube that swells either side of the nose and tapers at the tips.
    void Moustache() {
        Vec3 c = p_.headCenter, r = p_.headRadii;
        float y = Lerp(p_.noseHeight, p_.mouthHeight, 0.55f), k = r.x / 0.19f;
        auto onFace = [&](float x, float dy) {
            float yy = y + dy;
            float z = r.z * std::sqrt(std::max(0.0f, 1 - x * x / (r.x * r.x) - yy * yy / (r.y * r.y)));
            return c + Vec3(x, yy, z + 0.006f * k);
        };
        const Vec3 line[] = {onFace(-0.072f * k, -0.02f * k), onFace(-0.04f * k, 0.002f * k), onFace(0, 0.004f * k),
                             onFace(0.04f * k, 0.002f * k), onFace(0.072f * k, -0.02f * k)};
        const float thickness[] = {0.006f * k, 0.019f * k, 0.014f * k, 0.019f * k, 0.006f * k};
        AddRigid(kit::Tube(line, thickness, N(8, 5), 3), f_.hairColor.Scaled(0.92f), HeadIndex);
    }

    void Glasses() {
        Vec3 c = p_.headCenter, r = p_.headRadii;
        for (float side : {-1.0f, 1.0f}) {
            Vec2 at(side * p_.eyeSpacing, p_.eyeHeight);
            float z = r.z * std::sqrt(std::max(0.0f, 1 - at.x * at.x / (r.x * r.x) - at.y * at.y / (r.y * r.y)));
            MeshData frame = kit::Torus(p_.eyeRadii.y * 1.12f, 0.0045f * unit_, N(14, 8), 3);
            AddRigid(std::move(frame), Palette::Ink, HeadIndex,
                     At(c + Vec3(at, z + 0.012f * unit_), FromEuler({90, side * 12, 0}), Vec3(1.1f, 1, 0.95f)));
        }
        MeshData bridge = kit::Cylinder(0.004f * unit_, 2 * p_.eyeSpacing - 2.2f * p_.eyeRadii.y, 0, N(6, 4));
        float bz = r.z * std::sqrt(std::max(0.0f, 1 - p_.eyeHeight * p_.eyeHeight / (r.y * r.y)));
        AddRigid(
            std::move(bridge), Palette::Ink, HeadIndex,
            At(c + Vec3(-(p_.eyeSpacing - 1.1f * p_.eyeRadii.y), p_.eyeHeight + 0.01f * unit_, bz + 0.014f * unit_),
               FromEuler({0, 0, -90})));
    }
};

CharacterModel MakeFigure(const Figure& figure) {
    CharacterModel model;
    model.name = figure.name;
    model.plan = PlanBody(figure);
    model.skeleton = BuildSkeleton(model.plan);
    // Shared by every copy of the look, and sent to the drawing context the first time one of them is
    // drawn (or seen from afar): caches of the run, like the children's models. Once there, the shapes
    // are let go of: the builder makes the same one again should it be wanted.
    auto made = [&](float detail) {
        auto mesh = Mesh::Make(BodyBuilder(model.plan, figure, detail).Build());
        mesh->KeepOnGpuOnly([plan = model.plan, figure, detail] { return BodyBuilder(plan, figure, detail).Build(); });
        RunCaches::NoteMesh(mesh);
        return mesh;
    };
    model.fullMesh = made(1);
    model.distantMesh = made(DistantDetail);
    return model;
}

} // namespace

std::string LookKey(const Figure& f) {
    std::string key = f.name;
    auto add = [&key](const auto& value) { key.append(reinterpret_cast<const char*>(&value), sizeof(value)); };
    auto addColor = [&add](Color c) {
        add(c.r);
        add(c.g);
        add(c.b);
        add(c.a);
    };
    add(f.age);
    add(f.build);
    add(f.height);
    addColor(f.skin);
    add(f.hair);
    addColor(f.hairColor);
    addColor(f.eyeColor);
    for (bool b : {f.moustache, f.glasses, f.freckles}) add(b);
    const Outfit& o = f.outfit;
    for (Color c : {o.shirt, o.collar, o.legs, o.socks, o.shoes, o.accent}) addColor(c);
    add(o.legWear);
    for (bool b : {o.longSleeves, o.tie, o.stripe, o.gloves, o.hood}) add(b);
    return key;
}

const CharacterModel& SharedFigure(const Figure& figure) {
    // The cast is small and each member is asked for again and again (every costume of every child,
    // at every desk and in every portrait), while a build takes milliseconds: each look is built once.
    static std::mutex guard;
    static std::map<std::string, std::unique_ptr<const CharacterModel>, std::less<>> built;
    std::string key = LookKey(figure);
    {
        std::lock_guard lock(guard);
        if (auto it = built.find(key); it != built.end()) return *it->second;
    }
    auto model = std::make_unique<const CharacterModel>(MakeFigure(figure));
    std::lock_guard lock(guard);
    // Built on two threads at once, the first one kept.
    return *built.emplace(std::move(key), std::move(model)).first->second;
}

CharacterModel BuildFigure(const Figure& figure) {
    CharacterModel model = SharedFigure(figure);
    model.mesh = model.fullMesh->Data();
    return model;
}

} // namespace hr
