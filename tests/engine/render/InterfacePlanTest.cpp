#include "engine/render/InterfacePlan.h"

#include <cmath>

#include <gtest/gtest.h>

#include "engine/render/FrameDrawer.h"
#include "engine/render/GpuFixture.h"

namespace hr {
namespace {

constexpr int Size = 64;
constexpr float Middle = (Size - 1) * 0.5f;

// A round box picture: white, its rim fading out, its middle one texel all over.
std::shared_ptr<Picture> Disc() {
    auto p = std::make_shared<Picture>(Size, Size);
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x) {
            float d = std::hypot(static_cast<float>(x) - Middle, static_cast<float>(y) - Middle);
            p->Set(x, y, {1, 1, 1, std::clamp(Middle - d, 0.0f, 1.0f)});
        }
    return p;
}

// The same, darkening towards its middle, so no two neighbouring texels there are alike.
std::shared_ptr<Picture> Shade() {
    auto p = std::make_shared<Picture>(Size, Size);
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x) {
            float d = std::hypot(static_cast<float>(x) - Middle, static_cast<float>(y) - Middle);
            p->Set(x, y, {0.2f, 0.2f, 0.4f, std::clamp(0.6f - d * 0.018f + x * 0.003f, 0.0f, 1.0f)});
        }
    return p;
}

// A box sliced through the picture's middle as the interface's sliced images are: nine quads, the
// middle one showing the picture's centre texel over all of it. `radius` in screen pixels.
void Box(UiDrawList& list, std::shared_ptr<const Picture> picture, Vec2 min, Vec2 max, float radius, Color c,
         int stencilTest = 0) {
    if (list.batches.empty() || list.batches.back().picture != picture ||
        list.batches.back().stencilTest != stencilTest) {
        UiBatch batch;
        batch.picture = std::move(picture);
        batch.firstIndex = static_cast<std::uint32_t>(list.indices.size());
        batch.stencilTest = stencilTest;
        list.batches.push_back(batch);
    }
    const float xs[4] = {min.x, min.x + radius, max.x - radius, max.x};
    const float ys[4] = {min.y, min.y + radius, max.y - radius, max.y};
    const float us[4] = {0, 0.5f, 0.5f, 1};
    const float vs[4] = {1, 0.5f, 0.5f, 0};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
            auto base = static_cast<std::uint32_t>(list.vertices.size());
            list.vertices.push_back({{xs[i], ys[j]}, {us[i], vs[j]}, c});
            list.vertices.push_back({{xs[i], ys[j + 1]}, {us[i], vs[j + 1]}, c});
            list.vertices.push_back({{xs[i + 1], ys[j + 1]}, {us[i + 1], vs[j + 1]}, c});
            list.vertices.push_back({{xs[i + 1], ys[j]}, {us[i + 1], vs[j]}, c});
            for (std::uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u}) list.indices.push_back(base + k);
            list.batches.back().indexCount += 6;
        }
}

// Opens a batch that writes the stencil: the shapes drawn into it next become a mask.
void StartMask(UiDrawList& list, std::shared_ptr<const Picture> picture) {
    UiBatch mask;
    mask.picture = std::move(picture);
    mask.firstIndex = static_cast<std::uint32_t>(list.indices.size());
    mask.stencilWrite = 1;
    list.batches.push_back(mask);
}

