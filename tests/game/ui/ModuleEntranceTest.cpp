/*
 * Tests the button that leads from the home to a feature: its countdown text, what a click opens
 * and reports, and its listener on the shared second tick. The fixture builds the button in a
 * small window and moves time by hand, with the engine clock giving the time of day and gifts.Tick
 * passing the second on. Countdown tests set the clock before creating the entrance.
 */
#include "game/ui/ModuleEntrance.h"

#include "game/core/LocalizationMgr.h"
#include "game/core/window/WindowBuilder.h"
#include "tests/game/ui/HomeFixture.h"

namespace Game::UI {
namespace {

class ModuleEntranceTest : public Testing::HomeFixture {
protected:
    // An entrance button with a countdown text, in a window of its own.
    ModuleEntrance* Entrance(EntranceType type) {
        engine::GameObject* root = engine::GameObject::Create("EntranceWindow");
        WindowBuilder::MakeWindowRoot(*root, 5, false);
        auto* button = WindowBuilder::TextButton("Button", root->transform(), {0, 0}, {300, 120}, "Go");
        auto* entrance = button->gameObject()->AddComponent<ModuleEntrance>();
        // The type and the text are assigned before the step below, because the entrance starts in
        // that step.
        entrance->entranceType = type;
        entrance->LeftTimeText = WindowBuilder::Label("LeftTime", button->transform(), {0, -80}, {300, 40}, 30);
        engine.Step(1); // the entrance starts
        return entrance;
    }
    void SetUtcClock(int hour, int minute, int second) {
        engine.SetClock(engine::DateTime(2026, 3, 4, hour, minute, second, engine::DateTimeKind::Utc).Ticks());
    }
    // The order matters: the clock moves first, so the text written during the tick is worked out
    // from the new time.
    void NextSecond() {
        engine.AdvanceClockSeconds(1.0);
        engine.Step(1, 1.0f); // a second of unscaled frame time
        gifts.Tick();
    }
};

TEST_F(ModuleEntranceTest, TheSpinCountdownRunsToTheEndOfTheUtcDay) {
    // The first reading comes one second later, at 23:59:30, which leaves 30 seconds to midnight
    // UTC.
    SetUtcClock(23, 59, 29);
    ModuleEntrance* spin = Entrance(EntranceType::SeasonSpin);
    NextSecond();
    EXPECT_EQ(spin->LeftTimeText->text(), "00:00:30");
    NextSecond();
    EXPECT_EQ(spin->LeftTimeText->text(), "00:00:29");
}

TEST_F(ModuleEntranceTest, ABattlePassEntranceWithoutAnEndShowsZero) {
    SetUtcClock(12, 0, 0);
    ModuleEntrance* pass = Entrance(EntranceType::Bp);
    NextSecond();
    EXPECT_EQ(pass->LeftTimeText->text(), "00:00:00");
}

TEST_F(ModuleEntranceTest, CountdownTextsByTimeLeft) {
    using engine::TimeSpan;
    const std::string oneDay = LocalizationMgr::GetText("Activity_Spin_dealline3");
    const std::string days = LocalizationMgr::GetText("Activity_Spin_dealline2");
    // From one day up, whole days are shown and the rest is dropped, so 1 day 5 hours reads as "1"
    // with its own text key. Below a day it is hours, minutes and seconds, and a negative span is
    // held at zero.
    EXPECT_EQ(ModuleEntrance::CountdownText(TimeSpan(1, 5, 0, 0)), "1" + oneDay);
    EXPECT_EQ(ModuleEntrance::CountdownText(TimeSpan(3, 0, 0, 1)), "3" + days);
    EXPECT_EQ(ModuleEntrance::CountdownText(TimeSpan(0, 5, 4, 3)), "05:04:03");
    EXPECT_EQ(ModuleEntrance::CountdownText(TimeSpan(0, 0, 0, -5)), "00:00:00");
}

TEST_F(ModuleEntranceTest, AClickOpensTheFeatureAndReportsIt) {
    Entrance(EntranceType::Task);
    ASSERT_TRUE(Click("EntranceWindow/Button"));
    EXPECT_TRUE(Asked("TaskMainUI"));
    EXPECT_EQ(CountCalls("AnalyticsMgr.ReportEvent brick_click type=3 state=1"), 1);
}

TEST_F(ModuleEntranceTest, AnActivityEntranceOpensItsActivity) {
    Entrance(EntranceType::SeasonSpin);
    ASSERT_TRUE(Click("EntranceWindow/Button"));
    EXPECT_EQ(CountCalls("ActivityMgr.OpenUI(2)"), 1);
}

TEST_F(ModuleEntranceTest, ADestroyedEntranceLeavesTheSecondTick) {
    ModuleEntrance* entrance = Entrance(EntranceType::Task);
    EXPECT_EQ(gifts.SecondListenerCount(), 1u);
    // Destroys within the call, so the listener has to be gone without another frame or tick.
    engine::DestroyImmediate(entrance->gameObject());
    EXPECT_EQ(gifts.SecondListenerCount(), 0u);
}

} // namespace
} // namespace Game::UI
