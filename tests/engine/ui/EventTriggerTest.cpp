/*
 * Attaches an EventTrigger to a single image and checks which of its entries run for a tap, a drag
 * and a press elsewhere. Each test registers labelled entries through Listen, plays pointer input,
 * steps the engine and reads the labels back from the log.
 */
#include "UiFixture.h"

#include <string>
#include <vector>

#include "engine/ui/EventTrigger.h"

namespace uitest {
namespace {

class EventTriggerTest : public UiFixture {
protected:
    // A constructor runs before gtest calls SetUp, so root must already be there from the base
    // class's construction.
    EventTriggerTest() {
        Image* image = MakeImage("Pad", root, {0, 0}, {200, 200});
        trigger = image->gameObject()->AddComponent<EventTrigger>();
    }
    void Listen(EventTriggerType type, const std::string& label) {
        auto entry = std::make_unique<EventTrigger::Entry>();
        entry->eventID = type;
        entry->callback.AddListener([this, label](PointerEventData&) { log.push_back(label); });
        trigger->triggers.push_back(std::move(entry));
    }

    EventTrigger* trigger = nullptr;
    std::vector<std::string> log;
    Vector2 center{540, 960};
};

TEST_F(EventTriggerTest, TapRunsDownUpAndClickEntriesInOrder) {
    Listen(EventTriggerType::PointerClick, "click");
    Listen(EventTriggerType::PointerDown, "down");
    Listen(EventTriggerType::PointerUp, "up");
    Listen(EventTriggerType::PointerDown, "down2");
    Tap(center);
    harness.Step();
    // Entries run in the order of the events, not of registration; the two entries for the same
    // event keep their order of registration.
    EXPECT_EQ(log, (std::vector<std::string>{"down", "down2", "up", "click"}));
}

TEST_F(EventTriggerTest, DragRunsDragEntriesOnly) {
    Listen(EventTriggerType::BeginDrag, "begin");
    Listen(EventTriggerType::Drag, "drag");
    Listen(EventTriggerType::EndDrag, "end");
    Listen(EventTriggerType::PointerClick, "click");
    Input::PointerDown(-1, center);
    harness.Step();
    // 60 units sideways is still on the pad, which reaches 100 units from its centre. The release
    // is therefore over the pressed object, and it is the drag that rules out the click.
    Input::PointerMove(-1, center + Vector2(60, 0));
    harness.Step();
    Input::PointerUp(-1, center + Vector2(60, 0));
    harness.Step();
    // Guards front() and back(), which are undefined on an empty vector.
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ(log.front(), "begin");
    EXPECT_EQ(log.back(), "end");
    EXPECT_EQ(std::count(log.begin(), log.end(), "click"), 0);
}

TEST_F(EventTriggerTest, PressOutsideReachesNoEntry) {
    Listen(EventTriggerType::PointerDown, "down");
    Tap({10, 10});
    harness.Step();
    EXPECT_TRUE(log.empty());
}

} // namespace
} // namespace uitest