// A raised panel as the kit builds one: a soft shadow, a rim, a lip and a face, each a sliced box.
UiDrawList Panel(const std::shared_ptr<const Picture>& disc, const std::shared_ptr<const Picture>& shade) {
    UiDrawList list;
    Box(list, shade, {80, 560}, {1000, 1280}, 160, {1, 1, 1, 1});
    Box(list, disc, {100, 600}, {980, 1240}, 120, Color::Hex(0x2B2D5C));
    Box(list, disc, {112, 612}, {968, 1228}, 108, Color::Hex(0x6C8CF5));
    Box(list, disc, {112, 640}, {968, 1228}, 108, Color::Hex(0xFFF8E7));
    // See-through and masked layers over it, and a plain strip of two colours without a picture.
    Box(list, disc, {200, 900}, {880, 1100}, 40, Color::Hex(0xFFC93C, 0.5f));
    StartMask(list, disc);
    Box(list, disc, {300, 700}, {700, 1000}, 60, {1, 1, 1, 1});
    Box(list, disc, {200, 650}, {900, 800}, 30, Color::Hex(0xF2545B), 1);
    UiBatch strip;
    strip.firstIndex = static_cast<std::uint32_t>(list.indices.size());
    strip.indexCount = 6;
    list.batches.push_back(strip);
    auto base = static_cast<std::uint32_t>(list.vertices.size());
    list.vertices.push_back({{0, 300}, {0, 1}, Color::Hex(0x4CC95B)});
    list.vertices.push_back({{0, 400}, {0, 0}, Color::Hex(0x3FA7F5)});
    list.vertices.push_back({{1080, 400}, {1, 0}, Color::Hex(0x3FA7F5)});
    list.vertices.push_back({{1080, 300}, {1, 1}, Color::Hex(0x4CC95B)});
    for (std::uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u}) list.indices.push_back(base + k);
    return list;
}

int PlainQuads(const InterfacePlan& plan) {
    int n = 0;
    for (const InterfaceRun& run : plan.Runs())
        if (run.plain) n += static_cast<int>(run.indexCount / 6);
    return n;
}

TEST(InterfacePlanTest, OnlyQuadsShowingOneTexelAllOverArePlain) {
    auto disc = Disc(), shade = Shade();
    struct Case {
        const char* what;
        std::shared_ptr<const Picture> picture;
        Vec2 uv;
        int stencilWrite;
        float alpha;
        bool plain, opaque;
    };
    const Case cases[] = {
        {"a box's middle", disc, {0.5f, 0.5f}, 0, 1, true, true},
        {"a see-through box's middle", disc, {0.5f, 0.5f}, 0, 0.5f, true, false},
        {"no picture", nullptr, {0.5f, 0.5f}, 0, 1, true, true},
        {"a middle whose texels differ", shade, {0.5f, 0.5f}, 0, 1, false, false},
        {"a point on the picture's edge", disc, {0.0f, 0.5f}, 0, 1, false, false},
        {"a mask's shape", disc, {0.5f, 0.5f}, 1, 1, false, false},
    };
    for (const Case& c : cases) {
        UiDrawList list;
        UiBatch batch;
        batch.picture = c.picture;
        batch.indexCount = 6;
        batch.stencilWrite = c.stencilWrite;
        list.batches.push_back(batch);
        for (Vec2 p : {Vec2(10, 10), Vec2(10, 90), Vec2(90, 90), Vec2(90, 10)})
            list.vertices.push_back({p, c.uv, {1, 1, 1, c.alpha}});
        list.indices = {0, 1, 2, 0, 2, 3};
        InterfacePlan plan;
        plan.Build(list);
        ASSERT_EQ(plan.Runs().size(), 1u) << c.what;
        EXPECT_EQ(plan.Runs()[0].plain, c.plain) << c.what;
        EXPECT_EQ(plan.Runs()[0].opaque, c.opaque) << c.what;
    }
    // Texture coordinates that change across the quad, over texels that differ, sample the picture.
    UiDrawList list;
    UiBatch batch;
    batch.picture = shade;
    batch.indexCount = 6;
    list.batches.push_back(batch);
    list.vertices = {{{10, 10}, {0.5f, 0.5f}, {1, 1, 1, 1}},
                     {{10, 90}, {0.5f, 0.5f}, {1, 1, 1, 1}},
                     {{90, 90}, {0.55f, 0.5f}, {1, 1, 1, 1}},
                     {{90, 10}, {0.55f, 0.5f}, {1, 1, 1, 1}}};
    list.indices = {0, 1, 2, 0, 2, 3};
    InterfacePlan plan;
    plan.Build(list);
    EXPECT_EQ(PlainQuads(plan), 0);
}

