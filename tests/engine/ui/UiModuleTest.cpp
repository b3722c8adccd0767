/*
 * Builds small interfaces in a test world and checks the draw list the module makes of them, the
 * touches it passes on, and the pictures painted from text and emoji. Much of this guards reuse
 * between frames: a widget keeps its built mesh and a frame copies unchanged pieces from the one
 * before, so tests make a change, refresh, and compare with a build from scratch or with a second
 * UiModule that has no earlier frame. Refresh lays out and paints at once, whereas a ticked frame
 * leaves the painting until Painted is called.
 */
#include <functional>
#include <utility>

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/render/GpuFixture.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/WorldText.h"

namespace hr {
namespace {

using testing::UiTest;

// Count is public because a test takes its address as InterfaceFrame::Count, and the class gtest
// derives for that test could not do so with a protected member.
class InterfaceFrame : public UiTest {
public:
    int clicks = 0;
    void Count() { ++clicks; }
};

TEST_F(InterfaceFrame, WorldCanvasesComeFirstPlacedByTheirTransformAndScreenCanvasesByOrder) {
    // Made first but with the higher order, so a draw list that followed creation would put red
    // before green.
    Object& top = ScreenCanvas(3, "Top");
    Object& hud = ScreenCanvas(0, "Hud");
    Panel(top, "Popup", {20, 0}, {10, 10}, Color(1, 0, 0));
    Panel(hud, "Bar", {0, 0}, {10, 10}, Color(0, 1, 0));
    Object& head = world.CreateObject("Head");
    head.transform().localPosition = {2, 1.5f, 3};
    Text& name = AddWorldText(head, "Name", {200, 60});
    // The plate fills the label's canvas of 200 by 60, centred on the head, so its first vertex is
    // at half of each, negated: -100, -30.
    Image& plate = name.object().Parent()->Add<Image>();
    plate.color = Color(0, 0, 1);

    ui.Refresh();
    const auto& b = ui.DrawList().batches;
    ASSERT_EQ(b.size(), 2u); // the two screen canvases share one batch, drawn in order
    EXPECT_TRUE(b[0].worldSpace);
    // The canvas's own zero point, carried by the batch's matrix, has to land on the head's
    // position.
    Vec4 origin = b[0].world * Vec4(0, 0, 0, 1);
    EXPECT_NEAR(origin.x, 2, 1e-5f);
    EXPECT_NEAR(origin.y, 1.5f, 1e-5f);
    // 200 pixels of label are a metre wide.
    EXPECT_NEAR(glm::length(Vec3(b[0].world[0])) * 200, 1, 1e-5f);
    // Batches share one vertex list and one index list, so a batch's first vertex is reached
    // through its first index.
    const UiVertex& first = ui.DrawList().vertices[ui.DrawList().indices[b[0].firstIndex]];
    EXPECT_EQ(first.position, Vec2(-100, -30)); // canvas pixels round the label's centre
    EXPECT_FALSE(b[1].worldSpace);
    EXPECT_EQ(ui.DrawList().vertices[ui.DrawList().indices[b[1].firstIndex]].color, Color(0, 1, 0));
    EXPECT_EQ(ui.DrawList().vertices.back().color, Color(1, 0, 0));
    // A world label takes no touches from the screen.
    EXPECT_EQ(ui.Raycast({5, 5}), hud.FindDeep("Bar")->Get<Image>());
}

// Canvases of one sort order draw in the order of the world's tree, however late each was shown, and a
// hidden one not at all.
TEST_F(InterfaceFrame, CanvasesOfOneOrderDrawInTreeOrderWhenEverTheyWereShown) {
    Object& group = world.CreateObject("Group");
    Object& deep = AddScreenCanvas(world, "Deep", 0, &group);
    Object& first = ScreenCanvas(0, "First");
    Object& second = ScreenCanvas(0, "Second");
    Panel(deep, "Blue", {0, 0}, {10, 10}, Color(0, 0, 1));
    Panel(first, "Red", {0, 0}, {10, 10}, Color(1, 0, 0));
    Panel(second, "Green", {0, 0}, {10, 10}, Color(0, 1, 0));
    auto colours = [&] {
        ui.Refresh();
        std::vector<Color> seen;
        const auto& vertices = ui.DrawList().vertices;
        // A plain panel is one quad, so stepping by four vertices gives one colour per panel, in
        // painting order.
        for (std::size_t i = 0; i < vertices.size(); i += 4) seen.push_back(vertices[i].color);
        return seen;
    };
    group.Hide();
    first.Hide();
    EXPECT_EQ(colours(), (std::vector<Color>{Color(0, 1, 0)}));
    // Shown again in the reverse of tree order, first before group, so the result cannot come from
    // the order of showing.
    first.Show();
    group.Show();
    EXPECT_EQ(colours(), (std::vector<Color>{Color(0, 0, 1), Color(1, 0, 0), Color(0, 1, 0)}));
    second.Get<Canvas>()->SetEnabled(false);
    EXPECT_EQ(colours(), (std::vector<Color>{Color(0, 0, 1), Color(1, 0, 0)}));
    // The order drawn last frame is where the next frame's sort begins, not where it ends.
    second.Get<Canvas>()->SetEnabled(true);
    // Raised to 5, red goes last; put back to 0 it must return to its place in the tree, though
    // the last frame had it elsewhere.
    first.Get<Canvas>()->sortOrder = 5;
    EXPECT_EQ(colours(), (std::vector<Color>{Color(0, 0, 1), Color(0, 1, 0), Color(1, 0, 0)}));
    first.Get<Canvas>()->sortOrder = 0;
    deep.Get<Canvas>()->sortOrder = 1;
    EXPECT_EQ(colours(), (std::vector<Color>{Color(1, 0, 0), Color(0, 1, 0), Color(0, 0, 1)}));
    deep.Get<Canvas>()->sortOrder = 0;
    EXPECT_EQ(colours(), (std::vector<Color>{Color(0, 0, 1), Color(1, 0, 0), Color(0, 1, 0)}));
}

TEST_F(InterfaceFrame, TouchesFromTheInputModuleReachButtonsWhilePaused) {
    // Added after the interface: the order of the modules does not matter.
    auto& input = world.AddModule<InputModule>();
    Object& canvas = ScreenCanvas();
    Button& b = Panel(canvas, "Button", {100, 100}, {300, 150}).object().Add<Button>();
    // Here this is the test class gtest generates; the cast makes it match the class that Count
    // belongs to.
    b.onClick.Add(static_cast<InterfaceFrame*>(this), &InterfaceFrame::Count);
    // With time stopped the click must still arrive, one frame for the press and one for the
    // release. The point 200, 150 lies inside the button, which spans 100 to 400 by 100 to 250.
    world.Time().timeScale = 0;
    input.PointerDown(1, {200, 150});
    Frame();
    input.PointerUp(1, {200, 150});
    Frame();
    EXPECT_EQ(clicks, 1);
}

// Vertices that place, map and tint alike, one for one.
bool SameVertices(const std::vector<UiVertex>& a, const std::vector<UiVertex>& b) {
    // Sizes come first, as the loop indexes both lists by the length of a.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].position != b[i].position || a[i].uv != b[i].uv || !(a[i].color == b[i].color)) return false;
    return true;
}

bool SameMesh(const UiMesh& a, const UiMesh& b) {
    if (!SameVertices(a.vertices, b.vertices) || a.indices != b.indices || a.pieces.size() != b.pieces.size())
        return false;
    for (std::size_t i = 0; i < a.pieces.size(); ++i)
        if (a.pieces[i].picture != b.pieces[i].picture || a.pieces[i].indexCount != b.pieces[i].indexCount)
            return false;
    return true;
}

// Widgets keep what they last built while nothing it came from has changed; after each change the
// next frame must paint what a build from scratch gives.
TEST_F(InterfaceFrame, AWidgetChangedBetweenFramesIsPaintedAsItNowIs) {
    FontMetrics m;
    if (!Fonts::Shared().Metrics(FontNames::Rounded, 48, m)) GTEST_SKIP() << "the fonts are not in the asset folder";
    Object& canvas = ScreenCanvas();
    Image& image = Panel(canvas, "Panel", {100, 100}, {400, 200});
    auto& text = Box(image.object(), "Label", {10, 10}, {380, 120}).object().Add<Text>();
    text.text = "Hello";
    auto picture = std::make_shared<Picture>(64, 64, Color(1, 1, 1, 1));
    auto other = std::make_shared<Picture>(32, 16, Color(1, 1, 1, 1));

    // The rows run in order on the same two widgets and their effects add up: the fill amount row
    // needs the type set by the row before. The resized picture is overwritten in place, so its
    // address stays while its size goes from 32 by 16 to 48 by 48; reuse keyed on the address
    // alone would miss it.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"text", [&] { text.text = "Hello there"; }},
        {"text colour", [&] { text.color = Color(1, 0, 0, 1); }},
        {"outline", [&] { text.outlineWidth = 4; }},
        {"shadow", [&] { text.shadowColor = Color(0, 0, 0, 0.5f); }},
        {"characters shown", [&] { text.maxVisibleCharacters = 3; }},
        {"font size", [&] { text.fontSize = 30; }},
        {"button tint", [&] { text.SetStateTint(Color(0.5f, 0.5f, 0.5f, 1)); }},
        {"text box",
         [&] {
             text.Rectangle()->sizeDelta = {200, 60};
         }},
        {"picture", [&] { image.picture = picture; }},
        {"other picture", [&] { image.picture = other; }},
        {"picture resized", [&] { *other = Picture(48, 48, Color(1, 1, 1, 1)); }},
        {"sliced", [&] { image.type = ImageType::Sliced, image.border = Vec4(8); }},
        {"filled", [&] { image.type = ImageType::Filled, image.SetFillAmount(0.4f); }},
        {"fill amount", [&] { image.SetFillAmount(0.7f); }},
        {"radial", [&] { image.fillMethod = FillMethod::Radial360; }},
        {"region",
         [&] {
             image.region = Rect{{0, 0}, {0.5f, 1}};
         }},
        {"image colour", [&] { image.color = Color(0, 1, 0, 1); }},
        {"panel size, and the label's box with it",
         [&] {
             image.Rectangle()->sizeDelta = {300, 300};
         }},
    };
    ui.Refresh();
    UiMesh scratch, fresh;
    for (const auto& [what, change] : changes) {
        change();
        ui.Refresh();
        for (const Graphic* g : {static_cast<const Graphic*>(&image), static_cast<const Graphic*>(&text)}) {
            fresh.Clear();
            g->Build(fresh);
            EXPECT_TRUE(SameMesh(g->Built(scratch, g->Rectangle()->LocalRect()), fresh))
                << what << ": " << g->object().name;
        }
    }
}

// Declared ahead because the next test calls it before its definition.
bool SameDrawList(const UiDrawList& a, const UiDrawList& b);

// The next scene is built with the last one's pictures already let go of: the last frame's draw list
// must not keep a large picture (a splash screen's) in memory through the build.
TEST_F(InterfaceFrame, ASceneSwapLetsGoOfTheLastScenesPicturesBeforeTheNextIsBuilt) {
    // A weak pointer watches the picture without keeping it alive; the builder's own pointer goes
    // when it returns, leaving the interface as the holder.
    std::weak_ptr<const Picture> shown;
    world.RegisterScene("First", 0, [&](Object& root) {
        Object& canvas = AddScreenCanvas(world, "Canvas", 0, &root);
        Image& image = Panel(canvas, "Splash", {0, 0}, {100, 100});
        auto picture = std::make_shared<Picture>(64, 64, Color(1, 1, 1, 1));
        image.picture = picture;
        shown = picture;
    });
    // Starts true, so the check fails if the second scene's builder never runs.
    bool heldDuringBuild = true;
    world.RegisterScene("Second", 1, [&](Object& root) {
        heldDuringBuild = !shown.expired();
        // Built alike, its pieces may land where the last scene's were: none may be copied from those.
        Object& canvas = AddScreenCanvas(world, "Canvas", 0, &root);
        Panel(canvas, "Card", {10, 10}, {50, 80}, Color(1, 0, 0));
    });
    world.LoadScene("First");
    world.TickFixed(1.0f / 60);
    world.TickFixed(1.0f / 60);
    ASSERT_FALSE(ui.Painted().batches.empty());
    // Without this the check in the second builder would prove nothing, as the picture could be
    // gone before the swap.
    ASSERT_FALSE(shown.expired());
    world.LoadScene("Second");
    world.TickFixed(1.0f / 60);
    EXPECT_EQ(world.ActiveScene(), "Second");
    EXPECT_FALSE(heldDuringBuild);
    world.TickFixed(1.0f / 60);
    // A module made on the spot has no last frame to copy from, so its list is the reference for
    // the reused one.
    UiModule fresh(world);
    fresh.Refresh();
    EXPECT_TRUE(SameDrawList(ui.Painted(), fresh.DrawList()));
}

bool SameDrawList(const UiDrawList& a, const UiDrawList& b) {
    if (!SameVertices(a.vertices, b.vertices) || a.indices != b.indices || a.batches.size() != b.batches.size())
        return false;
    for (std::size_t i = 0; i < a.batches.size(); ++i) {
        const UiBatch &x = a.batches[i], &y = b.batches[i];
        // Pictures match by address, and index runs must agree batch by batch, so two lists that
        // paint alike but are split differently count as different.
        if (x.picture != y.picture || x.firstIndex != y.firstIndex || x.indexCount != y.indexCount ||
            x.stencilWrite != y.stencilWrite || x.stencilTest != y.stencilTest || x.worldSpace != y.worldSpace)
            return false;
    }
    return true;
}

// A frame copies what the last one placed where nothing changed; after each change it must hand the
// renderer what a module painting from nothing gives.
TEST_F(InterfaceFrame, EachFramesDrawListIsWhatPaintingFromNothingGives) {
    FontMetrics m;
    if (!Fonts::Shared().Metrics(FontNames::Rounded, 48, m)) GTEST_SKIP() << "the fonts are not in the asset folder";
    Object& canvas = ScreenCanvas();
    Image& back = Panel(canvas, "Back", {50, 50}, {600, 500}, Color(0.2f, 0.3f, 0.4f));
    Image& card = Panel(back.object(), "Card", {20, 20}, {300, 200});
    auto& label = Box(card.object(), "Label", {10, 10}, {280, 120}).object().Add<Text>();
    label.text = "Question";
    label.outlineWidth = 4;
    // Comes after the card and its label in the list, so hiding the card moves the badge's
    // vertices forward and a copy from the old place would be wrong.
    Image& badge = Panel(back.object(), "Badge", {400, 300}, {80, 80}, Color(1, 0, 0));
    auto& group = back.object().Add<CanvasGroup>();

    // Each change builds on the ones before. The first row paints the first frame, with nothing
    // yet to copy; the last repeats a frame unchanged. Toast goes to index 0, ahead of the rest,
    // and so pushes the other pieces along.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"nothing", [] {}},
        {"the card moves",
         [&] {
             card.Rectangle()->SetAnchoredPosition({40, 30});
         }},
        {"the panel turns", [&] { back.transform().localRotation = AngleAxis(10, Axis::Forward); }},
        {"the card grows", [&] { card.transform().localScale = Vec3(1.2f); }},
        {"the group fades", [&] { group.alpha = 0.5f; }},
        {"the text changes", [&] { label.text = "Which country is it?"; }},
        {"the card hides, and what follows moves up the list", [&] { card.object().Hide(); }},
        {"it shows again", [&] { card.object().Show(); }},
        {"a panel comes in front of the rest",
         [&] {
             Panel(canvas, "Toast", {0, 900}, {300, 100}).object().SetSiblingIndex(0);
         }},
        {"the badge's colour", [&] { badge.color = Color(0, 1, 0); }},
        {"nothing again", [] {}},
    };
    for (const auto& [what, change] : changes) {
        change();
        ui.Refresh();
        UiModule fresh(world);
        fresh.Refresh();
        EXPECT_TRUE(SameDrawList(ui.DrawList(), fresh.DrawList())) << what;
        // Two empty lists would also be the same, so the frame must have drawn something.
        EXPECT_FALSE(ui.DrawList().indices.empty()) << what;
    }
}

