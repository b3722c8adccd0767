#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/UiWidget.h"

namespace hr {
namespace {

using testing::Journal;
using testing::UiTest;

// Notes every pointer notice it hears.
class Listener : public UiWidget {
public:
    Listener(Journal& journal, std::string name) : journal(journal), name(std::move(name)) {}
    // Held by reference, so that several listeners share one list and their order relative to each
    // other can be checked. The journal has to outlive them.
    Journal& journal;
    std::string name;

protected:
    void OnPointerEnter(const PointerEvent&) override { journal.Add(name + ".enter"); }
    void OnPointerExit(const PointerEvent&) override { journal.Add(name + ".exit"); }
    void OnPointerDown(const PointerEvent&) override { journal.Add(name + ".down"); }
    void OnPointerUp(const PointerEvent&) override { journal.Add(name + ".up"); }
    void OnPointerClick(const PointerEvent&) override { journal.Add(name + ".click"); }
    void OnBeginDrag(const PointerEvent&) override { journal.Add(name + ".begin"); }
    void OnDrag(const PointerEvent& e) override {
        // Notes the sideways travel alone, cut to a whole number, which keeps the expected lines
        // readable.
        journal.Add(name + ".drag " + std::to_string(static_cast<int>(e.delta.x)));
    }
    void OnEndDrag(const PointerEvent&) override { journal.Add(name + ".end"); }
};

class Pointers : public UiTest {
public:
    int clicks = 0;
    // Public so that Buttons can take its address as &Pointers::Count; a protected member could
    // not be named that way from a derived class.
    void Count() { ++clicks; }

protected:
    Journal journal;

    // The listener sits on the same object as the graphic, so a hit on the image finds it without
    // climbing the tree.
    Listener& Listen(Image& image, std::string name) { return image.object().Add<Listener>(journal, std::move(name)); }
};

TEST_F(Pointers, TheLastDrawnGraphicTakesThePressAndHigherCanvasesComeFirst) {
    Object& low = ScreenCanvas(0, "Low");
    Object& high = ScreenCanvas(5, "High");
    Listen(Panel(low, "Back", {0, 0}, {500, 500}), "back");
    Listen(Panel(low, "Front", {100, 100}, {200, 200}), "front");
    Listen(Panel(high, "Popup", {250, 250}, {200, 200}), "popup");

    // The first point lies in both Back and Front, and Front is the later sibling. The second lies
    // in all three panels, and Popup wins by its canvas order of 5. The third is left to Back.
    Tap({150, 150});
    Tap({260, 260});
    Tap({50, 50});
    EXPECT_EQ(journal.lines,
              (std::vector<std::string>{"front.enter", "front.down", "front.up", "front.click", "front.exit",
                                        "popup.enter", "popup.down", "popup.up", "popup.click", "popup.exit",
                                        "back.enter", "back.down", "back.up", "back.click", "back.exit"}));
}

TEST_F(Pointers, AGraphicThatIsNoRaycastTargetLetsThePressThroughToTheOneBehind) {
    Object& canvas = ScreenCanvas();
    Listen(Panel(canvas, "Button", {100, 100}, {200, 200}), "button");
    Image& glow = Panel(canvas, "Glow", {0, 0}, {400, 400});
    // The glow covers the button and is drawn after it, so without this it would take the press.
    glow.raycastTarget = false;

    Tap({150, 150});
    EXPECT_EQ(journal.lines.size(), 5u);
    EXPECT_EQ(journal.lines[1], "button.down");
}

TEST_F(Pointers, APlainBlockingImageClaimsThePressAndTellsNoOneBehindIt) {
    Object& canvas = ScreenCanvas();
    Listen(Panel(canvas, "Button", {100, 100}, {200, 200}), "button");
    Panel(canvas, "Curtain", {0, 0}, {400, 400});
    int unclaimed = 0;
    // The handler is a plain function pointer, which cannot capture, so it reaches the local count
    // through a static pointer that is set again on each run.
    static int* counter = nullptr;
    counter = &unclaimed;
    ui.UnclaimedDown.Add(+[](const PointerEvent&) { ++*counter; });

    Tap({150, 150});
    EXPECT_TRUE(journal.lines.empty());
    // The curtain has no widget to tell, yet being hit is enough: the press counts as taken and
    // does not reach the world.
    EXPECT_EQ(unclaimed, 0);
    Tap({600, 600});
    EXPECT_EQ(unclaimed, 1);
}

TEST_F(Pointers, APressOverNothingGoesOnToTheWorldWithItsRelease) {
    ScreenCanvas();
    std::vector<PointerEvent> downs, ups;
    static std::vector<PointerEvent>*d = nullptr, *u = nullptr;
    d = &downs, u = &ups;
    ui.UnclaimedDown.Add(+[](const PointerEvent& e) { d->push_back(e); });
    ui.UnclaimedUp.Add(+[](const PointerEvent& e) { u->push_back(e); });

    ui.PointerDown(3, {500, 900});
    // Asked while the finger is down, which is how code outside the interface can tell that this
    // finger is free for it.
    EXPECT_FALSE(ui.IsPointerOverInterface(3));
    ui.PointerMove(3, {520, 900});
    ui.PointerUp(3, {530, 900});
    ASSERT_EQ(downs.size(), 1u);
    ASSERT_EQ(ups.size(), 1u);
    EXPECT_EQ(downs[0].pointerId, 3);
    EXPECT_EQ(ups[0].position, Vec2(530, 900));
    // The release remembers where the press began, although the finger has moved twice since;
    // pressed stays null because no widget took it.
    EXPECT_EQ(ups[0].pressPosition, Vec2(500, 900));
    EXPECT_EQ(ups[0].pressed, nullptr);
}

TEST_F(Pointers, CanvasGroupsThatDoNotBlockLetTouchesPassAndHiddenObjectsTakeNone) {
    Object& canvas = ScreenCanvas();
    Listen(Panel(canvas, "Back", {0, 0}, {400, 400}), "back");
    Image& overlay = Panel(canvas, "Overlay", {0, 0}, {400, 400});
    Listen(overlay, "overlay");
    auto& group = overlay.object().Add<CanvasGroup>();

    // Two different reasons to be skipped, one for each tap: first the group lets touches through,
    // then it blocks again but the object is hidden.
    group.blocksRaycasts = false;
    Tap({10, 10});
    group.blocksRaycasts = true;
    overlay.object().Hide();
    Tap({10, 10});
    EXPECT_EQ(journal.lines[1], "back.down");
    EXPECT_EQ(journal.lines[6], "back.down");
    EXPECT_EQ(journal.lines.size(), 10u);
}

TEST_F(Pointers, ADragBeginsPastTheThresholdAndEndsAfterTheRelease) {
    Object& canvas = ScreenCanvas();
    Listen(Panel(canvas, "Stick", {0, 0}, {400, 400}), "stick");
    ui.PointerDown(1, {100, 100});
    // Five units of travel stay under the threshold, so this move notes nothing.
    ui.PointerMove(1, {105, 100});
    // Now 30 from the press, the drag begins. Its first delta is 25, measured from the last move
    // at 105 and not from the press at 100.
    ui.PointerMove(1, {130, 100});
    ui.PointerMove(1, {600, 100}); // off the stick: it still hears the drag
    // The release is off the stick, so no click follows, and the end of the drag comes after the
    // up.
    ui.PointerUp(1, {600, 100});
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"stick.enter", "stick.down", "stick.begin", "stick.drag 25",
                                                       "stick.exit", "stick.drag 470", "stick.up", "stick.end"}));
}