// A box's edge stretches one line of its picture: where that line is one colour the strip is cut into
// a plain band and sampled ends, which together cover just the strip.
TEST(InterfacePlanTest, AStripIsCutRoundTheStretchOfItsLineThatIsOneColour) {
    auto disc = Disc(), shade = Shade();
    struct Case {
        const char* what;
        std::shared_ptr<const Picture> picture;
        Vec2 uvLow, uvHigh; // at the strip's low and high y
        float pixelsPerUnit;
        bool cut;
        float rim; // the y where the strip meets the picture's rim
    };
    const Case cases[] = {
        {"a box's top edge", disc, {0.5f, 0.5f}, {0.5f, 0.0f}, 1, true, 300},
        {"the same on a small surface", disc, {0.5f, 0.5f}, {0.5f, 0.0f}, 0.25f, true, 300},
        {"a side edge, turned", disc, {0.0f, 0.5f}, {0.5f, 0.5f}, 1, true, 200},
        {"a line whose texels all differ", shade, {0.5f, 0.5f}, {0.5f, 0.0f}, 1, false, 0},
        {"a line along the picture's edge", disc, {0.0f, 0.5f}, {0.0f, 0.0f}, 1, false, 0},
        {"coordinates that change both ways", disc, {0.4f, 0.5f}, {0.5f, 0.0f}, 1, false, 0},
    };
    for (const Case& c : cases) {
        UiDrawList list;
        UiBatch batch;
        batch.picture = c.picture;
        batch.indexCount = 6;
        list.batches.push_back(batch);
        list.vertices = {{{100, 200}, c.uvLow, Color::Hex(0x2B2D5C)},
                         {{100, 300}, c.uvHigh, Color::Hex(0x2B2D5C)},
                         {{900, 300}, c.uvHigh, Color::Hex(0x2B2D5C)},
                         {{900, 200}, c.uvLow, Color::Hex(0x2B2D5C)}};
        list.indices = {0, 1, 2, 0, 2, 3};
        InterfacePlan plan;
        plan.Build(list, true, c.pixelsPerUnit);
        EXPECT_EQ(PlainQuads(plan), c.cut ? 1 : 0) << c.what;
        if (!c.cut) continue;
        // The band and the sampled end at the rim meet end to end across the strip; the band is opaque
        // and keeps a pixel clear of the rim's blend, and the end keeps the strip's mapping.
        std::vector<std::pair<float, float>> spans;
        for (const InterfaceRun& run : plan.Runs())
            for (std::uint32_t k = 0; k < run.indexCount; k += 6) {
                const std::uint32_t* quad = plan.Indices().data() + (run.firstIndex - list.indices.size()) + k;
                float low = INFINITY, high = -INFINITY;
                for (int i = 0; i < 6; ++i) {
                    const std::uint32_t at = quad[i] - static_cast<std::uint32_t>(list.vertices.size());
                    const UiVertex& v = plan.AddedVertices()[at];
                    low = std::min(low, v.position.y), high = std::max(high, v.position.y);
                    if (run.plain) continue;
                    const float t = (v.position.y - 200) / 100;
                    EXPECT_NEAR(v.uv.x, c.uvLow.x + (c.uvHigh.x - c.uvLow.x) * t, 1e-6f) << c.what;
                    EXPECT_NEAR(v.uv.y, c.uvLow.y + (c.uvHigh.y - c.uvLow.y) * t, 1e-6f) << c.what;
                }
                if (run.plain) {
                    EXPECT_TRUE(run.opaque) << c.what;
                    EXPECT_GE(std::min(std::abs(low - c.rim), std::abs(high - c.rim)), 1 / c.pixelsPerUnit) << c.what;
                }
                spans.emplace_back(low, high);
            }
        std::sort(spans.begin(), spans.end());
        ASSERT_EQ(spans.size(), 2u) << c.what;
        EXPECT_EQ(spans.front().first, 200) << c.what;
        EXPECT_EQ(spans[0].second, spans[1].first) << c.what;
        EXPECT_EQ(spans.back().second, 300) << c.what;
    }
}

int Quads(const InterfacePlan& plan) {
    int n = 0;
    for (const InterfaceRun& run : plan.Runs()) n += static_cast<int>(run.indexCount / 6);
    return n;
}

