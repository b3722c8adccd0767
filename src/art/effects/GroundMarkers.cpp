#include "art/effects/GroundMarkers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <tuple>
#include <vector>

#include "art/Palette.h"
#include "art/effects/EffectPictures.h"
#include "art/kit/Paint.h"
#include "art/kit/Shapes.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RunCaches.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/WorldText.h"

namespace hr::effects {

namespace {

// Marker measurements, in metres. A ring this size at a door stays a clear ellipse from the follow
// camera, and the badge sits above a child's head so nobody hides it.
constexpr float RingRadius = 0.8f;
constexpr float RingTube = 0.08f;
constexpr float GlowSize = 2.5f;
constexpr float ArrowHeight = 1.0f;
// Clear of the arrow's top at the height of its bob.
constexpr float BadgeHeight = 2.3f;
constexpr float BadgeSize = 0.95f;
constexpr float ArrowScale = 1.3f;
// Off the floor, so nothing flickers into it; the dwell ring's fill sits above its track.
constexpr float FloorLift = 0.02f;
constexpr float LayerLift = 0.006f;
// The pale band shows this far beyond the groove on either side.
constexpr float BandMargin = 0.06f;

// A square lying on the floor, facing up, with its picture's top towards +z.
MeshData FloorCard(float size, Color color) {
    MeshData card;
    card.name = "FloorCard";
    float h = size * 0.5f;
    const std::array<Vec3, 4> corners{Vec3{-h, 0, h}, Vec3{h, 0, h}, Vec3{h, 0, -h}, Vec3{-h, 0, -h}};
    const std::array<Vec2, 4> uvs{Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}};
    for (int i = 0; i < 4; ++i) {
        Vertex v;
        v.position = corners[i];
        v.normal = Axis::Up;
        v.color = color;
        v.uv = uvs[i];
        card.vertices.push_back(v);
    }
    card.indices = {0, 1, 2, 0, 2, 3};
    return card;
}

// A chunky arrow pointing down at the floor: a rounded shaft over a cone.
MeshData DownArrow(Color color) {
    const std::array<Vec2, 7> profile{Vec2{0, 0},         Vec2{0.26f, 0.3f}, Vec2{0.11f, 0.3f}, Vec2{0.11f, 0.44f},
                                      Vec2{0.09f, 0.49f}, Vec2{0.04f, 0.5f}, Vec2{0, 0.5f}};
    MeshData arrow = kit::Lathe(profile, 24);
    kit::PaintGradient(arrow, color.Scaled(0.85f), Lerp(color, Palette::White, 0.35f));
    return arrow;
}

std::shared_ptr<Material> FloorMaterial(std::shared_ptr<const Picture> picture, Color color, int queueOffset) {
    auto material = Material::Unlit(color);
    material->texture = std::move(picture);
    material->blend = BlendMode::Alpha;
    material->renderQueue = RenderQueue::Transparent + queueOffset;
    material->doubleSided = true;
    return material;
}

} // namespace

MeshData GroundRing(float innerRadius, float outerRadius, float fraction, Color color, int segments) {
    MeshData ring;
    ring.name = "GroundRing";
    fraction = std::isnan(fraction) ? 0.0f : Clamp01(fraction);
    int steps = static_cast<int>(std::ceil(segments * fraction));
    if (steps == 0) return ring;
    for (int i = 0; i <= steps; ++i) {
        float a = 2 * Pi * fraction * static_cast<float>(i) / static_cast<float>(steps);
        Vec3 along{std::sin(a), 0, std::cos(a)};
        for (float r : {innerRadius, outerRadius}) {
            Vertex v;
            v.position = along * r;
            v.normal = Axis::Up;
            v.color = color;
            v.uv = {static_cast<float>(i) / static_cast<float>(steps), r == innerRadius ? 0.0f : 1.0f};
            ring.vertices.push_back(v);
        }
    }
    for (int i = 0; i < steps; ++i) {
        auto b = static_cast<std::uint32_t>(i * 2);
        // Clockwise seen from above.
        for (std::uint32_t k : {b, b + 1, b + 3, b, b + 3, b + 2}) ring.indices.push_back(k);
    }
    return ring;
}