// A "tap to begin" curtain that lifts as it is pressed and hands the finger to what it covered.
class Curtain : public Listener {
public:
    Curtain(Journal& journal, UiModule& ui) : Listener(journal, "curtain"), ui(ui) {}
    UiModule& ui;

protected:
    void OnPointerDown(const PointerEvent& e) override {
        Listener::OnPointerDown(e);
        // The curtain has to be hidden by the time the finger is tested again; still showing, it
        // would be the topmost hit once more.
        object().Hide();
        ui.PassOn(e.pointerId);
    }
};

TEST_F(Pointers, AFingerPassedOnByAWidgetThatHidesGoesOnAsAFreshPressOnWhatItCovered) {
    Object& canvas = ScreenCanvas();
    Listen(Panel(canvas, "Stick", {0, 0}, {400, 400}), "stick");
    Panel(canvas, "Curtain", {0, 0}, {400, 400}).object().Add<Curtain>(journal, ui);
    ui.PointerDown(1, {100, 100});
    // The stick counts its travel from the press it was handed at 100, so 5 units do not start a
    // drag here either.
    ui.PointerMove(1, {105, 100}); // under the threshold from the new press
    ui.PointerMove(1, {130, 100});
    ui.PointerUp(1, {130, 100});
    EXPECT_EQ(journal.lines,
              (std::vector<std::string>{"curtain.enter", "curtain.down", "stick.enter", "stick.down", "stick.begin",
                                        "stick.drag 25", "stick.up", "stick.click", "stick.end", "stick.exit"}));

    // Passed on over nothing, the finger goes to the world, whose release follows.
    journal.lines.clear();
    // The curtain hid itself in the first half, so the lookup has to find hidden objects too.
    canvas.FindDeep("Curtain")->Show();
    canvas.FindDeep("Stick")->Hide();
    static int* downs = nullptr;
    static int* ups = nullptr;
    int worldDowns = 0, worldUps = 0;
    downs = &worldDowns;
    ups = &worldUps;
    ui.UnclaimedDown.Add(+[](const PointerEvent&) { ++*downs; });
    ui.UnclaimedUp.Add(+[](const PointerEvent&) { ++*ups; });
    Tap({100, 100});
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"curtain.enter", "curtain.down"}));
    EXPECT_EQ(worldDowns, 1);
    // The release belongs to whoever ended up with the finger, so the world gets it together with
    // the press, and the journal stops after curtain.down.
    EXPECT_EQ(worldUps, 1);
}

