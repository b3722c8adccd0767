/*
 * Draws small scenes and interface lists into offscreen targets and judges them by the pixels read
 * back. LookFrom sets the camera in the shared setup and must run before Draw, and before
 * WorldToScreen is used to find where a point landed. Draw makes a fresh target each time but
 * keeps the same drawer, so tests that draw twice also check what the drawer carries over between
 * frames. Interface tests fill a UiDrawList through AddRect, whose batches are drawn with masks,
 * pictures or a world placement.
 */
#include "engine/render/FrameDrawer.h"

#include <gtest/gtest.h>

#include "engine/render/GpuFixture.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Shapes.h"

namespace hr {
namespace {

using testing::Brightness;
using testing::MeanAround;

constexpr int Width = 270, Height = 480;

class FrameDrawerTest : public testing::GpuTest {
protected:
    FrameDrawer drawer;
    FrameSetup setup;

    // Replaces only the camera, so sky and lighting set earlier in a test stay as they are. The
    // position and target must differ, since their difference gives the viewing direction.
    void LookFrom(Vec3 position, Vec3 target, float fov = 50) {
        ViewPose pose;
        pose.position = position;
        pose.rotation = LookRotation(target - position);
        pose.fieldOfView = fov;
        setup.camera = CameraView::From(pose);
    }