TEST(InterfacePlanTest, WhatALaterOpaquePlainQuadCoversIsNotDrawnButMasksAreKept) {
    auto disc = Disc(), shade = Shade();
    UiDrawList list;
    // A whole sliced box, a mask's shape and a point of a shaded picture, all under the last box.
    Box(list, shade, {10, 60}, {90, 110}, 20, {1, 1, 1, 1});
    StartMask(list, disc);
    Box(list, disc, {10, 60}, {90, 110}, 0, {1, 1, 1, 1});
    Box(list, shade, {0, 0}, {100, 100}, 0, {1, 1, 1, 1});
    Box(list, disc, {-10, 50}, {110, 120}, 0, {0, 0, 1, 1});
    InterfacePlan plan;
    plan.Build(list);
    EXPECT_EQ(Quads(plan), 3) << "the mask, what shows of the shaded point, the last box";
    ASSERT_EQ(plan.AddedVertices().size(), 4u);
    EXPECT_EQ(plan.AddedVertices()[2].position, Vec2(100, 50)) << "the shaded point's quad, trimmed";
    EXPECT_EQ(plan.AddedVertices()[2].uv, Vec2(0.5f, 0.5f));
}

TEST(InterfacePlanTest, APlainQuadLosesWhatALaterOpaqueOneCoversButNotWhatAMaskedOneDoes) {
    auto disc = Disc();
    UiDrawList list;
    Box(list, disc, {0, 0}, {100, 100}, 0, {1, 0, 0, 1});   // under the next one: dropped
    Box(list, disc, {0, 0}, {100, 100}, 0, {0, 1, 0, 1});   // its top half under the last: trimmed
    Box(list, disc, {0, 0}, {100, 40}, 0, {0, 0, 1, 1}, 1); // masked: may not cover its bottom
    Box(list, disc, {-10, 50}, {110, 120}, 0, {0, 0, 1, 1});
    InterfacePlan plan;
    plan.Build(list);
    EXPECT_EQ(PlainQuads(plan), 3);
    ASSERT_EQ(plan.AddedVertices().size(), 4u) << "one quad trimmed";
    EXPECT_EQ(plan.AddedVertices()[0].color.g, 1.0f);
    EXPECT_EQ(plan.AddedVertices()[0].position, Vec2(0, 0));
    EXPECT_EQ(plan.AddedVertices()[2].position, Vec2(100, 50));
}

class InterfacePlanDrawTest : public testing::GpuTest {};

TEST_F(InterfacePlanDrawTest, PlainQuadsDrawExactlyAsTheirSampledPicture) {
    auto disc = Disc(), shade = Shade();
    UiDrawList planned = Panel(disc, shade);
    InterfacePlan check;
    check.Build(planned);
    ASSERT_GE(PlainQuads(check), 5);

    FrameDrawer drawer;
    FrameSetup setup;
    setup.drawSky = false;
    setup.background = Color::Hex(0x87CEEB);
    // On small and large surfaces (the strips shrunk into different levels of their pictures), and with
    // multisampling, where a pixel on a piece's edge is shaded by both pieces.
    struct Surface {
        int width, height, samples;
    };
    for (Surface surface : {Surface{270, 480, 0}, Surface{540, 960, 0}, Surface{1080, 1920, 4}}) {
        auto draw = [&](const UiDrawList& ui) {
            OffscreenTarget target(surface.width, surface.height, surface.samples);
            EXPECT_TRUE(target.Ready());
            target.Bind();
            std::vector<DrawItem> none;
            drawer.Draw(setup, none, &ui, ScreenFit::For(surface.width, surface.height));
            return target.Read();
        };
        drawer.SetPlainInterface(true);
        Picture a = draw(planned);
        drawer.SetPlainInterface(false);
        Picture b = draw(planned);
        if (surface.width == 270) testing::Keep(a, "interface-plan");
        ASSERT_EQ(a.pixels.size(), b.pixels.size());
        int differing = 0;
        for (std::size_t i = 0; i < a.pixels.size(); ++i) differing += a.pixels[i] != b.pixels[i];
        EXPECT_EQ(differing, 0) << surface.width << "x" << surface.height;
        EXPECT_GT(drawer.Stats().drawCalls, 0);
    }
}

} // namespace
} // namespace hr
