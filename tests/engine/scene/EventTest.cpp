#include "engine/scene/Events.h"

#include <gtest/gtest.h>

#include "engine/WorldFixture.h"

namespace hr {
namespace {

struct Listener : Component {
    std::vector<int> got;
    Event<int>* event = nullptr;
    void Take(int v) { got.push_back(v); }
    void TakeAndLeave(int v) {
        got.push_back(v);
        event->Remove(this, &Listener::TakeAndLeave);
    }
    void AddAnother(int v) {
        got.push_back(v);
        event->Add(this, &Listener::Take);
    }
};

class Events : public testing::WorldTest {};

TEST_F(Events, HandlersRunInOrderAndEqualOnesRemoveTheLastCopy) {
    Event<int> e;
    auto& a = world.CreateObject("a").Add<Listener>();
    e.Add(&a, &Listener::Take);
    e.Add(&a, &Listener::Take);
    e.Raise(1);
    e.Remove(&a, &Listener::Take);
    e.Raise(2);
    e.Remove(&a, &Listener::TakeAndLeave); // never added: nothing changes
    e.Raise(3);
    EXPECT_EQ(a.got, (std::vector<int>{1, 1, 2, 3}));
    e.Remove(&a, &Listener::Take);
    EXPECT_FALSE(e.HasHandlers());
}

TEST_F(Events, ARaiseWalksTheListAsItStoodWhenItBegan) {
    Event<int> e;
    auto& a = world.CreateObject("a").Add<Listener>();
    a.event = &e;
    e.Add(&a, &Listener::TakeAndLeave);
    e.Add(&a, &Listener::AddAnother);
    e.Raise(1); // TakeAndLeave removes itself and AddAnother adds Take: neither changes this raise
    EXPECT_EQ(a.got, (std::vector<int>{1, 1}));
    e.Raise(2); // AddAnother, Take
    EXPECT_EQ(a.got, (std::vector<int>{1, 1, 2, 2}));
}

TEST_F(Events, AHandlerOfADestroyedComponentIsSkipped) {
    Event<int> e;
    Object& o = world.CreateObject("a");
    auto& a = o.Add<Listener>();
    e.Add(&a, &Listener::Take);
    o.Destroy();
    Frame();
    e.Raise(1); // would touch freed memory if called
    EXPECT_EQ(e.Count(), 1u);
    auto& b = world.CreateObject("b").Add<Listener>();
    e.Add(&b, &Listener::Take);
    EXPECT_EQ(e.Count(), 1u); // the dead one was dropped while rebuilding
}

void Loose(int) {}

TEST_F(Events, TheRegistryCountsOnlyHandlersThatCanStillRunOnEventsThatStillExist) {
    const std::size_t before = EventRegistry::LiveHandlers();
    Object& o = world.CreateObject("a");
    auto& a = o.Add<Listener>();
    {
        Event<int> gone;
        gone.Add(&Loose);
        gone.Add(&a, &Listener::Take);
        EXPECT_EQ(EventRegistry::LiveHandlers(), before + 2);
        Event<int> copy = gone; // a copy holds the same handlers, counted once more
        EXPECT_EQ(EventRegistry::LiveHandlers(), before + 4);
    }
    EXPECT_EQ(EventRegistry::LiveHandlers(), before);
    Event<int> kept;
    kept.Add(&a, &Listener::Take);
    o.Destroy();
    Frame();
    EXPECT_EQ(kept.Count(), 1u);
    EXPECT_EQ(EventRegistry::LiveHandlers(), before); // its owner is gone: it would never run
}

} // namespace
} // namespace hr