    // Takes the items by value, so the list handed to the drawer belongs to this call and the
    // caller's order is untouched. The target must be bound before drawing and read before it goes
    // out of scope at the end.
    Picture Draw(std::vector<DrawItem> items, const UiDrawList* ui = nullptr, int w = Width, int h = Height) {
        OffscreenTarget target(w, h, 0);
        // EXPECT rather than ASSERT, because googletest's fatal assertions only work in functions
        // that return void.
        EXPECT_TRUE(target.Ready());
        target.Bind();
        drawer.Draw(setup, items, ui, ScreenFit::For(w, h));
        return target.Read();
    }
};

TEST_F(FrameDrawerTest, SkyRunsFromPaleHorizonToDeeperBlueOverhead) {
    setup.sky.cloudCover = 0;
    LookFrom({0, 1, 0}, {0, 1.5f, 10});
    Picture p = Draw({});
    // Rows count from the top. Five pixels from an edge leaves room for the 7 by 7 block that
    // MeanAround averages: rows 2 to 8 here, 472 to 478 below.
    Color top = MeanAround(p, Width / 2, 5);
    Color low = MeanAround(p, Width / 2, Height - 5);
    EXPECT_LT(top.r, low.r - 0.1f) << "the zenith should be deeper blue than the horizon";
    EXPECT_GT(top.b, 0.9f);
    EXPECT_GT(top.b, top.r);
    testing::Keep(p, "sky");
}

TEST_F(FrameDrawerTest, CloudsBreakUpTheSkyWhenCoverIsOn) {
    LookFrom({0, 1, 0}, {0, 6, 10});
    setup.sky.cloudCover = 0;
    Picture clear = Draw({});
    setup.sky.cloudCover = 0.8f;
    Picture cloudy = Draw({});
    int whiter = 0;
    // Every eighth pixel both ways gives 60 rows of 34 samples, 2040 in all, so 50 whiter ones are
    // about 2.5 percent of the picture. Red is compared because a blue sky has little of it and
    // white cloud has much.
    for (int y = 0; y < Height; y += 8)
        for (int x = 0; x < Width; x += 8)
            if (cloudy.At(x, y).r > clear.At(x, y).r + 0.1f) ++whiter;
    EXPECT_GT(whiter, 50) << "clouds should whiten part of the sky";
}

TEST_F(FrameDrawerTest, SunlitFacesAreBrighterThanShadedOnesAndNeitherIsBlack) {
    Mesh box(Shapes::Box({2, 2, 2}, Color::Hex(0xE2725B)));
    auto material = Material::Lit();
    // The sun comes from up, left and behind the camera, so the box's top and left are lit and its
    // right (+x) side is in shade.
    setup.lighting.towardsSun = glm::normalize(Vec3(-0.6f, 0.7f, -0.4f));
    LookFrom({2.2f, 3, -4}, {0, 0, 0});
    Picture p = Draw({{&box, material.get(), Mat4(1)}});
    testing::Keep(p, "box");
    // Find the box's faces by sampling the picture where they must be.
    Vec3 topFace = setup.camera.WorldToScreen({0, 1, 0});
    Vec3 rightFace = setup.camera.WorldToScreen({1, 0, 0});
    // WorldToScreen answers in 1080 by 1920 reference pixels with y upwards; dividing by the
    // reference and multiplying by the picture size gives pixels, and subtracting from Height
    // turns y downwards.
    Color top = MeanAround(p, int(topFace.x / 1080 * Width), int(Height - topFace.y / 1920 * Height));
    Color right = MeanAround(p, int(rightFace.x / 1080 * Width), int(Height - rightFace.y / 1920 * Height));
    EXPECT_GT(top.r, top.b + 0.2f) << "the box keeps its red";
    EXPECT_GT(Brightness(top), Brightness(right) + 0.05f);
    EXPECT_GT(right.r, 0.25f) << "shade is coloured, never black";
    EXPECT_GT(right.r, right.g) << "shade keeps the hue";
}

TEST_F(FrameDrawerTest, FlatFacesLitAtTheirCornersMatchFacesLitAtEveryPixel) {
    Mesh box(Shapes::Box({2, 2, 2}, Color::Hex(0xE2725B)));
    setup.lighting.towardsSun = glm::normalize(Vec3(-0.6f, 0.7f, -0.4f));
    LookFrom({2.2f, 3, -4}, {0, 0, 0});
    auto perPixel = Material::Lit();
    auto perCorner = Material::WithShader(Shaders::VertexLit);
    ASSERT_NE(perCorner, nullptr);
    // A highlight changes across a flat face, and blending it between corners would not match a
    // value worked out at each pixel. Without gloss the light on a flat face is even, so both ways
    // should agree.
    for (auto* material : {perPixel.get(), perCorner.get()}) material->SetFloat(MaterialProperty::Gloss, 0);
    Picture pixel = Draw({{&box, perPixel.get(), Mat4(1)}});
    Picture corner = Draw({{&box, perCorner.get(), Mat4(1)}});
    // An item small on the screen takes the corner-lit program for the kit's lit material.
    DrawItem small{&box, perPixel.get(), Mat4(1)};
    // The material is still the per-pixel one; this flag alone has to change the program, and the
    // result is held to the same tolerance as the explicit corner-lit material.
    small.litAtCorners = true;
    Picture switched = Draw({small});
    testing::Keep(corner, "box-lit-at-corners");
    // The three faces this camera sees, covering full sun, shade and slanting light: the direction
    // to the sun gives about 0.70, -0.60 and 0.40 against them.
    for (Vec3 face : {Vec3(0, 1, 0), Vec3(1, 0, 0), Vec3(0, 0, -1)}) {
        Vec3 at = setup.camera.WorldToScreen(face);
        int x = int(at.x / 1080 * Width), y = int(Height - at.y / 1920 * Height);
        Color a = MeanAround(pixel, x, y);
        for (const Picture* p : {&corner, &switched}) {
            Color b = MeanAround(*p, x, y);
            EXPECT_NEAR(a.r, b.r, 0.01f) << "face " << face.x << face.y << face.z;
            EXPECT_NEAR(a.g, b.g, 0.01f);
            EXPECT_NEAR(a.b, b.b, 0.01f);
        }
    }
}

TEST_F(FrameDrawerTest, NearerOpaqueItemsHideFartherOnesWhateverTheOrder) {
    Mesh near(Shapes::Box({1, 1, 1}, Color::Hex(0x4CC95B)));
    Mesh far(Shapes::Box({3, 3, 1}, Color::Hex(0xF2545B)));
    auto material = Material::Unlit();
    LookFrom({0, 0, -5}, {0, 0, 0});
    for (bool nearFirst : {true, false}) {
        // Both boxes lie on the line through the picture's centre: the green one's front is at z =
        // -0.5, the red one's at z = 2.5. The list starts with the far box and is swapped for the
        // other case.
        std::vector<DrawItem> items = {{&far, material.get(), Compose({0, 0, 3}, {1, 0, 0, 0}, Vec3(1))},
                                       {&near, material.get(), Mat4(1)}};
        if (nearFirst) std::swap(items[0], items[1]);
        Picture p = Draw(items);
        Color centre = MeanAround(p, Width / 2, Height / 2);
        EXPECT_GT(centre.g, centre.r) << "near first: " << nearFirst;
    }
}

TEST_F(FrameDrawerTest, BlendedItemsShowWhatIsBehindThem) {
    Mesh back(Shapes::Box({3, 3, 0.2f}, Color::Hex(0x3FA7F5)));
    Mesh glass(Shapes::Box({3, 3, 0.2f}, {1, 0.2f, 0.2f, 0.5f}));
    auto opaque = Material::Unlit();
    auto seeThrough = Material::Unlit();
    seeThrough->blend = BlendMode::Alpha;
    // The glass is listed before the wall behind it, so the drawer has to use the queue to draw it
    // last. Drawn in list order, it would blend with the background instead of the blue.
    seeThrough->renderQueue = RenderQueue::Transparent;
    LookFrom({0, 0, -5}, {0, 0, 0});
    Picture p =
        Draw({{&glass, seeThrough.get(), Mat4(1)}, {&back, opaque.get(), Compose({0, 0, 2}, {1, 0, 0, 0}, Vec3(1))}});
    Color centre = MeanAround(p, Width / 2, Height / 2);
    // An even mix of the glass and the wall comes to about 0.62 red and 0.58 blue, so each limit
    // lies below the mix yet above what the other box alone would give.
    EXPECT_GT(centre.r, 0.45f) << "the red glass tints";
    EXPECT_GT(centre.b, 0.35f) << "the blue behind shows through";
}

TEST_F(FrameDrawerTest, PropertiesSetByIdReachARegisteredShaderByName) {
    // The sources call StandardVertex and write fragColor without declaring them; the engine has
    // to supply both when it builds the program.
    Shader::Register("Test/Tinted",
                     {"void main() { StandardVertex(); }", "uniform vec4 _Tint;\n"
                                                           "void main() { fragColor = vec4(_Tint.rgb, 1.0); }"});
    int tint = Material::PropertyId("_Tint");
    auto tinted = Material::WithShader("Test/Tinted");
    ASSERT_NE(tinted, nullptr);
    tinted->SetColor(tint, Color::Hex(0xFFC93C));
    // A copy of the same shader that never set the tint must not inherit it from the first draw.
    auto untinted = Material::WithShader("Test/Tinted");
    Mesh left(Shapes::Box({1, 1, 1})), right(Shapes::Box({1, 1, 1}));
    LookFrom({0, 0, -4}, {0, 0, 0});
    Picture p = Draw({{&left, tinted.get(), Compose({-0.6f, 0, 0}, {1, 0, 0, 0}, Vec3(1)), nullptr, 0, 1, 0},
                      {&right, untinted.get(), Compose({0.6f, 0, 0}, {1, 0, 0, 0}, Vec3(1)), nullptr, 0, 2, 1}});
    // The centre of the box's front face, half a unit nearer than its middle. The boxes span -1.1
    // to -0.1 and 0.1 to 1.1, so neither covers the other's sample.
    Vec3 l = setup.camera.WorldToScreen({-0.6f, 0, -0.5f});
    Vec3 r = setup.camera.WorldToScreen({0.6f, 0, -0.5f});
    Color leftColour = MeanAround(p, int(l.x / 1080 * Width), Height / 2);
    Color rightColour = MeanAround(p, int(r.x / 1080 * Width), Height / 2);
    EXPECT_NEAR(leftColour.r, 1.0f, 0.02f);
    EXPECT_NEAR(leftColour.g, 0xC9 / 255.0f, 0.02f);
    EXPECT_LT(Brightness(rightColour), 0.02f);
    // An unknown name gives null rather than some fallback shader.
    EXPECT_EQ(Shader::Find("Test/NoSuchShader"), nullptr);
}

TEST_F(FrameDrawerTest, LiquidIsCutFlatAtItsSurfaceAndFollowsItsGravity) {
    Mesh ball(Shapes::Sphere(1, Color::Hex(0x3FA7F5), 32));
    auto liquid = Material::WithShader(Shaders::Liquid);
    ASSERT_NE(liquid, nullptr);
    // Cutting the ball opens it, and the camera looks down into it. The inside of the far wall has
    // to be drawn for the flat top to have pixels to appear on.
    liquid->doubleSided = true;
    static const int SurfaceLevel = Material::PropertyId("_SurfaceLevel");
    static const int GravityDirection = Material::PropertyId("_GravityDirection");
    // Puts the surface at the ball's middle. The gravity direction is left unset for the first
    // picture, which therefore also checks that liquid settles downwards by default.
    liquid->SetVector(SurfaceLevel, {0, 0, 0, 0});
    LookFrom({0, 1.5f, -4}, {0, 0, 0});
    auto screen = [&](Vec3 p) {
        Vec3 s = setup.camera.WorldToScreen(p);
        return Vec2(s.x / 1080 * Width, Height - s.y / 1920 * Height);
    };
    auto isLiquid = [](Color c) { return c.b > 0.5f && c.b > c.r + 0.3f; };
    auto isSky = [](Color c) { return c.r > 0.6f && c.b > 0.9f; };

    Picture level = Draw({{&ball, liquid.get(), Mat4(1)}});
    testing::Keep(level, "liquid-level");
    Vec2 low = screen({0, -0.6f, -0.8f}), high = screen({0, 0.8f, -0.5f});
    EXPECT_TRUE(isLiquid(MeanAround(level, int(low.x), int(low.y))));
    EXPECT_TRUE(isSky(MeanAround(level, int(high.x), int(high.y)))) << "nothing above the surface";
    // A point on the surface plane itself, behind the middle; the line of sight reaches it from
    // above without crossing liquid first.
    Vec2 top = screen({0, 0, 0.3f});
    Color lid = MeanAround(level, int(top.x), int(top.y));
    EXPECT_TRUE(isLiquid(lid)) << "the cut shows a flat top";

    // Gravity towards +x: the liquid runs to the right and leaves the left side empty.
    liquid->SetVector(GravityDirection, {1, 0, 0, 0});
    Picture tilted = Draw({{&ball, liquid.get(), Mat4(1)}});
    testing::Keep(tilted, "liquid-tilted");
    // Each point would give the opposite answer if gravity were ignored: the left one lies below
    // the level surface and the right one above it. The line of sight through the left point runs
    // on further left, so the liquid's half never shows behind it.
    Vec2 left = screen({-0.7f, -0.3f, -0.6f}), right = screen({0.7f, 0.3f, -0.6f});
    EXPECT_TRUE(isSky(MeanAround(tilted, int(left.x), int(left.y))));
    EXPECT_TRUE(isLiquid(MeanAround(tilted, int(right.x), int(right.y))));
}

TEST_F(FrameDrawerTest, ATextureUploadsAgainWhenItsPictureChanges) {
    auto picture = std::make_shared<Picture>(4, 4, Color::Hex(0xF2545B));
    auto material = Material::Unlit();
    material->texture = picture;
    Mesh quad(Shapes::Quad());
    LookFrom({0, 0, -1}, {0, 0, 0});
    // The first draw makes the drawer take up the red picture. Without it, the second draw would
    // be a first upload and prove nothing about a change.
    Picture before = Draw({{&quad, material.get(), Mat4(1)}});
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) picture->Set(x, y, Color::Hex(0x4CC95B));
    // Tells the drawer that the pixels differ; the material still holds the same picture object.
    picture->Touch();
    Picture after = Draw({{&quad, material.get(), Mat4(1)}});
    EXPECT_GT(MeanAround(before, Width / 2, Height / 2).r, 0.8f);
    EXPECT_GT(MeanAround(after, Width / 2, Height / 2).g, 0.7f);
    EXPECT_LT(MeanAround(after, Width / 2, Height / 2).r, 0.4f);
}

TEST_F(FrameDrawerTest, AWideSurfaceGetsBarsBesideAPortraitPicture) {
    setup.letterbox = Color::Hex(0x2B2D5C);
    LookFrom({0, 1, 0}, {0, 1.5f, 10});
    // A 9:16 picture 200 high is 112.5 wide, leaving bars of about 144 on either side of a
    // 400-wide surface. x = 5 is well inside the left bar and x = 200 is the middle of the
    // picture.
    Picture p = Draw({}, nullptr, 400, 200);
    Color bar = MeanAround(p, 5, 100);
    Color middle = MeanAround(p, 200, 100);
    EXPECT_NEAR(bar.r, 0x2B / 255.0f, 0.02f);
    EXPECT_NEAR(bar.b, 0x5C / 255.0f, 0.02f);
    EXPECT_GT(middle.b, 0.9f) << "the sky fills the 9:16 picture";
}

// A screen-space quad from (x0, y0) to (x1, y1) in reference pixels.
void AddRect(UiDrawList& list, Vec2 a, Vec2 b, Color c, int stencilWrite = 0, int stencilTest = 0,
             bool notEqual = false) {
    // Read before the vertices are added, so indices start at this rectangle's own corners. A
    // second rectangle gets base 4 and indices 4, 5, 6, 4, 6, 7.
    auto base = static_cast<std::uint32_t>(list.vertices.size());
    list.vertices.push_back({{a.x, a.y}, {0, 1}, c});
    list.vertices.push_back({{a.x, b.y}, {0, 0}, c});
    list.vertices.push_back({{b.x, b.y}, {1, 0}, c});
    list.vertices.push_back({{b.x, a.y}, {1, 1}, c});
    // Each rectangle gets a batch of its own, so a caller can set a picture or world placement on
    // list.batches.back() right after the call without touching earlier ones.
    UiBatch batch;
    batch.firstIndex = static_cast<std::uint32_t>(list.indices.size());
    batch.indexCount = 6;
    batch.stencilWrite = stencilWrite;
    batch.stencilTest = stencilTest;
    batch.stencilInvert = notEqual;
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) list.indices.push_back(base + i);
    list.batches.push_back(batch);
}