TEST_F(Pointers, AReleaseAwayFromThePressedWidgetIsNoClick) {
    Object& canvas = ScreenCanvas();
    Listen(Panel(canvas, "A", {0, 0}, {200, 200}), "a");
    Listen(Panel(canvas, "B", {300, 0}, {200, 200}), "b");
    ui.PointerDown(1, {100, 100});
    // The jump of 300 is handled as a move before the release: A is left, B is entered and a drag
    // of A begins. B hears no up or click, since the press was never its own.
    ui.PointerUp(1, {400, 100});
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"a.enter", "a.down", "a.exit", "b.enter", "a.begin",
                                                       "a.drag 300", "a.up", "a.end", "b.exit"}));
}

TEST_F(Pointers, APressOnAChildGoesToTheNearestWidgetAbove) {
    Object& canvas = ScreenCanvas();
    Image& button = Panel(canvas, "Button", {0, 0}, {300, 300});
    Listen(button, "button");
    // The icon is hit first but carries no widget, so the search climbs to its parent.
    Panel(button.object(), "Icon", {50, 50}, {100, 100});
    Tap({100, 100});
    EXPECT_EQ(journal.lines[1], "button.down");
}

TEST_F(Pointers, AMaskStopsTouchesOutsideItsShape) {
    Object& canvas = ScreenCanvas();
    Image& window = Panel(canvas, "Window", {100, 100}, {200, 200});
    // The window itself must not take the touch, or a hit inside it would say nothing about its
    // content.
    window.raycastTarget = false;
    window.object().Add<Mask>();
    Listen(Panel(canvas, "Back", {0, 0}, {1080, 1920}), "back");
    // Listed after the back panel would draw over it, but it lives inside the window.
    window.object().SetSiblingIndex(1);
    Listen(Panel(window.object(), "Content", {-100, -100}, {400, 400}), "content");

    Tap({150, 150});
    // Within the content's rectangle, which spans 0 to 400, but outside the window's 100 to 300,
    // so the touch falls through to the back panel.
    Tap({50, 50});
    EXPECT_EQ(journal.lines[1], "content.down");
    EXPECT_EQ(journal.lines[6], "back.down");
}

class Buttons : public Pointers {
protected:
    Button& MakeButton(Object& canvas) {
        Image& face = Panel(canvas, "Button", {100, 100}, {300, 132});
        Button& b = face.object().Add<Button>();
        // The cast gives the fixture the same type as the member function's class, so the two go
        // together as one handler.
        b.onClick.Add(static_cast<Pointers*>(this), &Pointers::Count);
        return b;
    }
};

TEST_F(Buttons, AClickNeedsTheButtonInteractableEnabledAndInteractableGroups) {
    Object& canvas = ScreenCanvas();
    Button& b = MakeButton(canvas);
    Tap({200, 150});
    EXPECT_EQ(clicks, 1);

    // Each block switches off a single condition, taps, and switches it back on, so a count that
    // stays at 1 is down to that condition alone. The last tap shows that all of them were
    // restored.
    b.interactable = false;
    Tap({200, 150});
    EXPECT_EQ(clicks, 1);
    b.interactable = true;

    b.SetEnabled(false);
    Tap({200, 150});
    EXPECT_EQ(clicks, 1);
    b.SetEnabled(true);

    auto& group = canvas.Add<CanvasGroup>();
    group.interactable = false;
    Tap({200, 150});
    EXPECT_EQ(clicks, 1);
    group.interactable = true;

    Tap({200, 150});
    EXPECT_EQ(clicks, 2);
}

TEST_F(Buttons, ADisabledOrUninteractableButtonStillKeepsItsPressFromTheWorld) {
    Object& canvas = ScreenCanvas();
    Button& b = MakeButton(canvas);
    int unclaimed = 0;
    static int* counter = nullptr;
    counter = &unclaimed;
    ui.UnclaimedDown.Add(+[](const PointerEvent&) { ++*counter; });
    // Two ways for the button to ignore a press. Its face still covers the spot in both, so
    // neither tap may leak through to the world.
    b.interactable = false;
    Tap({200, 150});
    b.interactable = true;
    b.SetEnabled(false);
    Tap({200, 150});
    EXPECT_EQ(unclaimed, 0);
}