// A frame lays the interface out and the draw paints it: what the frame freed at its end after the
// layout (a destroyed canvas, a panel and all below it) is neither painted nor read, and an undrawn
// frame's painting waits for the draw.
TEST_F(InterfaceFrame, TheDrawPaintsWhatTheFrameLeftStanding) {
    Object& canvas = ScreenCanvas();
    Object& popup = ScreenCanvas(2, "Popup");
    Panel(popup, "Board", {100, 100}, {400, 400}, Color(1, 1, 0));
    Image& back = Panel(canvas, "Back", {50, 50}, {600, 500}, Color(0.2f, 0.3f, 0.4f));
    Panel(back.object(), "Card", {20, 20}, {300, 200}, Color(1, 0, 0));
    Image& badge = Panel(canvas, "Badge", {700, 300}, {80, 80}, Color(0, 1, 0));
    world.TickFixed(1.0f / 60);
    // Painted does the painting that the ticked frame left waiting. The four panels give 4 * 6 =
    // 24 indices, all in one batch.
    ASSERT_EQ(ui.Painted().batches.size(), 1u);
    const std::size_t standing = ui.DrawList().indices.size();

    back.object().Destroy();
    popup.Destroy();
    badge.color = Color(0, 0, 1);
    world.TickFixed(1.0f / 60);
    // Still the 24 indices of the old frame, though just the badge stands: the tick has laid out
    // but not painted.
    EXPECT_EQ(ui.DrawList().indices.size(), standing) << "painted before the draw";
    UiModule fresh(world);
    fresh.Refresh();
    // This call paints, now that the destroyed objects are gone, and leaves the badge alone with 6
    // indices.
    EXPECT_TRUE(SameDrawList(ui.Painted(), fresh.DrawList()));
    EXPECT_EQ(ui.DrawList().vertices.back().color, Color(0, 0, 1));
}