TEST_F(FrameDrawerTest, APictureChangedInPartsShowsAsIfSentWholeAtEveryLevelItKeeps) {
    LookFrom({0, 1, 0}, {0, 1.5f, 10});
    // A 512-pixel page of noise keeping three smaller levels, shown twice: an eighth of its size (its
    // smallest level) and one 64-pixel corner at its own size.
    auto Noise = [](Picture& p, PixelRect r, unsigned seed) {
        for (int y = r.y; y < r.y + r.height; ++y)
            for (int x = r.x; x < r.x + r.width; ++x) {
                // Unsigned arithmetic wraps by definition, so the same seed gives the same noise
                // on every run and platform.
                seed = seed * 1664525u + 1013904223u;
                p.Set(
                    x, y,
                    Color{(seed >> 8 & 255) / 255.0f, (seed >> 16 & 255) / 255.0f, 0.5f, (seed >> 24 & 255) / 255.0f});
            }
    };
    auto page = std::make_shared<Picture>(512, 512);
    // Levels of 256, 128 and 64 pixels. The first rectangle below covers 256 reference pixels, 64
    // real ones, and so calls for the last of them.
    page->smallerLevels = 3;
    Noise(*page, {0, 0, 512, 512}, 1);
    auto Show = [&](const std::shared_ptr<const Picture>& picture) {
        UiDrawList ui;
        AddRect(ui, {0, 0}, {256, 256}, {1, 1, 1, 1});
        ui.batches.back().picture = picture;
        AddRect(ui, {512, 0}, {768, 256}, {1, 1, 1, 1});
        ui.batches.back().picture = picture;
        // Vertices 4 to 7 belong to the second rectangle. Scaled to an eighth, its coordinates
        // span 64 of the 512 texels over 64 screen pixels, one to one.
        for (std::size_t i = 4; i < 8; ++i) ui.vertices[i].uv *= 0.125f;
        return Draw({}, &ui);
    };
    Picture before = Show(page);
    // Two glyph-sized changes in the shown corner, not on the smallest level's blocks.
    Noise(*page, {5, 9, 13, 7}, 2);
    page->Touch({5, 9, 13, 7});
    Noise(*page, {30, 3, 21, 17}, 3);
    page->Touch({30, 3, 21, 17});
    Picture changed = Show(page);
    // A separate copy with the same pixels, marked as changed all over, gives the reference. The
    // comparison is exact, so even a rounding difference between the two ways of sending would
    // show.
    auto whole = std::make_shared<Picture>(*page);
    whole->Touch();
    Picture sentWhole = Show(whole);
    EXPECT_NE(changed.pixels, before.pixels) << "the change was not sent";
    EXPECT_EQ(changed.pixels, sentWhole.pixels);
}

