/*
 * Draws a UI draw list into a four-byte-per-pixel picture on the CPU. Batches run in list order
 * over one stencil buffer that starts at zero, so a batch that writes a mask must come before
 * those that test it. Each triangle is mapped to pixels, given a fixed winding and tested at pixel
 * centres, and the same edge weights then blend its colours and texture coordinates. The target is
 * not cleared, so the result lies over what it already held.
 */
#include "engine/ui/UiRaster.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace hr {

namespace {

// Bilinear lookup with texel centres at half steps: in a picture 4 wide, uv.x = 0.5 gives x = 1.5,
// an even mix of texels 1 and 2. Coordinates past the border repeat the edge texel, and a coverage
// picture reads as white with its byte as alpha.
Vec4 Sample(const Picture& p, Vec2 uv) {
    float x = uv.x * p.width - 0.5f, y = uv.y * p.height - 0.5f;
    int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    float fx = x - x0, fy = y - y0;
    auto texel = [&](int tx, int ty) {
        tx = std::clamp(tx, 0, p.width - 1);
        ty = std::clamp(ty, 0, p.height - 1);
        const std::size_t at = static_cast<std::size_t>(ty) * p.width + tx;
        if (p.format == PixelFormat::Coverage) return Vec4(1, 1, 1, p.pixels[at] / 255.0f);
        const std::uint8_t* d = &p.pixels[at * 4];
        return Vec4(d[0], d[1], d[2], d[3]) / 255.0f;
    };
    return glm::mix(glm::mix(texel(x0, y0), texel(x0 + 1, y0), fx),
                    glm::mix(texel(x0, y0 + 1), texel(x0 + 1, y0 + 1), fx), fy);
}

float Edge(Vec2 a, Vec2 b, Vec2 p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

// A pixel centre exactly on an edge belongs to one of the two triangles sharing it, so a quad's
// diagonal is not blended twice.
bool Covers(float weight, Vec2 from, Vec2 to) {
    // Two triangles with the same winding walk their shared edge in opposite directions, so
    // exactly one of them passes this test.
    if (weight != 0) return weight > 0;
    Vec2 d = to - from;
    return d.y > 0 || (d.y == 0 && d.x < 0);
}

} // namespace

void RasterizeDrawList(const UiDrawList& list, Picture& target, Vec2 origin, float scale) {
    if (target.Empty()) return;
    std::vector<std::uint8_t> stencil(static_cast<std::size_t>(target.width) * target.height, 0);
    // Flips y, since rows count downwards: with height 100, origin 0 and scale 1, y = 10 lands at
    // 90.
    auto toPixel = [&](Vec2 p) { return Vec2((p.x - origin.x) * scale, target.height - (p.y - origin.y) * scale); };

    for (const UiBatch& batch : list.batches) {
        if (batch.worldSpace) continue;
        for (std::uint32_t k = 0; k + 3 <= batch.indexCount; k += 3) {
            const UiVertex* v[3];
            for (int j = 0; j < 3; ++j) v[j] = &list.vertices[list.indices[batch.firstIndex + k + j]];
            Vec2 a = toPixel(v[0]->position), b = toPixel(v[1]->position), c = toPixel(v[2]->position);
            float area = Edge(a, b, c);
            // The weights are divided by the area, so slivers are dropped.
            if (std::abs(area) < 1e-6f) continue;
            if (area < 0) {
                // Corners and vertices swap together, so each weight still belongs to its own
                // vertex.
                std::swap(b, c);
                std::swap(v[1], v[2]);
                area = -area;
            }
            int x0 = std::max(0, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
            int x1 = std::min(target.width - 1, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))));
            int y0 = std::max(0, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
            int y1 = std::min(target.height - 1, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))));
            for (int y = y0; y <= y1; ++y) {
                for (int x = x0; x <= x1; ++x) {
                    Vec2 p{x + 0.5f, y + 0.5f};
                    float w0 = Edge(b, c, p) / area, w1 = Edge(c, a, p) / area, w2 = Edge(a, b, p) / area;
                    if (!Covers(w0, b, c) || !Covers(w1, c, a) || !Covers(w2, a, b)) continue;
                    std::size_t at = static_cast<std::size_t>(y) * target.width + x;
                    if (batch.stencilTest > 0) {
                        bool equal = stencil[at] == batch.stencilTest;
                        // Without invert, only pixels equal to the test value pass; with it, only
                        // those that differ.
                        if (equal == batch.stencilInvert) continue;
                    }
                    if (batch.stencilWrite > 0) {
                        Vec2 uv = v[0]->uv * w0 + v[1]->uv * w1 + v[2]->uv * w2;
                        float coverage = batch.picture ? Sample(*batch.picture, uv).a : 1.0f;
                        if (coverage > 0.5f) stencil[at] = static_cast<std::uint8_t>(batch.stencilWrite);
                        // A mask batch leaves no colour, only its stencil value where the
                        // picture's alpha exceeds one half.
                        continue;
                    }
                    Vec4 color = v[0]->color.ToVec4() * w0 + v[1]->color.ToVec4() * w1 + v[2]->color.ToVec4() * w2;
                    if (batch.picture) color *= Sample(*batch.picture, v[0]->uv * w0 + v[1]->uv * w1 + v[2]->uv * w2);
                    if (color.a <= 0) continue;
                    std::uint8_t* d = &target.pixels[at * 4];
                    Vec4 dst = Vec4(d[0], d[1], d[2], d[3]) / 255.0f;
                    float outA = color.a + dst.a * (1 - color.a);
                    // Colours are stored unmultiplied, hence the division: white at alpha 0.5 over
                    // black at 0.5 gives alpha 0.75 and grey 0.5 / 0.75, about 0.67.
                    Vec3 rgb = outA > 0 ? (Vec3(color) * color.a + Vec3(dst) * dst.a * (1 - color.a)) / outA : Vec3(0);
                    for (int j = 0; j < 3; ++j)
                        d[j] = static_cast<std::uint8_t>(std::lround(std::clamp(rgb[j], 0.0f, 1.0f) * 255));
                    d[3] = static_cast<std::uint8_t>(std::lround(std::clamp(outA, 0.0f, 1.0f) * 255));
                }
            }
        }
    }
    target.Touch();
}

} // namespace hr