TEST_F(InterfaceFrame, PaintedTextLeavesInkInsideItsPicture) {
    FontMetrics m;
    if (!Fonts::Shared().Metrics(FontNames::Rounded, 48, m)) GTEST_SKIP() << "the fonts are not in the asset folder";
    TextSettings settings;
    settings.fontSize = 80;
    TextLook look;
    look.color = Color::Hex(0xFFF8E7);
    look.outlineWidth = 6;
    auto sign = PaintText("Science", settings, look, 512, 160);
    ASSERT_EQ(sign->width, 512);
    int inked = 0, border = 0;
    for (int y = 0; y < sign->height; ++y)
        for (int x = 0; x < sign->width; ++x) {
            bool ink = sign->pixels[(static_cast<std::size_t>(y) * sign->width + x) * 4 + 3] > 0;
            inked += ink;
            if (ink && (x == 0 || y == 0 || x == sign->width - 1 || y == sign->height - 1)) ++border;
        }
    // Out of 512 * 160 = 81920 pixels, enough to tell real letters from an empty picture.
    EXPECT_GT(inked, 5000);
    EXPECT_EQ(border, 0);
    testing::Keep(*sign, "ui-sign");
}

TEST_F(InterfaceFrame, AnEmojiBecomesAPictureOfItsOwnForIconsAndFlags) {
    FontMetrics m;
    if (!Fonts::Shared().Metrics(FontNames::Emoji, Fonts::EmojiNativeSize, m)) GTEST_SKIP() << "no emoji font";
    auto flag = Fonts::Shared().EmojiPicture("\xF0\x9F\x87\xAF\xF0\x9F\x87\xB5");
    ASSERT_NE(flag, nullptr);
    EXPECT_EQ(flag->width, 136);
    // The flag's red sun sits in its middle.
    const std::uint8_t* middle = &flag->pixels[(static_cast<std::size_t>(flag->height / 2) * flag->width + 68) * 4];
    // High red alone would also pass for white, so green has to be low as well.
    EXPECT_GT(middle[0], 180);
    EXPECT_LT(middle[1], 80);
    // A plain letter has no emoji picture and gives null.
    EXPECT_EQ(Fonts::Shared().EmojiPicture("A"), nullptr);
}

} // namespace
} // namespace hr
