/*
 * Checks the timing and end state of the lucky roll by fixing its random numbers and stepping the
 * test clock. The fixture opens the window through the manager once the harness and templates are
 * in place, and the tests then call the window's methods directly and read its fields.
 * HighlightedSlot() takes the roll's position from the slot icons, so the tests follow what the
 * window shows.
 */
#include <gtest/gtest.h>

#include "../LoaderModules.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/testing/TestEngine.h"
#include "game/core/window/UIMgr.h"
#include "game/ui/LuckyUI.h"
#include "tests/game/WindowFrameTemplates.h"

namespace Game::UI {
namespace {

class LuckyUITest : public ::testing::Test {
protected:
    LuckyUITest() {
        if (!engine::Resources::HasTemplate("UI/LuckyUI"))
            engine::Resources::RegisterTemplate("UI/LuckyUI", &LuckyUI::BuildTemplate);
        lucky = static_cast<LuckyUI*>(manager.Open("LuckyUI"));
    }
    // The tests install sources that capture their locals by reference, so the source is cleared
    // here before a later draw could reach dead variables.
    ~LuckyUITest() override { engine::Random::SetIntSource({}); }

    // Scans the whole list instead of stopping at the first hit, so a second lit icon fails the
    // test; -1 means no icon is lit.
    int HighlightedSlot() const {
        int shown = -1;
        for (size_t i = 0; i < lucky->itemList.size(); ++i)
            if (lucky->itemList[i]->icon->activeSelf()) {
                EXPECT_EQ(shown, -1) << "two highlights";
                shown = static_cast<int>(i);
            }
        return shown;
    }
    std::string PanelState() const { return lucky->anim->GetCurrentAnimatorStateInfo().name; }

    engine::testing::TestEngine harness;
    Game::Testing::LoaderModules loaders;
    Testing::WindowFrameTemplates frame;
    UIMgr manager;
    LuckyUI* lucky = nullptr;
};

TEST_F(LuckyUITest, CreationHidesTheRollAreaAndEmptiesTheCaption) {
    ASSERT_NE(lucky, nullptr);
    EXPECT_FALSE(lucky->luckyRoot->activeSelf());
    EXPECT_EQ(lucky->countTxt->text(), "");
    EXPECT_EQ(lucky->itemList.size(), static_cast<size_t>(LuckyUI::kSlotCount));
}

TEST_F(LuckyUITest, RollOfFifteenStepsSlowsDownAndEndsAfterSixTenthsOfASecond) {
    // First draw: start slot 6 of 8; second: 15 steps.
    int draw = 0;
    engine::Random::SetIntSource([&](int, int) { return draw++ == 0 ? 6 : 15; });
    lucky->luckyRoot->SetActive(true);
    lucky->StartLucky();
    EXPECT_EQ(lucky->stepsLeft, 15);
    // StartLucky() already makes the first move, so move k lights slot (6 + k) % 8: 7 at once,
    // then 0, and finally 5 at k = 15.
    EXPECT_EQ(HighlightedSlot(), 7);
    harness.Step(1, 0.005f);
    EXPECT_EQ(HighlightedSlot(), 0); // wrapped after the last slot
    EXPECT_FLOAT_EQ(lucky->stepDelay, 0.010f);

    // Waits 0.005 x (1 + ... + 15) = 0.6 s in all before the end animations.
    harness.StepSeconds(0.55, 0.005f);
    // 0.005 + 0.55 = 0.555 s have passed, still short of 0.6 s; the next 0.06 s bring it to 0.615
    // s.
    EXPECT_GT(lucky->stepsLeft, 0);
    harness.StepSeconds(0.06, 0.005f);
    EXPECT_EQ(lucky->stepsLeft, 0);
    const int last = HighlightedSlot();
    EXPECT_EQ(last, (6 + 15) % 8);
    EXPECT_EQ(lucky->itemList[last]->anim->GetCurrentAnimatorStateInfo().name, "LuckglowEnd");
    EXPECT_NE(PanelState(), "LuckEnd");
    harness.StepSeconds(1.01, 0.005f);
    EXPECT_EQ(PanelState(), "LuckEnd");
}

TEST_F(LuckyUITest, ShowGivesEverySlotACountFromFourToTenAndPlaysThePanelAnimation) {
    int next = 0;
    engine::Random::SetIntSource([&](int low, int high) {
        EXPECT_EQ(low, 4);
        EXPECT_EQ(high, 11);
        // Draws run from 4 to 10 and then start over, so slot 0 gets 4 and slot 6 gets 10, the
        // highest value below the bound of 11.
        return 4 + (next++ % 7);
    });
    lucky->ShowLucky();
    EXPECT_EQ(lucky->itemList[0]->count, 4);
    EXPECT_EQ(lucky->itemList[6]->countTxt->text(), "10");
    EXPECT_EQ(PanelState(), "LuckpowerMax");
    EXPECT_FALSE(lucky->sliderRoot->activeSelf());
    lucky->EndLucky();
    EXPECT_TRUE(lucky->sliderRoot->activeSelf());
}

TEST_F(LuckyUITest, RollWithoutSlotsDoesNothing) {
    lucky->itemList.clear();
    lucky->StartLucky();
    harness.Step(5);
    EXPECT_EQ(lucky->stepsLeft, 0);
}

} // namespace
} // namespace Game::UI
