/*
 * Exercises a messenger that maps integer ids to ordered lists of typed callbacks. The first
 * listener added under an id fixes the signature that later adds, removals and broadcasts must
 * match, until the last listener is removed and the id is free again. Most tests register
 * callbacks that append to a shared list, broadcast, and compare the list to see who ran and in
 * what order.
 */
#include "game/core/EventMessenger.h"

#include "engine/core/Debug.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

namespace Game {
namespace {

using Messenger = EventMessenger;

// GoogleTest builds a new fixture for each test, so ids and recorded calls do not carry over. Both
// callbacks capture this and write to the fixture's own list.
class EventMessengerTest : public ::testing::Test {
protected:
    Messenger messenger;
    std::vector<std::string> calls;
    Messenger::Callback<> a{[this] { calls.push_back("A"); }};
    Messenger::Callback<> b{[this] { calls.push_back("B"); }};
};

TEST_F(EventMessengerTest, ConstructionRegistersTheInstance) { EXPECT_EQ(EventMessenger::Instance(), &messenger); }

TEST_F(EventMessengerTest, ListenersRunInOrderAddedAndRemoveTakesLastOccurrence) {
    messenger.AddListener(1, a);
    messenger.AddListener(1, b);
    // The same callback may be registered twice and then runs twice.
    messenger.AddListener(1, a);
    messenger.Broadcast(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "B", "A"}));

    calls.clear();
    messenger.RemoveListener(1, a);
    messenger.Broadcast(1);
    // Taking the last A out of A, B, A leaves A, B; taking the first would have left B, A.
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "B"}));
}

TEST_F(EventMessengerTest, ArgumentsReachTypedListeners) {
    std::string seen;
    Messenger::Callback<int, std::string, bool, double> four{[&](int i, std::string s, bool f, double d) {
        seen = std::to_string(i) + s + (f ? "T" : "F") + std::to_string(int(d));
    }};
    messenger.AddListener(5, four);
    // The argument types match the callback's parameters exactly, with the text wrapped in
    // std::string for that reason. The pieces 3, x, T and 9 join to "3xT9".
    messenger.Broadcast(5, 3, std::string("x"), true, 9.0);
    EXPECT_EQ(seen, "3xT9");
}

TEST_F(EventMessengerTest, AddingOtherSignatureRaisesAndKeepsListeners) {
    messenger.AddListener(2, a);
    Messenger::Callback<int> oneArg{[](int) {}};
    try {
        messenger.AddListener(2, oneArg);
        // Reached just when no exception is thrown. FAIL ends the test at once.
        FAIL() << "expected ListenerException";
    } catch (const Messenger::ListenerException& e) {
        // The whole text is compared, including the way the callback types are spelled, so
        // changing the wording or the type names breaks this test.
        EXPECT_STREQ(e.what(), "Attempting to add listener with inconsistent signature for event type 2. Current "
                               "listeners have type Game.EventMessenger.Callback<> and listener being added has type "
                               "Game.EventMessenger.Callback<int>");
    }
    messenger.Broadcast(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"A"}));
}

TEST_F(EventMessengerTest, BroadcastRules) {
    messenger.Broadcast(99); // never added: nothing happens
    // An id without listeners has no signature to clash with, so arguments are accepted too.
    messenger.Broadcast(99, 1);
    messenger.AddListener(3, a);
    try {
        messenger.Broadcast(3, 42);
        FAIL() << "expected BroadcastException";
    } catch (const Messenger::BroadcastException& e) {
        EXPECT_STREQ(e.what(),
                     "Broadcasting message '3' but listeners have a different signature than the broadcaster.");
    }
    // The mismatch is found before a listener is called.
    EXPECT_TRUE(calls.empty());
}

TEST_F(EventMessengerTest, RemovingLastListenerFreesTheId) {
    messenger.AddListener(4, a);
    messenger.RemoveListener(4, a);
    EXPECT_FALSE(messenger.HasEntry(4));
    int got = 0;
    // An int callback fits under id 4 now because removing the last listener also dropped the old
    // signature.
    messenger.AddListener(4, Messenger::Callback<int>{[&](int v) { got = v; }});
    messenger.Broadcast(4, 8);
    EXPECT_EQ(got, 8);
}

TEST_F(EventMessengerTest, RemovingWithOtherSignatureIsACastError) {
    messenger.AddListener(10, a);
    EXPECT_THROW(messenger.RemoveListener(10, Messenger::Callback<int>{[](int) {}}), std::bad_cast);
    // The failed removal must leave the registered listener in place.
    messenger.Broadcast(10);
    EXPECT_EQ(calls, (std::vector<std::string>{"A"}));
}

TEST_F(EventMessengerTest, ListenerErrorStopsTheRestAndReachesTheBroadcaster) {
    Messenger::Callback<> thrower{[] { throw std::runtime_error("listener failed"); }};
    messenger.AddListener(11, a);
    messenger.AddListener(11, thrower);
    messenger.AddListener(11, b);
    // The exception passes through Broadcast with its own type. The first listener has already run
    // by then, and b, which comes after the thrower, is skipped.
    EXPECT_THROW(messenger.Broadcast(11), std::runtime_error);
    EXPECT_EQ(calls, (std::vector<std::string>{"A"}));
}

TEST_F(EventMessengerTest, RemovingUnknownListenerDoesNothing) {
    // Id 6 has no entry yet; the second removal below covers an id that exists but does not hold
    // b.
    messenger.RemoveListener(6, a);
    messenger.AddListener(6, a);
    messenger.RemoveListener(6, b);
    messenger.Broadcast(6);
    EXPECT_EQ(calls, (std::vector<std::string>{"A"}));
}

TEST_F(EventMessengerTest, ChangesDuringBroadcastApplyToTheNextOne) {
    Messenger::Callback<> adder{[&] {
        calls.push_back("adder");
        // The list changes while it is being broadcast. The run in progress must keep to the
        // listeners it started with, so b is not called here.
        messenger.AddListener(7, b);
    }};
    messenger.AddListener(7, adder);
    messenger.Broadcast(7);
    EXPECT_EQ(calls, (std::vector<std::string>{"adder"}));
}

TEST_F(EventMessengerTest, CleanupKeepsOnlyPermanentIds) {
    messenger.AddListener(7, a);
    messenger.AddListener(8, b);
    messenger.AddListener(9, a);
    messenger.MarkAsPermanent(7);
    // Marking an id twice must have no further effect.
    messenger.MarkAsPermanent(7);
    messenger.Cleanup();
    EXPECT_TRUE(messenger.HasEntry(7));
    EXPECT_FALSE(messenger.HasEntry(8));
    EXPECT_FALSE(messenger.HasEntry(9));
}

TEST_F(EventMessengerTest, PrintEventTableWritesHeaderEntriesAndFooter) {
    messenger.AddListener(12, a);
    // Capture starts after the listener is added, so the three entries counted below come from the
    // printing alone.
    engine::Debug::LogCapture capture;
    messenger.PrintEventTable();
    const auto entries = capture.entries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].message, "\t\t\t=== MESSENGER PrintEventTable ===");
    // Searching with rfind from position 0 can match just at the start, so this is a prefix test
    // and the rest of the line stays open.
    EXPECT_EQ(entries[1].message.rfind("\t\t\t12\t\t", 0), 0u);
    EXPECT_EQ(entries[2].message, "\n");
}

} // namespace
} // namespace Game
