/*
 * Covers the number display used for the town's resources: how it writes times and values, and how
 * its shown value runs to a target. The shown value moves only when Tick is called, and Tick goes
 * by engine time, so the last test steps the harness before each Tick until the run ends and the
 * finish message arrives.
 */
#include "game/townkit/ProgressValueDisplay.h"

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/testing/TestEngine.h"

#include <gtest/gtest.h>

namespace BE {
namespace {

using Mode = ProgressValueDisplay::DisplayMode;

// Both a component and a receiver, so a message addressed to its game object can reach it. It
// keeps the last message and argument for the test to compare.
class Listener : public engine::MonoBehaviour, public ProgressValueDisplay::IMessageReceiver {
public:
    void OnDisplayMessage(const std::string& message, engine::GameObject* argument) override {
        heard = message;
        with = argument;
    }
    std::string heard;
    engine::GameObject* with = nullptr;
};

TEST(ProgressValueDisplayTest, FormatTimeKeepsTheTwoLargestUnits) {
    struct Case {
        std::int64_t seconds;
        const char* text;
    } cases[] = {
        {0, "0S"},       {59, "59S"},    {60, "1M "},      {61, "1M 1S"},      {3600, "1H "},
        {3661, "1H 1M"}, {86400, "1D "}, {90061, "1D 1H"}, {86399, "23H 59M"}, {172800 + 7200, "2D 2H"},
    };
    for (const Case& c : cases) EXPECT_EQ(ProgressValueDisplay::FormatTime(c.seconds), c.text) << c.seconds;
}

TEST(ProgressValueDisplayTest, ModesWriteTheShownValue) {
    ProgressValueDisplay display(Mode::VALUE, 0, 100000, 12345.7);
    // The fraction is dropped: 12345.7 shows as 12,345 and not 12,346.
    EXPECT_EQ(display.ToString(), "12,345");
    display.SetMode(Mode::VALUEwithMAX);
    EXPECT_EQ(display.ToString(), "12,345 / 100,000");
    display.SetMode(Mode::TIME);
    // 12345 s is 3 h (10800) and 25 min (1500) with 45 s left over, which are not shown.
    EXPECT_EQ(display.ToString(), "3H 25M");
    display.SetMode(Mode::NONE);
    EXPECT_EQ(display.ToString(), "");
    // The ratio is measured from the minimum: (150 - 100) / (300 - 100) = 0.25.
    EXPECT_DOUBLE_EQ(ProgressValueDisplay(Mode::VALUE, 100, 300, 150).GetRatio(), 0.25);
}

TEST(ProgressValueDisplayTest, RunsToItsClampedTargetFasterAndFasterThenSendsItsMessage) {
    engine::testing::TestEngine harness;
    auto* listener = engine::GameObject::Create("Hud")->AddComponent<Listener>();
    auto* text = engine::GameObject::Create("Gold")->AddComponent<engine::ui::Text>();
    ProgressValueDisplay display(Mode::VALUE, 0, 1000, 0);
    display.SetText(text);
    display.SetFinishMessage(listener->gameObject(), "GoldDone", text->gameObject());
    display.SetTarget(5000);
    EXPECT_DOUBLE_EQ(display.GetTarget(), 1000);
    EXPECT_TRUE(display.IsAnimating());
    double last = 0, lastStep = 0;
    int ticks = 0;
    // The limit of 100 ticks makes a display that never arrives fail the test instead of hanging
    // it.
    while (display.IsAnimating() && ticks < 100) {
        harness.Step();
        display.Tick();
        const double step = display.GetShown() - last;
        // The last step is cut short at the target and may be smaller than the one before, so it
        // is left out of the comparison.
        if (display.IsAnimating()) {
            EXPECT_GT(step, lastStep);
        }
        last = display.GetShown();
        lastStep = step;
        ++ticks;
    }
    EXPECT_FALSE(display.IsAnimating());
    EXPECT_DOUBLE_EQ(display.GetShown(), 1000);
    EXPECT_EQ(text->text(), "1,000");
    EXPECT_EQ(listener->heard, "GoldDone");
    EXPECT_EQ(listener->with, text->gameObject());
    // The change applies to the target, 1000 - 400 = 600, and the value has to run downwards as
    // well.
    display.AddToTarget(-400);
    while (display.IsAnimating()) display.Tick();
    EXPECT_DOUBLE_EQ(display.GetShown(), 600);
}

} // namespace
} // namespace BE