std::shared_ptr<const Picture> IconBadge(const Picture& icon, Color rim) {
    constexpr int Size = 192;
    constexpr int Samples = 3;
    auto badge = std::make_shared<Picture>(Size, Size, Color{1, 1, 1, 0});
    badge->name = "IconBadge";
    auto shade = [&](Vec2 p) {
        float r = glm::length(p);
        if (r > 0.96f) return Color{1, 1, 1, 0};
        if (r > 0.88f) return Palette::Ink;
        if (r > 0.76f) return rim;
        Color paper = Palette::Paper;
        // The icon fills the middle of the paper.
        Vec2 iconUv = (p / 0.56f) * 0.5f + Vec2(0.5f);
        if (!icon.Empty() && iconUv.x >= 0 && iconUv.x < 1 && iconUv.y >= 0 && iconUv.y < 1) {
            Color c = icon.At(static_cast<int>(iconUv.x * icon.width), static_cast<int>((1 - iconUv.y) * icon.height));
            paper = Lerp(paper, c.WithAlpha(1), c.a);
        }
        return paper;
    };
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x) {
            Vec4 sum{0};
            for (int sy = 0; sy < Samples; ++sy)
                for (int sx = 0; sx < Samples; ++sx) {
                    Vec2 p{(x + (sx + 0.5f) / Samples) / Size * 2 - 1, 1 - (y + (sy + 0.5f) / Samples) / Size * 2};
                    Color c = shade(p);
                    sum += Vec4(c.r * c.a, c.g * c.a, c.b * c.a, c.a);
                }
            sum /= static_cast<float>(Samples * Samples);
            badge->Set(x, y, sum.w > 0 ? Color{sum.x / sum.w, sum.y / sum.w, sum.z / sum.w, sum.w} : Color{1, 1, 1, 0});
        }
    return badge;
}

void EntranceMarker::OnEnabled() {
    age_ = 0;
    madeWay_ = occupied_ ? 1.0f : 0.0f;
    Pose();
}

void EntranceMarker::OnFrame() {
    const float dt = world().Time().deltaTime;
    age_ += dt;
    const float step = dt / std::max(makeWaySeconds, 0.01f);
    madeWay_ = Clamp01(madeWay_ + (occupied_ ? step : -step));
    Pose();
}

void EntranceMarker::Pose() {
    float breath = 0.5f - 0.5f * std::cos(2 * Pi * age_ / std::max(pulseSeconds, 0.1f));
    if (ring) ring->localScale = Vec3(1 + pulseScale * breath, 1, 1 + pulseScale * breath);
    if (glow) glow->localScale = Vec3(1 + pulseScale * 1.5f * breath, 1, 1 + pulseScale * 1.5f * breath);
    if (glowMaterial) glowMaterial->color = color.WithAlpha(Lerp(0.55f, 0.95f, breath));
    const float away = madeWay_ * madeWay_ * (3 - 2 * madeWay_);
    if (arrow) {
        arrow->localPosition = {0, arrowHeight + bobMetres * breath, 0};
        arrow->SetLocalEulerAngles({0, age_ * 60, 0});
        // Never quite nothing, so its matrix stays invertible.
        arrow->localScale = Vec3(arrowScale * std::max(1 - away, 0.001f));
    }
    if (badge) {
        // It shrinks towards its top, away from the head below it.
        badge->localPosition = badgeAt + Vec3(0, BadgeSize * badgeScale * 0.5f * away, 0);
        badge->localScale = Vec3(badgeScale * std::max(1 - away, 0.001f));
    }
}

namespace {

MeshData MarkerRing(Color color) {
    MeshData torus = kit::Torus(RingRadius, RingTube, 64, 10);
    kit::Paint(torus, color);
    // A pale inner lip, as if the ring were a moulded toy hoop.
    kit::PaintWhere(torus, Lerp(color, Palette::White, 0.45f),
                    [](Vec3 p) { return p.y > RingTube * 0.35f && glm::length(Vec2(p.x, p.z)) < RingRadius; });
    return torus;
}

// A marker's ring or arrow in one colour, shared by every marker of that colour while any shows it,
// and made again from `build` should the GPU's copy, the only one kept, be wanted once more.
std::shared_ptr<Mesh> SharedMarkerMesh(MeshData (*build)(Color), Color color) {
    struct Made {
        MeshData (*build)(Color);
        Color color;
        std::weak_ptr<Mesh> mesh;
    };
    static std::mutex guard;
    static std::vector<Made> made;
    std::lock_guard lock(guard);
    std::erase_if(made, [](const Made& m) { return m.mesh.expired(); });
    for (const Made& m : made)
        if (m.build == build && m.color == color)
            if (auto mesh = m.mesh.lock()) return mesh;
    auto mesh = Mesh::Make(build(color));
    mesh->KeepOnGpuOnly([build, color] { return build(color); });
    made.push_back({build, color, mesh});
    return mesh;
}

// One badge for each icon and rim colour, shared by every marker that shows it (the hiding places'
// markers, the corridor scenes') while any does.
std::shared_ptr<const Picture> SharedBadge(const std::shared_ptr<const Picture>& icon, Color rim) {
    struct Made {
        std::weak_ptr<const Picture> icon, badge;
        Color rim;
    };
    static std::mutex guard;
    static std::vector<Made> made;
    std::lock_guard lock(guard);
    std::erase_if(made, [](const Made& m) { return m.icon.expired() || m.badge.expired(); });
    for (const Made& m : made)
        if (m.rim == rim && m.icon.lock() == icon)
            if (auto badge = m.badge.lock()) return badge;
    auto badge = IconBadge(*icon, rim);
    made.push_back({icon, badge, rim});
    return badge;
}

} // namespace