// A page of coverage draws as white of its alpha: the same pixels as that white page in colour, sent
// whole and changed in parts, at its own size and at its smallest level.
TEST_F(FrameDrawerTest, ACoveragePageDrawsAsTheWhitePageOfItsAlphaWholeAndInParts) {
    LookFrom({0, 1, 0}, {0, 1.5f, 10});
    auto Noise = [](Picture& coverage, Picture& colour, PixelRect r, unsigned seed) {
        for (int y = r.y; y < r.y + r.height; ++y)
            for (int x = r.x; x < r.x + r.width; ++x) {
                seed = seed * 1664525u + 1013904223u;
                // Both pages get identical values, white with a varying alpha, so a difference in
                // the drawn result can only come from the pixel format.
                const Color white{1, 1, 1, (seed >> 24 & 255) / 255.0f};
                coverage.Set(x, y, white);
                colour.Set(x, y, white);
            }
        // Reports only the rectangle just written. The first call covers the whole page, while the
        // later ones are small changes to pages the drawer has already drawn.
        coverage.Touch(r);
        colour.Touch(r);
    };
    auto coverage = std::make_shared<Picture>(256, 256, PixelFormat::Coverage);
    auto colour = std::make_shared<Picture>(256, 256);
    coverage->smallerLevels = colour->smallerLevels = 3;
    Noise(*coverage, *colour, {0, 0, 256, 256}, 1);
    auto Show = [&](const std::shared_ptr<const Picture>& picture) {
        UiDrawList ui;
        // Four reference pixels to a pixel: its own size, tinted, and an eighth of it.
        AddRect(ui, {0, 0}, {1024, 1024}, Color::Hex(0xF2545B));
        ui.batches.back().picture = picture;
        // Covers 32 real pixels for 256 texels, which calls for the third smaller level. It starts
        // above the first rectangle's top at 1024, so the two don't overlap.
        AddRect(ui, {0, 1100}, {128, 1228}, {1, 1, 1, 1});
        ui.batches.back().picture = picture;
        return Draw({}, &ui);
    };
    EXPECT_EQ(Show(coverage).pixels, Show(colour).pixels) << "sent whole";
    Noise(*coverage, *colour, {5, 9, 13, 7}, 2);
    Noise(*coverage, *colour, {100, 30, 21, 17}, 3);
    EXPECT_EQ(Show(coverage).pixels, Show(colour).pixels) << "changed in parts";
}

