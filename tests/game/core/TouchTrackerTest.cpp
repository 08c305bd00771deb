/*
 * Calls the two touch trackers directly, with no engine or dispatcher, and compares the events
 * they raise with a string of letters and finger ids. One tracker follows a single finger until it
 * ends or is cancelled, the other follows a set of fingers. Both must ignore calls for fingers
 * they don't track, so that listeners see a matching start before each move or end.
 */
#include "game/core/input/MultiTouchTracker.h"
#include "game/core/input/SingleTouchTracker.h"

#include <gtest/gtest.h>

#include <string>

namespace Game {

namespace {

TouchPoint Touch(int finger, float x = 0.0f) { return TouchPoint{finger, {x, 0.0f}, false}; }

// Records "<event><finger>" for each raised event.
template <class Tracker>
void Record(Tracker& tracker, std::string& log) {
    // The listeners hold the log by reference, so it has to live as long as the tracker may raise
    // events.
    tracker.TouchBegan.Add([&log](TouchPoint t) { log += "b" + std::to_string(t.fingerId); });
    tracker.TouchMoved.Add([&log](TouchPoint t) { log += "m" + std::to_string(t.fingerId); });
    tracker.TouchEnded.Add([&log](TouchPoint t) { log += "e" + std::to_string(t.fingerId); });
    tracker.TouchCancelled.Add([&log](TouchPoint t) { log += "c" + std::to_string(t.fingerId); });
}

} // namespace

TEST(SingleTouchTrackerTest, SecondFingerIsIgnoredEntirely) {
    SingleTouchTracker tracker;
    std::string log;
    Record(tracker, log);
    tracker.OnTouchBegan(Touch(1));
    tracker.OnTouchBegan(Touch(2));
    tracker.OnTouchMoved(Touch(2));
    tracker.OnTouchEnded(Touch(2));
    tracker.OnTouchMoved(Touch(1, 5.0f));
    ASSERT_TRUE(tracker.TrackedTouch());
    // A move also updates the stored touch, not just the listeners.
    EXPECT_EQ(tracker.TrackedTouch()->position.x, 5.0f);
    tracker.OnTouchEnded(Touch(1));
    EXPECT_EQ(log, "b1m1e1");
    EXPECT_FALSE(tracker.TrackedTouch());
    // Finger 2 is accepted now because finger 1 has ended. Its earlier start was dropped, not
    // queued, so it needs a new one.
    tracker.OnTouchBegan(Touch(2));
    EXPECT_EQ(log, "b1m1e1b2");
}

TEST(SingleTouchTrackerTest, CancelRaisesOnceForTheTrackedTouch) {
    SingleTouchTracker tracker;
    std::string log;
    Record(tracker, log);
    // Nothing is tracked yet, so this cancel raises no event; the same holds for the last one
    // below.
    tracker.CancelTouches();
    tracker.OnTouchBegan(Touch(3));
    tracker.CancelTouches();
    tracker.CancelTouches();
    EXPECT_EQ(log, "b3c3");
    EXPECT_FALSE(tracker.TrackedTouch());
}

TEST(MultiTouchTrackerTest, UnknownFingersAreIgnoredAndEachFingerIsTracked) {
    MultiTouchTracker tracker;
    std::string log;
    Record(tracker, log);
    tracker.OnTouchMoved(Touch(9));
    tracker.OnTouchEnded(Touch(9));
    tracker.OnTouchBegan(Touch(1));
    tracker.OnTouchBegan(Touch(2));
    // Finger 1 is already tracked, so a second start raises nothing and adds no second entry.
    tracker.OnTouchBegan(Touch(1));
    tracker.OnTouchMoved(Touch(2));
    tracker.OnTouchEnded(Touch(1));
    EXPECT_EQ(log, "b1b2m2e1");
    EXPECT_EQ(tracker.TrackedTouches().size(), 1u);
}

TEST(MultiTouchTrackerTest, CancelRaisesOncePerTrackedTouchThenNone) {
    MultiTouchTracker tracker;
    std::string log;
    Record(tracker, log);
    tracker.OnTouchBegan(Touch(4));
    tracker.OnTouchBegan(Touch(2));
    tracker.CancelTouches();
    tracker.CancelTouches();
    // Cancelling goes by ascending finger id, so 2 comes before 4 although 4 began first.
    EXPECT_EQ(log, "b4b2c2c4");
    EXPECT_TRUE(tracker.TrackedTouches().empty());
}

TEST(TouchEventTest, RemovedListenerIsNotCalled) {
    MultiTouchTracker tracker;
    int calls = 0;
    // Kept in a variable so that the same listener can be handed to Remove later.
    TouchEvent::Listener listener([&calls](TouchPoint) { ++calls; });
    tracker.TouchBegan.Add(listener);
    tracker.OnTouchBegan(Touch(1));
    tracker.TouchBegan.Remove(listener);
    tracker.OnTouchBegan(Touch(2));
    EXPECT_EQ(calls, 1);
}

} // namespace Game
