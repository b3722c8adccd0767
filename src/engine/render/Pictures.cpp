/*
 * Computes small white pictures from formulas, with the shape held in the alpha. Each public
 * function hands Make a coverage formula on its first call and keeps the result in a static, so
 * later calls share one picture.
 */
#include "engine/render/Pictures.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace hr::Pictures {

namespace {

constexpr int Size = 64;

// A white picture whose alpha is coverage(x, y) with x and y in -1..1, supersampled for soft edges.
std::shared_ptr<const Picture> Make(const char* name, const std::function<float(float, float)>& coverage) {
    auto p = std::make_shared<Picture>(Size, Size, Color{1, 1, 1, 0});
    p->name = name;
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x) {
            float sum = 0;
            for (int sy = 0; sy < 3; ++sy)
                for (int sx = 0; sx < 3; ++sx) {
                    float u = ((x + (sx + 0.5f) / 3) / Size) * 2 - 1;
                    float v = ((y + (sy + 0.5f) / 3) / Size) * 2 - 1;
                    sum += std::clamp(coverage(u, v), 0.0f, 1.0f);
                }
            p->Set(x, y, {1, 1, 1, sum / 9});
        }
    return p;
}

float StarShape(float u, float v, int points, float inner) {
    float r = std::sqrt(u * u + v * v);
    float a = std::atan2(u, -v);
    float sector = 2 * Pi / points;
    // Folds the angle into one point's sector, measured from its tip. With five points the sector
    // is 72 degrees, and 80 degrees gives (80 + 360 + 36) mod 72 - 36 = 8. The added full turn
    // keeps fmod's input positive.
    float local = std::fmod(a + Pi * 2 + sector * 0.5f, sector) - sector * 0.5f;
    // Radius of the star's edge at this angle: from the tip (1 at local 0) to the notch (`inner`).
    float t = std::abs(local) / (sector * 0.5f);
    float edge = Lerp(0.95f, inner, std::pow(t, 0.8f));
    // Positive inside the edge. The factor sets the softness: coverage climbs from 0 to 1 over
    // 1/24 of the radius, about 1.3 pixels at this size.
    return (edge - r) * 24;
}

} // namespace

std::shared_ptr<const Picture> SoftDot() {
    static auto p = Make("SoftDot", [](float u, float v) {
        float r = std::sqrt(u * u + v * v);
        float t = Clamp01(1 - r);
        return t * t * (3 - 2 * t);
    });
    return p;
}

std::shared_ptr<const Picture> ShadowDisc() {
    static auto p = Make("ShadowDisc", [](float u, float v) {
        // Solid out to radius 0.5, then fading to nothing at 1; at 0.75, t is 0.5 and so is the
        // alpha.
        float t = Clamp01((1 - std::sqrt(u * u + v * v)) / 0.5f);
        return t * t * (3 - 2 * t);
    });
    return p;
}

std::shared_ptr<const Picture> Star() {
    static auto p = Make("Star", [](float u, float v) { return StarShape(u, v, 5, 0.45f); });
    return p;
}

std::shared_ptr<const Picture> Sparkle() {
    static auto p = Make("Sparkle", [](float u, float v) {
        float cross = StarShape(u, v, 4, 0.18f);
        // The glow ends at radius 0.625, so beyond it the thin arms stand alone.
        float glow = Clamp01(1 - std::sqrt(u * u + v * v) * 1.6f);
        return std::max(cross, glow * glow);
    });
    return p;
}

std::shared_ptr<const Picture> Square() {
    static auto p = Make("Square", [](float u, float v) { return (0.9f - std::max(std::abs(u), std::abs(v))) * 30; });
    return p;
}

std::shared_ptr<const Picture> Chevron() {
    static auto p = Make("Chevron", [](float u, float v) {
        // A thick ">" whose point is at u = 0.45.
        float d = std::abs(u - 0.45f + std::abs(v) * 0.8f);
        float arms = (0.28f - d) * 20;
        // Cuts the arms off at 0.7 above and below the middle.
        float inside = (0.7f - std::abs(v)) * 20;
        return std::min(arms, inside);
    });
    return p;
}

} // namespace hr::Pictures
