/*
 * Tests guides that run as a chain of steps from the Guide table, with small tables written by
 * each test. Starting a step switches the input off and reports its id; finishing it saves its
 * SAVE id and goes on to the row named in NEXT. When there is no next row the guide ends, giving
 * back the input and clearing its state. The tests set the guide's running flag by hand, because a
 * step does not start without it.
 */
#include "engine/ui/EventSystem.h"
#include "game/core/boot/GameMain.h"
#include "game/tables/TableMgr.h"
#include "game/tasks/GuideMgr.h"
#include "tests/game/collection/ThemeFixture.h"

#include <string>
#include <vector>

namespace Game::Testing {
namespace {

// The booted game's guide module over Guide table rows put in by the test.
class GuideTableStepsTest : public ThemeFixture {
protected:
    struct Step {
        int id;
        float delay;
        const char* window;
        int save;
        int next;
    };

    void SetUp() override {
        ThemeFixture::SetUp();
        guide = GuideMgr::Instance();
        ASSERT_NE(guide, nullptr);
        // The two lists record the ids in the order in which steps start and finish, which is what
        // the chain is checked against.
        guide->onTableStepStart.AddListener([this](int id) { started.push_back(id); });
        guide->onTableStepFinish.AddListener([this](int id) { finished.push_back(id); });
    }
    void TearDown() override {
        // The event system is shared, and a test that stops in the middle of a step would leave
        // the input off for the tests after it.
        engine::ui::EventSystem::current().enabled = true;
        ThemeFixture::TearDown();
    }
    // The Guide table holds exactly these rows.
    static void UseSteps(const std::vector<Step>& steps) {
        // The text has three heading lines, for column names, types and a third row of marks,
        // before the data rows.
        std::string text =
            "ID\tDELAY\tPAUSE\tPASS\tCLICK\tSCENE\tCANVAS\tFRAME\tUI\tTEXT\tEFFECT\tTARGET\tDOTIMES\tSAVE\tNEXT\tAF\n"
            "int\tfloat\tint\tfloat\tint\tint\tint\tstring\tstring\tstring\tstring\tstring\tint\tint\tint\tstring\n"
            "n\tn\tn\tn\tn\tn\tn\tn\tn\tn\tn\tn\tn\tn\tn\tn\n";
        // The tabs have to line up with the 16 columns above. The unused number columns get 0 and
        // the unused text columns stay empty, so {2, 1.5f, "MainUI", 0, 3} puts MainUI under UI, 0
        // under SAVE and 3 under NEXT.
        for (const Step& step : steps)
            text += std::to_string(step.id) + "\t" + std::to_string(step.delay) + "\t0\t0\t0\t0\t0\t\t" + step.window +
                    "\t\t\t\t0\t" + std::to_string(step.save) + "\t" + std::to_string(step.next) + "\t\n";
        ASSERT_TRUE(TableMgr::Instance()->guideTable.ReadFromString("Table/Guide", text, false));
    }
    // Points into the table, so identity can be compared; an id without a row is expected to give
    // null.
    static const Guide_TableItem* Row(int id) { return TableMgr::Instance()->guideTable.GetItemByID(id); }
    static bool InputOn() { return engine::ui::EventSystem::current().enabled; }
    bool Logged(const std::string& line) { return engine.log().Contains(engine::LogType::Log, line); }

