/*
 * Drives a queue of delayed actions by hand with Tick and reads the order of execution from a
 * string. Add takes the action, then the hold time after it runs, then the delay before it runs.
 * Just the head entry makes progress, so a later entry's delay starts when the entries before it
 * have left.
 */
#include "game/core/input/DelayedActionQueue.h"

#include <gtest/gtest.h>

#include <string>

namespace Game {

namespace {

// The action keeps a reference to the log, so the tests declare the log before the queue and it
// outlives the stored actions. The name is copied.
DelayedAction::Action Recorder(std::string& log, const std::string& name) {
    return DelayedAction::Action([&log, name] { log += name; });
}

} // namespace

TEST(DelayedActionQueueTest, EntriesRunOnePerTickInOrder) {
    std::string log;
    DelayedActionQueue queue;
    queue.Add(Recorder(log, "A"), 0.0f, 0.0f);
    queue.Add(Recorder(log, "B"), 0.0f, 0.0f);
    queue.Tick(0.1f);
    EXPECT_EQ(log, "A");
    queue.Tick(0.1f);
    EXPECT_EQ(log, "AB");
    EXPECT_EQ(queue.Count(), 0u);
}

TEST(DelayedActionQueueTest, DelayCountsDownBeforeTheActionRuns) {
    std::string log;
    DelayedActionQueue queue;
    queue.Add(Recorder(log, "A"), 0.0f, 1.0f);
    queue.Tick(0.5f);
    queue.Tick(0.5f);
    // The delay falls from 1.0 to 0.5 to 0, but the tick that uses it up does not run the action;
    // the next one does.
    EXPECT_EQ(log, "");
    queue.Tick(0.5f);
    EXPECT_EQ(log, "A");
}

TEST(DelayedActionQueueTest, HoldTimeKeepsTheHeadAndLaterEntriesWait) {
    std::string log;
    DelayedActionQueue queue;
    queue.Add(Recorder(log, "A"), 1.0f, 0.0f);
    queue.Add(Recorder(log, "B"), 0.0f, 0.5f);
    queue.Tick(0.5f); // A runs, hold 0.5 left
    queue.Tick(0.5f); // hold runs out, A leaves
    EXPECT_EQ(log, "A");
    EXPECT_EQ(queue.Count(), 1u);
    queue.Tick(0.5f); // B's delay only starts now
    EXPECT_EQ(log, "A");
    queue.Tick(0.5f);
    EXPECT_EQ(log, "AB");
}

TEST(DelayedActionQueueTest, CancelDeactivatesEveryEntryOfTheActionAndDropsThemAtTheHead) {
    std::string log;
    DelayedActionQueue queue;
    DelayedAction::Action a = Recorder(log, "A");
    queue.Add(a, 5.0f, 0.0f);
    queue.Add(Recorder(log, "B"), 0.0f, 0.0f);
    queue.Add(a, 5.0f, 0.0f);
    // Cancel marks both entries of this action but removes nothing, so the count stays 3. Each
    // later tick then takes one entry off the head: A dropped, B run, A dropped.
    queue.Cancel(a);
    EXPECT_EQ(queue.Count(), 3u);
    queue.Tick(0.1f); // cancelled A dropped without running
    EXPECT_EQ(queue.Count(), 2u);
    queue.Tick(0.1f);
    queue.Tick(0.1f);
    EXPECT_EQ(log, "B");
    EXPECT_EQ(queue.Count(), 0u);
}

TEST(DelayedActionQueueTest, CancelWithNoneAndEntriesWithoutActionAreHarmless) {
    DelayedActionQueue queue;
    queue.Add(std::nullopt, 0.0f, 0.0f);
    queue.Cancel(std::nullopt);
    queue.Tick(0.1f);
    EXPECT_EQ(queue.Count(), 0u);
    queue.Tick(0.1f); // empty queue
}

TEST(DelayedActionQueueTest, ActionRunsOnceAndMayQueueMore) {
    std::string log;
    DelayedActionQueue queue;
    queue.Add(DelayedAction::Action([&] {
                  log += "A";
                  // The action adds to the queue while Tick is running it, so the queue must cope
                  // with growing at that moment.
                  queue.Add(Recorder(log, "C"), 0.0f, 0.0f);
              }),
              0.25f, 0.0f);
    queue.Tick(0.1f);
    queue.Tick(0.1f);
    queue.Tick(0.1f);
    // The hold of 0.25 falls to 0.15, 0.05 and below zero over three ticks, so C gets its turn on
    // the fourth.
    EXPECT_EQ(log, "A");
    queue.Tick(0.1f);
    EXPECT_EQ(log, "AC");
}

} // namespace Game
