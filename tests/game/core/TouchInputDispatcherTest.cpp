/*
 * Feeds pointer events into the engine's input and checks which calls the dispatcher makes on its
 * handler, recorded as a short string. A test queues pointer changes, then Frame steps the engine,
 * which turns them into touches, and ticks the dispatcher, which passes them on with a mark for
 * touches over UI. Screen size and event system are static state, so the fixture puts them back
 * after each test.
 */
#include "game/core/input/TouchInputDispatcher.h"
#include "game/core/input/MultiTouchTracker.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/UISystem.h"

#include <gtest/gtest.h>

#include <string>

namespace Game {

namespace {

using engine::Input;

// Records "<call><finger>" with a "*" for touches over the UI.
class RecordingHandler : public ITouchHandler {
public:
    void CancelTouches() override { log += "c"; }
    void OnTouchEnded(const TouchPoint& touch) override { Note("e", touch); }
    void OnTouchBegan(const TouchPoint& touch) override { Note("b", touch); }
    void OnTouchMoved(const TouchPoint& touch) override { Note("m", touch); }

    std::string log;

private:
    void Note(const char* call, const TouchPoint& touch) {
        log += call + std::to_string(touch.fingerId) + (touch.isOverUI ? "*" : "");
    }
};

class TouchInputDispatcherTest : public ::testing::Test {
protected:
    // Fixes the screen size so that (540, 960) is exactly its centre.
    TouchInputDispatcherTest() { engine::Screen::SetResolution(1080, 1920, false); }
    // This body runs before the engine member is destroyed. Without the reset, an event system
    // disabled by one test would stay disabled for the next.
    ~TouchInputDispatcherTest() override {
        engine::ui::EventSystem::current().Reset();
        engine::Screen::ResetToDefaults();
    }

    // A centred 200 x 200 raycast-target image on a root canvas.
    static void AddCentredImage() {
        engine::GameObject* canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::ui::Canvas>();
        canvas->AddComponent<engine::ui::CanvasScaler>();
        engine::GameObject* panel = engine::GameObject::Create("Panel", canvas->transform());
        auto* rect = panel->AddComponent<engine::RectTransform>();
        // With both anchors on the same point the size delta is the full size of the image, not an
        // addition to a stretched one.
        rect->SetAnchorMin({0.5f, 0.5f});
        rect->SetAnchorMax({0.5f, 0.5f});
        rect->SetSizeDelta({200.0f, 200.0f});
        panel->AddComponent<engine::ui::Image>();
        // Settles the rectangles now, so a hit test doesn't depend on a frame having run.
        engine::ui::UISystem::UpdateLayout();
    }

    // Latches the fed pointer transitions as a frame's touches, then ticks the dispatcher.
    void Frame(TouchInputDispatcher& dispatcher) {
        // The step must come first, because the tick reads the touches that the step has just
        // latched.
        engine.Step();
        dispatcher.Tick(1.0f / 60.0f);
    }