TEST_F(Buttons, APressedButtonDarkensAndSinksAtOnceAndAnUninteractableOneFades) {
    Object& canvas = ScreenCanvas();
    Button& b = MakeButton(canvas);
    Image& face = *canvas.FindDeep("Button")->Get<Image>();
    world.Time().timeScale = 0; // paused: the interface still answers

    ui.PointerDown(1, {200, 150});
    EXPECT_TRUE(b.IsPressed());
    // Read straight after the press with no refresh in between: the change has to happen in the
    // notice itself.
    EXPECT_EQ(face.StateTint(), b.pressedTint);
    EXPECT_EQ(face.Rectangle()->drawOffset, Vec2(0, -b.pressDepth));
    ui.PointerMove(1, {900, 150}); // slid off: it pops up again
    EXPECT_FALSE(b.IsPressed());
    EXPECT_EQ(face.Rectangle()->drawOffset, Vec2(0));
    ui.PointerUp(1, {900, 150});
    EXPECT_EQ(clicks, 0);

    b.interactable = false;
    // Changing a field sends no notice, so the new look appears with the next pass.
    ui.Refresh();
    EXPECT_EQ(face.StateTint(), b.disabledTint);
    b.interactable = true;
    b.SetEnabled(false);
    ui.Refresh();
    // Switching the component off brings back the normal tint; the faded one is kept for a button
    // that is enabled but cannot be used.
    EXPECT_EQ(face.StateTint(), b.normalTint);
}

// The frame's pass works out what the groups above each button allow on its way down the tree; it
// must agree with the groups looked up from the button itself.
TEST_F(Buttons, AButtonLooksDisabledExactlyWhenTheGroupsAboveItSaySo) {
    Object& outer = AddScreenCanvas(world, "Outer");
    UiRect& panel = Box(outer, "Panel", {0, 0}, {600, 600});
    Button& b = MakeButton(panel.object());
    Image& face = *b.object().Get<Image>();
    auto& top = outer.Add<CanvasGroup>();
    auto& middle = panel.object().Add<CanvasGroup>();
    auto& own = b.object().Add<CanvasGroup>();
    // The usable column is worked out by hand: the button's own group must allow it, and so must
    // the middle one if it is on, and the top one unless an enabled middle group ignores what is
    // above. In the seventh case the middle group would ignore the top, but it is off, so the
    // top's refusal counts.
    struct Case {
        bool top, middle, middleIgnoresAbove, middleOn, own;
        bool usable;
    };
    const Case cases[] = {
        {true, true, false, true, true, true},     {false, true, false, true, true, false},
        {false, true, true, true, true, true},     {true, false, true, true, true, false},
        {false, false, false, false, true, false}, {true, false, false, false, true, true},
        {false, true, true, false, true, false},   {true, true, false, true, false, false},
    };
    for (const Case& c : cases) {
        // The same three groups serve all the cases, so every field is set anew and nothing
        // carries over from the case before.
        top.interactable = c.top;
        middle.interactable = c.middle;
        middle.ignoreParentGroups = c.middleIgnoresAbove;
        middle.SetEnabled(c.middleOn);
        own.interactable = c.own;
        ui.Refresh();
        // The first check looks the groups up from the button, the second reads what the frame's
        // pass left on the face. Both are held to the same expected answer.
        EXPECT_EQ(GroupStateOf(b.object()).interactable, c.usable);
        EXPECT_EQ(face.StateTint(), c.usable ? b.normalTint : b.disabledTint)
            << c.top << c.middle << c.middleIgnoresAbove << c.middleOn << c.own;
    }
}

TEST_F(Buttons, AButtonHiddenByItsOwnClickLeavesTheRestOfTheReleaseSafe) {
    Object& canvas = ScreenCanvas();
    Image& face = Panel(canvas, "Closer", {100, 100}, {300, 132});
    struct Closer : Button {
        // Runs from the button's own onClick, in the middle of the release, so the object destroys
        // itself while its notices are still being delivered.
        void Close() { object().Destroy(); }
    };
    auto& closer = face.object().Add<Closer>();
    closer.onClick.Add(&closer, &Closer::Close);
    Tap({200, 150});
    // Gives the destruction a full frame to finish before the canvas is searched for the button.
    Frame();
    EXPECT_EQ(canvas.FindDeep("Closer"), nullptr);
}

} // namespace
} // namespace hr
