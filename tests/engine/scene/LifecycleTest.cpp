/*
 * Checks when components receive their hooks and in what order. Small recording components write a
 * line to a shared journal from each hook, and the tests drive the world by frames and compare the
 * journal with the expected lines. Creation and enabling happen as soon as an object is live,
 * starting waits for the next frame, and destruction waits for the end of one. The later tests
 * cover per-frame hook order and the release of shared resources.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/WorldFixture.h"

namespace hr {
namespace {

using testing::Journal;

// Journals its lifecycle hooks under its name. The name is read when a hook runs, not when the
// component is added, so a test can rename it in between and see which came first.
class Recorder : public Component {
public:
    Recorder(Journal& journal, std::string name) : journal(journal), name(std::move(name)) {}
    Journal& journal;
    std::string name;
    int frames = 0;

private:
    void OnCreated() override { journal.Add(name + ".created"); }
    void OnEnabled() override { journal.Add(name + ".enabled"); }
    void OnStarted() override { journal.Add(name + ".started"); }
    // Frames are counted rather than journalled, so the journal comparisons hold lifecycle lines
    // only.
    void OnFrame() override { ++frames; }
    void OnDisabled() override { journal.Add(name + ".disabled"); }
    void OnDestroyed() override { journal.Add(name + ".destroyed"); }
};

class Lifecycle : public testing::WorldTest {
protected:
    Journal journal;
};

TEST_F(Lifecycle, ATemplateIsWiredWholeThenCreatedAndEnabledInAuthoredOrder) {
    world.RegisterTemplate("Pair", [&](Object& root) {
        root.Add<Recorder>(journal, "a");
        Object& child = root.AddChild("child");
        auto& b = child.Add<Recorder>(journal, "b");
        // Nothing runs while the template is still being built.
        EXPECT_TRUE(journal.lines.empty());
        // Renamed after Add but before the template is finished. The expected "b2.created" shows
        // that the hook ran only once the whole tree was built.
        b.name = "b2";
    });
    world.Instantiate("Pair", nullptr);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"a.created", "a.enabled", "b2.created", "b2.enabled"}));
    journal.lines.clear();
    Frame();
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"a.started", "b2.started"}));
}

TEST_F(Lifecycle, StartedRunsOnceBeforeTheFirstFrameSoCallersCanConfigureFirst) {
    Object& o = world.CreateObject("o");
    auto& r = o.Add<Recorder>(journal, "r");
    // The object is already live, but OnStarted hasn't run yet, so it sees the new name.
    r.name = "configured";
    EXPECT_EQ(r.frames, 0);
    Frame();
    Frame();
    EXPECT_EQ(journal.lines.back(), "configured.started");
    EXPECT_EQ(r.frames, 2);
    EXPECT_EQ(std::count(journal.lines.begin(), journal.lines.end(), "configured.started"), 1);
}

TEST_F(Lifecycle, AnInactiveObjectGetsNoHooksUntilFirstShown) {
    Object& parent = world.Spawn("parent", [&](Object& root) {
        root.SetActive(false);
        root.AddChild("c").Add<Recorder>(journal, "c");
    });
    Frame();
    EXPECT_TRUE(journal.lines.empty());
    // The first Show makes up for the creation held back while the parent was inactive. Later
    // hiding and showing only disables and enables, as creation happens once.
    parent.Show();
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"c.created", "c.enabled"}));
    parent.Hide();
    parent.Show();
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"c.created", "c.enabled", "c.disabled", "c.enabled"}));
}

TEST_F(Lifecycle, DestructionWaitsForTheEndOfTheFrameAndDisablesBeforeDestroying) {
    Object& a = world.CreateObject("a");
    a.Add<Recorder>(journal, "a");
    a.AddChild("b").Add<Recorder>(journal, "b");
    Ref<Object> ref(a);
    Frame();
    journal.lines.clear();
    a.Destroy();
    // Destroy only marks the object. The Ref stays valid and no hook has run until the frame ends.
    EXPECT_TRUE(ref);
    EXPECT_TRUE(journal.lines.empty());
    Frame();
    EXPECT_FALSE(ref);
    // The whole tree is disabled before any of it is destroyed, parent before child in both
    // passes, so a disable hook can still reach its relatives.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"a.disabled", "b.disabled", "a.destroyed", "b.destroyed"}));
}

TEST_F(Lifecycle, ARefGoesEmptyWithItsTargetAndIsNotFooledBySlotReuse) {
    Object& a = world.CreateObject("a");
    Ref<Recorder> r(a.Add<Recorder>(journal, "a"));
    a.Destroy();
    Frame();
    EXPECT_FALSE(r);
    // A new object may take the freed slot; the old Ref still reads empty.
    Object& b = world.CreateObject("b");
    b.Add<Recorder>(journal, "b");
    EXPECT_FALSE(r);
    EXPECT_EQ(r.Get(), nullptr);
}

TEST_F(Lifecycle, LoadingASceneDisablesEverythingBeforeFreeingThenStartsTheNewOneAndKeepsSurvivors) {
    world.RegisterScene("One", 0, [&](Object& root) {
        root.AddChild("x").Add<Recorder>(journal, "x");
        root.AddChild("y").Add<Recorder>(journal, "y");
    });
    world.RegisterScene("Two", 1, [&](Object& root) { root.Add<Recorder>(journal, "two"); });
    ASSERT_TRUE(world.LoadScene("One"));
    Frame();
    Object& keeper = world.CreateObject("keeper");
    keeper.Add<Recorder>(journal, "keeper");
    keeper.KeepAcrossLoads();
    // Lets the keeper start now, so that its own hooks don't show up in the journal of the load
    // below.
    Frame();
    journal.lines.clear();
    // Scenes can be loaded by the number they were registered with as well as by name; 1 is "Two".
    ASSERT_TRUE(world.LoadScene(1));
    Frame();
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"x.disabled", "y.disabled", "x.destroyed", "y.destroyed",
                                                       "two.created", "two.enabled", "two.started"}));
    EXPECT_EQ(world.ActiveScene(), "Two");
    EXPECT_NE(world.FindObject("keeper"), nullptr);
    EXPECT_FALSE(world.LoadScene("Nowhere"));
}

TEST_F(Lifecycle, AComponentDisabledKeepsItsObjectLiveAndStopsItsFrames) {
    Object& o = world.CreateObject("o");
    auto& r = o.Add<Recorder>(journal, "r");
    Frame();
    r.SetEnabled(false);
    Frame();
    // Only the first frame counted; the one spent disabled added nothing.
    EXPECT_EQ(r.frames, 1);
    r.SetEnabled(true);
    Frame();
    EXPECT_EQ(r.frames, 2);
}

// Components that override some per-frame hooks and leave the rest to the default.
class FrameOnly : public Component {
public:
    FrameOnly(Journal& journal, std::string name) : journal(journal), name(std::move(name)) {}
    Journal& journal;
    std::string name;
    std::function<void()> onFrame;

private:
    void OnFrame() override {
        journal.Add(name + ".frame");
        if (onFrame) onFrame();
    }
};

class LateOnly : public Component {
public:
    LateOnly(Journal& journal, std::string name) : journal(journal), name(std::move(name)) {}
    Journal& journal;
    std::string name;

private:
    void OnLateFrame() override { journal.Add(name + ".late"); }
    void OnPhysicsStep() override { journal.Add(name + ".step"); }
};

// Has both a frame hook and a late hook, which shows that each hook keeps its own order of
// components.
class FrameAndLate : public FrameOnly {
public:
    using FrameOnly::FrameOnly;

private:
    void OnLateFrame() override { journal.Add(name + ".late"); }
};

TEST_F(Lifecycle, EachPerFrameHookReachesTheComponentsThatHaveOneInTheOrderTheyBecameLive) {
    Object& o = world.CreateObject("o");
    auto& a = o.Add<FrameAndLate>(journal, "a");
    auto& b = o.Add<LateOnly>(journal, "b");
    auto& c = o.Add<FrameOnly>(journal, "c");
    auto expectFrame = [&](const std::vector<std::string>& lines, const char* when) {
        journal.lines.clear();
        // One frame of 0.02 s is expected to bring exactly one physics step, hence a single
        // "b.step" in each list.
        Frame(0.02f);
        EXPECT_EQ(journal.lines, lines) << when;
    };
    // A short first frame gets the starts over with, so the lists below begin from a steady state.
    Frame(0.001f);
    journal.lines.clear();
    // The defaults a component left alone are skipped from the second frame on; its own hooks are not.
    for (int i = 0; i < 3; ++i) expectFrame({"b.step", "a.frame", "c.frame", "a.late", "b.late"}, "steady");

    // Coming back live joins each of its hooks at the end, the defaults it left still skipped.
    a.SetEnabled(false);
    // Rejoining puts a behind c for frames. In the late order a first goes behind b, then b
    // rejoins behind a, which restores a, b.
    a.SetEnabled(true);
    b.SetEnabled(false);
    b.SetEnabled(true);
    expectFrame({"b.step", "c.frame", "a.frame", "a.late", "b.late"}, "re-enabled");

    // One switched off by another's frame misses that frame's later hooks, and gets them again once back.
    c.onFrame = [&] { b.SetEnabled(false); };
    // The physics step comes before the frame hooks, so b has already stepped when c disables it;
    // only its late hook is lost.
    expectFrame({"b.step", "c.frame", "a.frame", "a.late"}, "disabled mid-frame");
    c.onFrame = [&] { b.SetEnabled(true); };
    // The reverse case: b was still off at the physics step, but is back in time for the late
    // hooks of the same frame.
    expectFrame({"c.frame", "a.frame", "a.late", "b.late"}, "enabled mid-frame");
    c.onFrame = nullptr;
    expectFrame({"b.step", "c.frame", "a.frame", "a.late", "b.late"}, "after");
}

TEST_F(Lifecycle, ResourcesAreReleasedOnlyWhenNothingElseHoldsThem) {
    int made = 0;
    world.RegisterResource<std::string>("greeting", [&] {
        ++made;
        return std::make_shared<std::string>("hello");
    });
    auto held = world.Load<std::string>("greeting");
    { auto again = world.Load<std::string>("greeting"); }
    EXPECT_EQ(made, 1);
    // The result is the number of resources released: 0 while held keeps the string, 1 once it is
    // reset. Loading twice ran the factory only once.
    EXPECT_EQ(world.ReleaseUnused(), 0);
    held.reset();
    EXPECT_EQ(world.ReleaseUnused(), 1);
    EXPECT_EQ(world.Load<std::string>("missing"), nullptr);
}

} // namespace
} // namespace hr
