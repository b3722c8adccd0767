#include "art/effects/EffectPictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <span>

#include "art/Palette.h"

namespace hr::effects {

namespace {

// Samples per pixel along each axis: enough for clean edges on pictures drawn at a few dozen pixels.
constexpr int Supersample = 4;

// A picture whose pixels come from `shade(p)`, with p running -1..1 across the width and `aspect`
// times that up the height (y up). Samples are averaged with their alpha, so edges blend cleanly.
std::shared_ptr<const Picture> Draw(const char* name, int width, int height, const std::function<Color(Vec2)>& shade) {
    auto picture = std::make_shared<Picture>(width, height, Color{1, 1, 1, 0});
    picture->name = name;
    float aspect = static_cast<float>(height) / static_cast<float>(width);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            Vec4 sum{0};
            for (int sy = 0; sy < Supersample; ++sy)
                for (int sx = 0; sx < Supersample; ++sx) {
                    float u = (x + (sx + 0.5f) / Supersample) / width * 2 - 1;
                    float v = (1 - (y + (sy + 0.5f) / Supersample) / height * 2) * aspect;
                    Color c = shade({u, v});
                    sum += Vec4(c.r * c.a, c.g * c.a, c.b * c.a, c.a);
                }
            sum /= static_cast<float>(Supersample * Supersample);
            Color out = sum.w > 1e-4f ? Color{sum.x / sum.w, sum.y / sum.w, sum.z / sum.w, sum.w} : Color{1, 1, 1, 0};
            picture->Set(x, y, out);
        }
    return picture;
}

// `top` laid over `under`, straight alpha.
Color Over(Color under, Color top) {
    float a = top.a + under.a * (1 - top.a);
    if (a <= 1e-5f) return {1, 1, 1, 0};
    auto mix = [&](float t, float u) { return (t * top.a + u * under.a * (1 - top.a)) / a; };
    return {mix(top.r, under.r), mix(top.g, under.g), mix(top.b, under.b), a};
}

// Signed distances: negative inside.
float Circle(Vec2 p, Vec2 centre, float radius) {
    return glm::length(p - centre) - radius;
}

float RoundRect(Vec2 p, Vec2 half, float radius) {
    Vec2 q = glm::abs(p) - half + Vec2(radius);
    return glm::length(glm::max(q, Vec2(0))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

float Segment(Vec2 p, Vec2 a, Vec2 b, float radius) {
    Vec2 pa = p - a, ba = b - a;
    float h = Clamp01(glm::dot(pa, ba) / glm::dot(ba, ba));
    return glm::length(pa - ba * h) - radius;
}

float Polygon(Vec2 p, std::span<const Vec2> v) {
    float d = glm::dot(p - v[0], p - v[0]);
    float s = 1;
    for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
        Vec2 e = v[j] - v[i], w = p - v[i];
        Vec2 b = w - e * Clamp01(glm::dot(w, e) / glm::dot(e, e));
        d = std::min(d, glm::dot(b, b));
        bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    return s * std::sqrt(d);
}

// A five-pointed star, point up, with tips rounded by `round`.
float Star(Vec2 p, float outer, float inner, float round) {
    std::array<Vec2, 10> corners;
    for (int i = 0; i < 10; ++i) {
        float a = Pi / 2 + i * Pi / 5;
        float r = (i % 2 == 0 ? outer : inner) - round;
        corners[i] = {r * std::cos(a), r * std::sin(a)};
    }
    return Polygon(p, corners) - round;
}

// Full inside, none outside, with a soft edge `soft` wide.
float Fill(float distance, float soft = 0.0f) {
    if (soft <= 0) return distance < 0 ? 1.0f : 0.0f;
    return Clamp01(0.5f - distance / soft);
}

constexpr float OutlineWidth = 0.09f;

} // namespace

std::shared_ptr<const Picture> ConfettiPaperPicture() {
    static auto picture = Draw("ConfettiPaper", 32, 32, [](Vec2 p) {
        float d = RoundRect(p, {0.82f, 0.9f}, 0.18f);
        // One side of the paper catches less light, as if it were curled.
        float shade = Lerp(0.78f, 1.0f, Clamp01(0.5f + p.x * 0.7f));
        return Color{shade, shade, shade, Fill(d)};
    });
    return picture;
}

std::shared_ptr<const Picture> CartoonStarPicture() {
    static auto picture = Draw("CartoonStar", 128, 128, [](Vec2 p) {
        Vec2 q = p + Vec2(0, 0.06f);
        float body = Star(q, 0.98f, 0.5f, 0.1f);
        Color out = Palette::Ink.WithAlpha(Fill(body));
        if (body < -OutlineWidth) {
            Color top = Color::Hex(0xFFE680), bottom = Color::Hex(0xFFA928);
            out = Over(out, Lerp(bottom, top, Clamp01(0.5f + q.y * 0.6f)));
            // A bevel: the inner star is a touch lighter, as on a moulded toy.
            if (Star(q, 0.62f, 0.32f, 0.08f) < 0) out = Over(out, Color::Hex(0xFFF3B0, 0.45f));
            float shine = Circle(q * Vec2(1, 1.6f), {-0.2f, 0.55f}, 0.16f);
            out = Over(out, Palette::White.WithAlpha(0.9f * Fill(shine)));
        }
        return out;
    });
    return picture;
}

std::shared_ptr<const Picture> TwinklePicture() {
    static auto picture = Draw("Twinkle", 64, 64, [](Vec2 p) {
        Vec2 a = glm::abs(p);
        // Four concave points, like a glint on glass.
        float cross = std::sqrt(a.x) + std::sqrt(a.y);
        float glint = Clamp01((0.95f - cross) * 8);
        float glow = Clamp01(1 - glm::length(p) * 1.5f);
        float alpha = std::max(glint, glow * glow * 0.7f);
        return Color{1, 1, 1, alpha};
    });
    return picture;
}

std::shared_ptr<const Picture> DustPuffPicture() {
    static auto picture = Draw("DustPuff", 64, 64, [](Vec2 p) {
        // Three round lumps make a cartoon cloud.
        float d = std::min(
            {Circle(p, {-0.3f, -0.12f}, 0.52f), Circle(p, {0.32f, -0.16f}, 0.48f), Circle(p, {0.02f, 0.22f}, 0.58f)});
        float alpha = Fill(d, 0.07f);
        // Lit from above: the underside of the cloud is a warm shade darker, so no tint turns it grey.
        Color shade = Lerp(Color::Hex(0xF2DFC4), Palette::White, Clamp01(0.55f + p.y * 0.7f));
        return shade.WithAlpha(alpha);
    });
    return picture;
}

std::shared_ptr<const Picture> CartoonFistPicture() {
    static auto picture = Draw("CartoonFist", 96, 96, [](Vec2 p) {
        float fist = std::min({RoundRect(p - Vec2(0.05f, 0.12f), {0.52f, 0.42f}, 0.3f), Circle(p, {-0.5f, 0.0f}, 0.24f),
                               Circle(p, {-0.25f, 0.5f}, 0.2f), Circle(p, {0.08f, 0.55f}, 0.2f),
                               Circle(p, {0.4f, 0.5f}, 0.19f)});
        float cuff = RoundRect(p - Vec2(0.05f, -0.42f), {0.34f, 0.16f}, 0.08f);
        float body = std::min(fist, cuff);
        Color out = Palette::Ink.WithAlpha(Fill(body));
        if (fist < -OutlineWidth * 0.8f)
            out = Over(out, Lerp(Color::Hex(0xE9E4F2), Palette::White, Clamp01(0.5f + p.y)));
        if (cuff < -OutlineWidth * 0.8f && fist > 0) out = Over(out, Color::Hex(0xF2F0F7));
        // Creases between the fingers.
        for (float x : {-0.08f, 0.24f})
            if (Segment(p, {x, 0.62f}, {x, 0.38f}, 0.025f) < 0) out = Over(out, Palette::Ink);
        return out;
    });
    return picture;
}

std::shared_ptr<const Picture> CoinPicture() {
    static auto picture = Draw("Coin", 96, 96, [](Vec2 p) {
        float edge = Circle(p, {0, 0}, 0.95f);
        Color out = Palette::Ink.WithAlpha(Fill(edge));
        if (edge < -0.08f) out = Over(out, Color::Hex(0xE89A1C));
        float face = Circle(p, {0, 0}, 0.7f);
        if (face < 0) out = Over(out, Lerp(Color::Hex(0xFFB52E), Color::Hex(0xFFD95A), Clamp01(0.5f + p.y * 0.6f)));
        if (Star(p, 0.45f, 0.22f, 0.04f) < 0) out = Over(out, Color::Hex(0xE89A1C, 0.9f));
        // A curved glint across the upper left of the rim.
        float glint = std::abs(Circle(p, {0, 0}, 0.82f)) - 0.05f;
        if (glint < 0 && p.x < -0.1f && p.y > 0.1f) out = Over(out, Palette::White.WithAlpha(0.85f));
        return out;
    });
    return picture;
}

std::shared_ptr<const Picture> BanknotePicture() {
    static auto picture = Draw("Banknote", 128, 72, [](Vec2 p) {
        float body = RoundRect(p, {0.95f, 0.5f}, 0.1f);
        Color out = Palette::Ink.WithAlpha(Fill(body));
        if (body < -0.06f) out = Over(out, Lerp(Color::Hex(0x35A846), Palette::Go, Clamp01(0.5f + p.y)));
        float frame = std::abs(RoundRect(p, {0.78f, 0.34f}, 0.06f)) - 0.025f;
        if (frame < 0) out = Over(out, Color::Hex(0xB8F0B0, 0.8f));
        float seal = Circle(p, {0, 0}, 0.23f);
        if (seal < 0) out = Over(out, Color::Hex(0xD8F8CC));
        if (Circle(p, {0, 0}, 0.12f) < 0) out = Over(out, Color::Hex(0x35A846));
        for (float x : {-0.62f, 0.62f})
            if (Circle(p, {x, 0}, 0.09f) < 0) out = Over(out, Color::Hex(0xB8F0B0, 0.9f));
        return out;
    });
    return picture;
}

std::shared_ptr<const Picture> GuideChevronPicture() {
    static auto picture = Draw("GuideChevron", 128, 128, [](Vec2 p) {
        // The arrow head takes the middle of the tile; the rest is a gap, so the line reads as dashes.
        constexpr Vec2 tip{0.3f, 0}, upper{-0.3f, 0.52f}, lower{-0.3f, -0.52f};
        constexpr float thickness = 0.24f;
        float d = std::min(Segment(p, upper, tip, thickness), Segment(p, lower, tip, thickness));
        float alpha = Fill(d, 0.06f);
        // A soft rim a little darker than the face, so the arrow holds its shape on pale floors.
        float face = Lerp(0.82f, 1.0f, Clamp01(-d / 0.08f));
        Color arrow{face, face, face, alpha};
        // Under the arrows, a faint dark lane joins them into one path.
        float lane = 0.16f * Clamp01((0.78f - std::abs(p.y)) / 0.2f);
        return Over(Palette::Ink.WithAlpha(lane), arrow);
    });
    return picture;
}

std::shared_ptr<const Picture> GroundGlowPicture() {
    static auto picture = Draw("GroundGlow", 128, 128, [](Vec2 p) {
        float r = glm::length(p);
        float band = (r - 0.72f) / 0.16f;
        float ring = std::exp(-band * band);
        float inner = r < 0.72f ? 0.22f * (r / 0.72f) : 0.0f;
        return Color{1, 1, 1, Clamp01(std::max(ring, inner) * Clamp01((1 - r) * 12))};
    });
    return picture;
}

} // namespace hr::effects