TEST_F(FrameDrawerTest, AWorldCanvasSitsInTheSceneBehindWhatIsNearer) {
    LookFrom({0, 0, -4}, {0, 0, 0});
    // A 2 m square label at z = 2, canvas pixels scaled to centimetres, and a wall in front of its left
    // half.
    UiDrawList ui;
    AddRect(ui, {-100, -100}, {100, 100}, Color::Hex(0xFFC93C));
    ui.batches.back().worldSpace = true;
    // The label's corners at 100 canvas pixels become 1 metre, so it spans -1 to 1 in x and y.
    ui.batches.back().world = Compose({0, 0, 2}, {1, 0, 0, 0}, Vec3(0.01f));
    Mesh wall(Shapes::Box({2, 3, 0.2f}, Color::Hex(0x3FA7F5)));
    auto material = Material::Unlit();
    Picture p = Draw({{&wall, material.get(), Compose({-1, 0, 0}, {1, 0, 0, 0}, Vec3(1))}}, &ui);
    // The wall spans x from -2 to 0 at z = 0. The line of sight to x = -0.5 at z = 2 crosses it at
    // about -0.33, and the one to 0.5 passes it at 0.33, clear of its edge.
    Vec3 left = setup.camera.WorldToScreen({-0.5f, 0, 2});
    Vec3 right = setup.camera.WorldToScreen({0.5f, 0, 2});
    Color hidden = MeanAround(p, int(left.x / 1080 * Width), Height / 2);
    Color shown = MeanAround(p, int(right.x / 1080 * Width), Height / 2);
    EXPECT_GT(hidden.b, hidden.r) << "the wall covers the label";
    EXPECT_GT(shown.r, 0.9f);
    EXPECT_LT(shown.b, 0.4f);
}