    GuideMgr* guide = nullptr;
    std::vector<int> started;
    std::vector<int> finished;
};

TEST_F(GuideTableStepsTest, AChainOfStepsHoldsTheInputOffSavesItsIdsAndEndsWithTheGameRunningAgain) {
    UseSteps({{1, 0.5f, "MainUI", 41, 2}, {2, 1.5f, "MainUI", 0, 3}, {3, 0.0f, "MainUI", 43, 0}});
    // The resource window is closed first, so that finding it at the end shows that the guide
    // opened it again.
    Windows().Close("ResourceUI");
    engine.Step();
    ASSERT_FALSE(Windows().FindWindow<UIObject>("ResourceUI"));
    // This is the state a running guide would hold. All of it, the pause included, must be undone
    // when the chain ends.
    guide->isTableGuide = true;
    guide->reopenResourceUI = true;
    guide->actionSteps.push_back({GuideActionType::Click, "StartRoot/StartButton", true});
    GameMain::Instance()->SetIsPause(true);

    ASSERT_TRUE(guide->StartTableStep(Row(1)));
    EXPECT_EQ(guide->currentTableStep, Row(1));
    EXPECT_FLOAT_EQ(guide->currentStepDelay, 0.5f);
    EXPECT_EQ(started, std::vector<int>{1});
    EXPECT_FALSE(InputOn());
    EXPECT_TRUE(Logged("StartAction 1"));
    EXPECT_TRUE(Logged("GuideMgrMask:Disable"));

    // One call does both halves: it finishes step 1, saves id 41 and starts step 2. The input
    // stays off in between.
    guide->FinishTableStep();
    EXPECT_EQ(finished, std::vector<int>{1});
    EXPECT_TRUE(Player().IsGuideFinished(41));
    EXPECT_EQ(guide->currentTableStep, Row(2));
    EXPECT_FLOAT_EQ(guide->currentStepDelay, 1.5f);
    EXPECT_FALSE(InputOn());

    guide->FinishTableStep();
    EXPECT_EQ(guide->lastFinishedStepId, 2);
    EXPECT_FALSE(Player().IsGuideFinished(0)); // a SAVE of 0 records nothing
    // Step 3 has NEXT 0, so this call ends the whole guide and not just the step.
    guide->FinishTableStep();
    EXPECT_EQ(started, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(finished, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(Player().IsGuideFinished(43));
    EXPECT_EQ(guide->lastFinishedStepId, 3);
    EXPECT_TRUE(InputOn());
    EXPECT_TRUE(Logged("GuideMgrMask:Enable"));
    EXPECT_FALSE(GameMain::Instance()->IsPause());
    EXPECT_TRUE(Windows().FindWindow<UIObject>("ResourceUI"));
    EXPECT_FALSE(guide->isTableGuide);
    EXPECT_EQ(guide->currentTableStep, nullptr);
    EXPECT_FALSE(guide->reopenResourceUI);
    EXPECT_TRUE(guide->actionSteps.empty());
}

TEST_F(GuideTableStepsTest, AStepStartsOnlyWhileATableGuideRuns) {
    UseSteps({{1, 0.5f, "MainUI", 0, 0}});
    // The row is valid and the refusal comes from the flag alone. With the flag set, a null row is
    // refused as well, and neither attempt reports a start or touches the input.
    EXPECT_FALSE(guide->StartTableStep(Row(1)));
    guide->isTableGuide = true;
    EXPECT_FALSE(guide->StartTableStep(nullptr));
    EXPECT_TRUE(started.empty());
    EXPECT_TRUE(InputOn());
    EXPECT_EQ(guide->currentTableStep, nullptr);
    guide->FinishTableStep(); // no step: nothing to finish
    EXPECT_TRUE(finished.empty());
    EXPECT_TRUE(guide->isTableGuide);
}

TEST_F(GuideTableStepsTest, ANextStepThatIsMissingEndsTheGuideWithTheInputBack) {
    UseSteps({{1, 0.0f, "MainUI", 0, 9}});
    guide->isTableGuide = true;
    ASSERT_TRUE(guide->StartTableStep(Row(1)));
    // NEXT names row 9, which the table does not have. The failed start is logged and the guide
    // ends, since otherwise the input would stay off with no step left to finish.
    guide->FinishTableStep();
    EXPECT_TRUE(Logged("Guide StartAction Fail!! 9"));
    EXPECT_TRUE(InputOn());
    EXPECT_FALSE(guide->isTableGuide);
    EXPECT_EQ(guide->currentTableStep, nullptr);
}

TEST_F(GuideTableStepsTest, AWaitingTableGuideNeedsItsRowAndItsOpenWindow) {
    UseSteps({{1, 0.0f, "MainUI", 0, 0}, {2, 0.0f, "TaskMainUI", 0, 0}});
    struct Case {
        int id;
        int kept;
    };
    // Row 2 needs a window that is not open and row 7 does not exist, so the id stays 0. Row 1 is
    // accepted, and the last attempt with 2 shows that a refusal keeps the id already waiting.
    for (const Case& attempt : {Case{2, 0}, Case{7, 0}, Case{1, 1}, Case{2, 1}}) {
        guide->TrySetWaitingTableGuide(attempt.id);
        EXPECT_EQ(guide->waitingTableGuideId, attempt.kept) << attempt.id;
    }
}

} // namespace
} // namespace Game::Testing
