/*
 * Checks the order, identity and lifetime of handlers in Event. The handlers append a name and the
 * raised value to one shared list, so comparing that list shows which handlers ran, in what order
 * and with which argument. The fixture empties the list before each test, and tests that raise in
 * several stages clear it in between.
 */
#include "engine/text/Event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

std::vector<std::string> gCalls;

void FreeHandler(int value) { gCalls.push_back("free" + std::to_string(value)); }

struct Listener {
    std::string name;
    void OnRaise(int value) { gCalls.push_back(name + std::to_string(value)); }
};

struct Tagged {
    int tag = 0;
};

// Tagged comes first, so the Listener part normally sits at another address than the whole object.
struct DerivedListener : Tagged, Listener {};

class EventTest : public ::testing::Test {
protected:
    void SetUp() override { gCalls.clear(); }
    using Calls = std::vector<std::string>;
};

TEST_F(EventTest, SameHandlerAddedTwiceRunsTwiceAndRemoveTakesTheLast) {
    Event<int> event;
    Listener a{"a"};
    Listener b{"b"};
    event.Add(&a, &Listener::OnRaise);
    event.Add(FreeHandler);
    event.Add(&b, &Listener::OnRaise);
    event.Add(&a, &Listener::OnRaise);
    event.Raise(1);
    EXPECT_EQ(gCalls, (Calls{"a1", "free1", "b1", "a1"}));

    gCalls.clear();
    // The listener was added first and last. Removing takes the last entry, so "a" still runs
    // before the others.
    EXPECT_TRUE(event.Remove(&a, &Listener::OnRaise));
    event.Add(FreeHandler);
    EXPECT_TRUE(event.Remove(FreeHandler));
    event.Raise(2);
    EXPECT_EQ(gCalls, (Calls{"a2", "free2", "b2"}));

    Listener unknown{"u"};
    EXPECT_FALSE(event.Remove(&unknown, &Listener::OnRaise));
    EXPECT_EQ(event.Count(), 3u);
}

TEST_F(EventTest, BaseClassHandlersOfDerivedObjectsKeepTheirIdentity) {
    Event<int> event;
    DerivedListener derived;
    derived.name = "d";
    event.Add(&derived, &Listener::OnRaise);
    event.Raise(4);
    // Removal passes a base pointer although the handler was added through a derived one; both
    // must be reduced to the same address to match.
    EXPECT_TRUE(event.Remove(static_cast<Listener*>(&derived), &Listener::OnRaise));
    EXPECT_TRUE(event.Empty());
    EXPECT_EQ(gCalls, (Calls{"d4"}));
}

TEST_F(EventTest, LambdasAreIdentifiedByTheirId) {
    Event<int> event;
    const auto first = event.Add([](int v) { gCalls.push_back("x" + std::to_string(v)); });
    event.Add([](int v) { gCalls.push_back("y" + std::to_string(v)); });
    EXPECT_TRUE(event.Remove(first));
    EXPECT_FALSE(event.Remove(first));
    event(3);
    EXPECT_EQ(gCalls, (Calls{"y3"}));
}

TEST_F(EventTest, ChangesDuringARaiseApplyFromTheNextRaise) {
    Event<int> event;
    Event<int>::HandlerId selfId = 0;
    Event<int>::HandlerId laterId = 0;
    // The ids are captured by reference because laterId is assigned only after this handler has
    // been added.
    event.Add([&](int v) {
        gCalls.push_back("first" + std::to_string(v));
        event.Remove(laterId);
        event.Add(FreeHandler);
    });
    selfId = event.Add([&](int v) {
        gCalls.push_back("self" + std::to_string(v));
        event.Remove(selfId);
    });
    laterId = event.Add([](int v) { gCalls.push_back("later" + std::to_string(v)); });
    event.Raise(1);
    EXPECT_EQ(gCalls, (Calls{"first1", "self1", "later1"}));

    gCalls.clear();
    event.Raise(2);
    // The FreeHandler added in the first raise runs once; the one added during this raise has to
    // wait.
    EXPECT_EQ(gCalls, (Calls{"first2", "free2"}));
}

TEST_F(EventTest, AHandlerMayClearOrDestroyTheEvent) {
    auto event = std::make_unique<Event<int>>();
    // The event is destroyed while Raise is still running, yet the second handler is called, so
    // Raise must keep its handler list alive independently of the event.
    event->Add([&](int) { event.reset(); });
    event->Add([](int v) { gCalls.push_back("after" + std::to_string(v)); });
    event->Raise(5);
    EXPECT_EQ(event, nullptr);
    EXPECT_EQ(gCalls, (Calls{"after5"}));

    Event<> plain;
    int runs = 0;
    plain.Add([&] {
        ++runs;
        plain.Clear();
    });
    plain.Raise();
    plain.Raise();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(plain.Empty());
}

} // namespace
} // namespace engine