TEST_F(FrameDrawerTest, AMaskTakesTheShapeOfItsPicture) {
    LookFrom({0, 1, 0}, {0, 1.5f, 10});
    // A mask picture covered only in its left half, stretched over the whole screen, then a red fill
    // drawn inside it.
    auto half = std::make_shared<Picture>(8, 8, Color{1, 1, 1, 0});
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 4; ++x) half->Set(x, y, {1, 1, 1, 1});
    UiDrawList ui;
    // The mask has to come before the fill that tests it. Its empty pixels must be dropped, not
    // merely blended to nothing, because an invisible fragment would still write the stencil.
    AddRect(ui, {0, 0}, {1080, 1920}, {1, 1, 1, 1}, 1);
    ui.batches.back().picture = half;
    AddRect(ui, {0, 0}, {1080, 1920}, Color::Hex(0xF2545B), 0, 1);
    Picture p = Draw({}, &ui);
    EXPECT_GT(MeanAround(p, Width / 4, Height / 2).r, 0.9f);
    EXPECT_LT(MeanAround(p, Width * 3 / 4, Height / 2).r, 0.9f) << "sky where the picture is empty";
}

TEST_F(FrameDrawerTest, InterfaceDrawsInReferencePixelsFromTheBottomLeftWithMasks) {
    LookFrom({0, 1, 0}, {0, 1.5f, 10});
    UiDrawList ui;
    // A panel in the bottom left quarter.
    AddRect(ui, {0, 0}, {540, 960}, Color::Hex(0xFFF8E7));
    // A mask over the right half, then a red strip across the whole width drawn only inside it, and a
    // green strip drawn only outside it.
    AddRect(ui, {540, 0}, {1080, 1920}, {1, 1, 1, 1}, 1);
    // Batches draw in list order, and each mask must be in the stencil before the strips that test
    // it. The red strip needs the value 1, and the green one any value but 1, which is the
    // untouched left half.
    AddRect(ui, {0, 1400}, {1080, 1500}, Color::Hex(0xF2545B), 0, 1);
    AddRect(ui, {0, 1600}, {1080, 1700}, Color::Hex(0x4CC95B), 0, 1, true);
    // A mask inside the mask: a band that becomes 2 only where the first mask is, then a strip drawn
    // only in the band.
    AddRect(ui, {0, 1000}, {1080, 1300}, {1, 1, 1, 1}, 2, 1);
    // Needs the value 2, which exists only where the band overlapped the first mask: x from 540, y
    // from 1000 to 1300. On the left the band failed its own test and wrote nothing.
    AddRect(ui, {0, 1100}, {1080, 1200}, Color::Hex(0x3FA7F5), 0, 2);
    Picture p = Draw({}, &ui);
    testing::Keep(p, "interface");
    auto at = [&](float rx, float ry) {
        // The small radius averages 3 by 3 pixels, well within a strip that is 100 reference
        // pixels, or 25 real ones, high.
        return MeanAround(p, int(rx / 1080 * Width), int(Height - ry / 1920 * Height), 1);
    };
    Color panel = at(270, 480);
    EXPECT_NEAR(panel.r, 1.0f, 0.02f);
    EXPECT_NEAR(panel.b, 0xE7 / 255.0f, 0.02f);
    EXPECT_GT(at(800, 480).b, 0.9f) << "the mask itself is invisible: sky shows";
    EXPECT_GT(at(800, 1450).r, 0.9f);
    EXPECT_LT(at(800, 1450).g, 0.5f);
    EXPECT_GT(at(270, 1450).b, 0.9f) << "outside the mask the red strip is not drawn";
    EXPECT_GT(at(270, 1650).g, 0.7f);
    EXPECT_LT(at(270, 1650).r, 0.5f);
    EXPECT_GT(at(800, 1650).b, 0.9f) << "the cut-out strip is not drawn inside the mask";
    EXPECT_LT(at(800, 1150).r, 0.35f) << "the nested mask shows its strip inside both masks";
    EXPECT_GT(at(270, 1150).r, 0.6f) << "and nowhere else (pale sky)";
    EXPECT_GT(at(800, 1450).r, 0.9f) << "the outer mask is untouched outside the band";
}

} // namespace
} // namespace hr