    engine::testing::TestEngine engine;
};

} // namespace

TEST_F(TouchInputDispatcherTest, PhasesMapToBeganMovedAndEnded) {
    RecordingHandler handler;
    TouchInputDispatcher dispatcher(&handler);
    Input::PointerDown(0, {10.0f, 10.0f});
    Frame(dispatcher);
    Input::PointerMove(0, {20.0f, 10.0f});
    Frame(dispatcher);
    // A resting finger is still reported as moved, which gives the second "m0" in the log.
    Frame(dispatcher); // stationary
    Input::PointerUp(0, {20.0f, 10.0f});
    Frame(dispatcher);
    Input::PointerDown(1, {30.0f, 10.0f});
    Frame(dispatcher);
    // A pointer cancelled by the system arrives as an ended touch, "e1"; the "c" entry comes from
    // CancelTouches alone.
    Input::PointerCancel(1);
    Frame(dispatcher);
    EXPECT_EQ(handler.log, "b0m0m0e0b1e1");
}

TEST_F(TouchInputDispatcherTest, EveryCurrentTouchIsForwardedInIndexOrder) {
    RecordingHandler handler;
    TouchInputDispatcher dispatcher(&handler);
    Input::PointerDown(0, {10.0f, 10.0f});
    // Finger 1 is missing on purpose: the dispatcher has to walk the current touches, not count
    // through finger ids.
    Input::PointerDown(2, {20.0f, 10.0f});
    Frame(dispatcher);
    EXPECT_EQ(handler.log, "b0b2");
}

TEST_F(TouchInputDispatcherTest, MouseIsNotATouch) {
    RecordingHandler handler;
    TouchInputDispatcher dispatcher(&handler);
    // Pointer id -1 is the mouse and must not produce a touch.
    Input::PointerDown(-1, {10.0f, 10.0f});
    Frame(dispatcher);
    EXPECT_EQ(handler.log, "");
}

TEST_F(TouchInputDispatcherTest, TouchesOverAUiGraphicAreMarked) {
    AddCentredImage();
    RecordingHandler handler;
    TouchInputDispatcher dispatcher(&handler);
    // The first finger lands in the middle of the image and the second near a screen corner, well
    // outside it.
    Input::PointerDown(0, {540.0f, 960.0f});
    Input::PointerDown(1, {20.0f, 20.0f});
    Frame(dispatcher);
    EXPECT_EQ(handler.log, "b0*b1");
    EXPECT_TRUE(TouchInputDispatcher::IsOverUI({540.0f, 960.0f}));
    EXPECT_FALSE(TouchInputDispatcher::IsOverUI({20.0f, 20.0f}));
}

TEST_F(TouchInputDispatcherTest, NothingIsOverUiWithoutAnActiveEventSystem) {
    AddCentredImage();
    // The image still lies under the point, so the disabled event system alone makes the answer
    // false.
    engine::ui::EventSystem::current().enabled = false;
    EXPECT_FALSE(TouchInputDispatcher::IsOverUI({540.0f, 960.0f}));
}

TEST_F(TouchInputDispatcherTest, DisabledDispatcherForwardsNothing) {
    RecordingHandler handler;
    TouchInputDispatcher dispatcher(&handler);
    dispatcher.SetEnabled(false);
    // Disabling cancels at once, without waiting for a tick and even when no finger is down.
    EXPECT_EQ(handler.log, "c");
    Input::PointerDown(0, {10.0f, 10.0f});
    Frame(dispatcher);
    EXPECT_EQ(handler.log, "c");
    dispatcher.SetEnabled(true);
    // Finger 0 went down while the dispatcher was off, and that start is not replayed. A handler
    // must therefore cope with a move for a finger it has never seen begin.
    Input::PointerMove(0, {12.0f, 10.0f});
    Frame(dispatcher);
    EXPECT_EQ(handler.log, "cm0");
}

TEST_F(TouchInputDispatcherTest, DisablingCancelsTrackedFingersOnce) {
    MultiTouchTracker tracker;
    std::string cancelled;
    tracker.TouchCancelled.Add([&cancelled](TouchPoint touch) { cancelled += std::to_string(touch.fingerId); });
    TouchInputDispatcher dispatcher(&tracker);
    Input::PointerDown(0, {10.0f, 10.0f});
    Input::PointerDown(1, {20.0f, 10.0f});
    Frame(dispatcher);
    ASSERT_EQ(tracker.TrackedTouches().size(), 2u);

    dispatcher.SetEnabled(false);
    EXPECT_EQ(cancelled, "01");
    EXPECT_FALSE(dispatcher.IsEnabled());
    // The tracker has no fingers left after the first cancel, so disabling again adds nothing to
    // the string.
    dispatcher.SetEnabled(false);
    EXPECT_EQ(cancelled, "01");
}

TEST_F(TouchInputDispatcherTest, NoHandlerIsHarmless) {
    TouchInputDispatcher dispatcher(nullptr);
    Input::PointerDown(0, {10.0f, 10.0f});
    // Both the tick with a live touch and the cancel on disabling have to get by without a
    // handler.
    Frame(dispatcher);
    dispatcher.SetEnabled(false);
    EXPECT_FALSE(dispatcher.IsEnabled());
}

} // namespace Game