EntranceMarker& AddEntranceMarker(Object& parent, Vec3 at, std::shared_ptr<const Picture> icon, Color color) {
    Object& root = parent.AddChild("EntranceMarker");
    root.transform().localPosition = at;

    Object& glow = root.AddChild("Glow");
    glow.transform().localPosition = {0, FloorLift, 0};
    auto glowMaterial = FloorMaterial(GroundGlowPicture(), color, 0);
    glow.Add<MeshRenderer>(Mesh::Make(FloorCard(GlowSize, Palette::White)), glowMaterial);

    Object& ring = root.AddChild("Ring");
    ring.transform().localPosition = {0, RingTube * 0.5f, 0};
    ring.transform().localScale = {1, 0.6f, 1};
    ring.Add<MeshRenderer>(SharedMarkerMesh(MarkerRing, color), Material::Lit());

    Object& arrow = root.AddChild("Arrow");
    arrow.transform().localPosition = {0, ArrowHeight, 0};
    arrow.transform().localScale = Vec3(ArrowScale);
    arrow.Add<MeshRenderer>(SharedMarkerMesh(DownArrow, color), Material::Lit());

    Object* badge = nullptr;
    if (icon) {
        badge = &root.AddChild("Badge");
        badge->transform().localPosition = {0, BadgeHeight, 0};
        auto& sprite = badge->Add<SpriteRenderer>(SharedBadge(icon, color), BadgeSize);
        sprite.faceCamera = true;
    }

    auto& marker = root.Add<EntranceMarker>();
    marker.color = color;
    marker.arrowHeight = ArrowHeight;
    marker.arrowScale = ArrowScale;
    marker.badgeAt = {0, BadgeHeight, 0};
    if (badge) marker.badge = badge->transform();
    marker.ring = ring.transform();
    marker.arrow = arrow.transform();
    marker.glow = glow.transform();
    marker.glowMaterial = glowMaterial;
    return marker;
}

std::shared_ptr<const Picture> EmojiIcon(const std::string& emoji) {
    // Drawn at about the emoji font's own size, so the picture is crisp on the badge.
    constexpr float EmojiPixels = 110;
    constexpr int IconPixels = 150;
    // A class puts the same few icons over every head at its start: each is painted once a run.
    static std::mutex guard;
    static std::map<std::string, std::shared_ptr<const Picture>, std::less<>> painted;
    std::lock_guard lock(guard);
    auto& icon = painted[emoji];
    if (!icon) icon = PaintText(emoji, {.fontSize = EmojiPixels, .wrap = false}, {}, IconPixels, IconPixels);
    return icon;
}

std::shared_ptr<const Picture> EmojiBadge(const std::string& emoji, Color rim) {
    static std::mutex guard;
    static std::map<std::tuple<std::string, long, long, long>, std::shared_ptr<const Picture>> painted;
    const auto icon = EmojiIcon(emoji);
    std::lock_guard lock(guard);
    auto& badge = painted[{emoji, std::lround(rim.r * 255), std::lround(rim.g * 255), std::lround(rim.b * 255)}];
    if (!badge) {
        badge = IconBadge(*icon, rim);
        RunCaches::NotePicture(badge);
    }
    return badge;
}

void DwellRing::OnCreated() {
    // Each layer draws after and a little above the one below, so they never fight.
    auto layer = [&](const char* name, int order) {
        Object& o = object().AddChild(name);
        o.transform().localPosition = {0, FloorLift + LayerLift * order, 0};
        auto mesh = Mesh::Make({});
        o.Add<MeshRenderer>(mesh, FloorMaterial(nullptr, Palette::White, order));
        return mesh;
    };
    band_ = layer("Band", 0);
    groove_ = layer("Groove", 1);
    fill_ = layer("Fill", 2);
    Build();
}

void DwellRing::SetProgress(float progress) {
    progress_ = std::isnan(progress) ? 0.0f : Clamp01(progress);
    Build();
}

void DwellRing::Build() {
    if (!band_ || !groove_ || !fill_) return;
    band_->SetData(GroundRing(innerRadius - BandMargin, outerRadius + BandMargin, 1, bandColor));
    groove_->SetData(GroundRing(innerRadius, outerRadius, 1, grooveColor));
    fill_->SetData(GroundRing(innerRadius, outerRadius, progress_, fillColor));
}

DwellRing& AddDwellRing(Object& parent, Vec3 at) {
    Object& o = parent.AddChild("DwellRing");
    o.transform().localPosition = at;
    return o.Add<DwellRing>();
}

} // namespace hr::effects
