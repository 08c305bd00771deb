#include "tests/game/build/BuildFixture.h"

#include "game/build/BuildingBox.h"
#include "game/build/TilesIcon.h"

#include <gtest/gtest.h>

namespace Game::Testing {
namespace {

using BE::BuildStageRoot;

struct GroupCase {
    std::vector<int> weights;
    int start;
    int before;
    int expectedEnd;
};

TEST(BuildStageRootGrouping, GroupEndsWithTheStepThatReachesTheWeightLimit) {
    const std::vector<GroupCase> cases = {
        {{10, 30, 5}, 0, -1, 1},   // 40 exactly ends the group
        {{39, 0, 0, 1}, 0, -1, 3}, // all four
        {{100}, 0, -1, 0},         // one heavy step alone
        {{0, 0, 0}, 0, -1, 2},     // never reaching the limit stops at the last step
        {{5, 10, 30, 5}, 1, 0, 2}, // a later group counts on from the previous end
        {{5, 10}, 2, 1, 1},        // no step left keeps the end
    };
    for (const GroupCase& test : cases)
        EXPECT_EQ(BuildStageRoot::GroupEnd(test.weights, test.start, test.before, BuildStageRoot::kStepWeight),
                  test.expectedEnd)
            << "start " << test.start;
}

TEST(BuildStageRootGrouping, FirstEverPartUsesTheTutorialGroups) {
    EXPECT_EQ(BuildStageRoot::TutorialGroupEnd(1), 1);
    EXPECT_EQ(BuildStageRoot::TutorialGroupEnd(2), 2);
    EXPECT_EQ(BuildStageRoot::TutorialGroupEnd(3), 4);
    EXPECT_EQ(BuildStageRoot::TutorialGroupEnd(5), 6);
    EXPECT_EQ(BuildStageRoot::TutorialGroupEnd(7), -1);
    EXPECT_EQ(BuildStageRoot::TutorialGroupEnd(4), -1);
}

class BuildStageRootTest : public BuildFixture {};

TEST_F(BuildStageRootTest, InitRebuildsTheBaseStepAndMakesTheGhostsOfTheFirstStep) {
    Start();
    ASSERT_EQ(stage->buildStageList.size(), 3u);
    EXPECT_EQ(stage->curPart, 1);
    EXPECT_EQ(stage->curStep, 1);
    EXPECT_EQ(stage->stepCount, 1); // tutorial group {1}
    EXPECT_EQ(stage->partBrickCount, 9);
    ASSERT_EQ(stage->pendingTargets.size(), 1u);
    EXPECT_EQ(stage->pendingTargets.front()->BricksID, "3004");
    EXPECT_TRUE(stage->buildStageList[0]->isClosed);
    const auto record = Data().LoadStageRecord(kModel);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->finishWaves, 1);
    EXPECT_EQ(record->maxWaves, 1);
    ASSERT_EQ(stage->trayIcons.size(), 1u);
    EXPECT_EQ(stage->trayIcons.front()->countTxt->text, "0/1");
}

TEST_F(BuildStageRootTest, InitOutsideTheBuildSceneLogicDoesNothing) {
    stage = BuildScene::BuildStage();
    stage->Init();
    EXPECT_TRUE(stage->buildStageList.empty());
    EXPECT_EQ(Data().LoadStageRecord(kModel), nullptr);
}

TEST_F(BuildStageRootTest, InitWithoutAModelRowStops) {
    Start(4242);
    EXPECT_EQ(stage->modelTemplate, nullptr);
    EXPECT_TRUE(stage->pendingTargets.empty());
    EXPECT_EQ(Data().LoadStageRecord(4242), nullptr);
}

TEST_F(BuildStageRootTest, InitWithoutAStageRecordStops) {
    Start(1001); // a model the player never entered
    EXPECT_EQ(stage->modelTemplate, nullptr);
    EXPECT_TRUE(stage->pendingTargets.empty());
    EXPECT_EQ(Data().LoadStageRecord(1001), nullptr);
}

TEST_F(BuildStageRootTest, LaterPartShowsOnlyItsGroupAndHidesTheSkippedOne) {
    ASSERT_TRUE(player->OpenSet(1001));
    ASSERT_EQ(player->EnterSet(1001, -1), 1001);
    player->GetStageData(1001)->stageID = 1; // part 1 finished
    Start(1001);
    ASSERT_NE(stage->modelTemplate, nullptr);
    EXPECT_EQ(stage->curPart, 2);
    auto group = [&](const char* name) {
        return stage->modelTemplate->transform()->Find(std::string("ModelSet/") + name)->gameObject();
    };
    EXPECT_FALSE(group("Group0")->activeSelf());
    EXPECT_TRUE(group("Group1")->activeSelf());
    EXPECT_FALSE(group("Group2")->activeSelf()) << "a skipped group is hidden";
    EXPECT_EQ(stage->curPartRoot->gameObject()->name, "Stage2");
    EXPECT_TRUE(stage->isGroupFirstPart);
    EXPECT_EQ(stage->curStep, 1) << "the first part of a group keeps its base step built";
    EXPECT_EQ(stage->pendingTargets.size(), 3u);
}

TEST_F(BuildStageRootTest, ResumedPartRebuildsTheSavedStepsAndDropsTheRestAtOnce) {
    player->SaveStageRecord(2, 2);
    StageData* data = Data().GetOrLoadStageData(kModel);
    data->maxWaves = 2;
    data->finishWaves = 2;
    Start();
    EXPECT_TRUE(stage->isResumed);
    EXPECT_EQ(stage->curStep, 2);
    EXPECT_EQ(stage->stepCount, 2);
    EXPECT_EQ(stage->finishTilesCount, 1); // step 1 counted, step 0 never
    EXPECT_TRUE(stage->buildStageList[1]->isClosed);
    EXPECT_EQ(stage->pendingTargets.size(), 4u);
    EXPECT_TRUE(StepUntil([&] { return stage->looseBricks.size() == 4u; }));
    EXPECT_FALSE(stage->bag->gameObject()->activeSelf()) << "no bag when resuming";
}

TEST_F(BuildStageRootTest, FinishStageRunsOnce) {
    Start();
    PlaceholderCalls::StartRecording();
    stage->PassStage();
    stage->FinishStage();
    EXPECT_EQ(CountCalls("AnalyticsMgr.ReportGameplayProgress(2,1003,1)"), 1);
    EXPECT_EQ(player->GetStageData(kModel)->stageID, 1);
    EXPECT_EQ(player->GetFinishSessionState().expGained, 9);
}

TEST_F(BuildStageRootTest, AutoBuildAnswersOnlyWhenAGhostAndAMatchingLooseBrickExist) {
    Start();
    EXPECT_FALSE(stage->AutoBuidling(0)) << "bag still closed";
    stage->isCanAuto = true;
    stage->isShowPack = false;
    EXPECT_FALSE(stage->AutoBuidling(0)) << "no loose brick yet";
    stage->CreatePack();
    ASSERT_TRUE(StepUntil([&] { return stage->looseBricks.size() == 1u; }));
    stage->looseBricks.front()->matID = 21; // another colour than its ghost
    EXPECT_FALSE(stage->AutoBuidling(0)) << "no pair: the caller spends no tip item";
    EXPECT_EQ(stage->autoUseCount, 0);
    stage->looseBricks.front()->matID = stage->pendingTargets.front()->matID;
    stage->isCanAuto = true;
    PlaceholderCalls::StartRecording();
    ASSERT_TRUE(stage->AutoBuidling(1));
    EXPECT_EQ(stage->autoUseCount, 1);
    EXPECT_EQ(CountCalls("AnalyticsMgr.ReportGameplayProgress(3,1003,1)"), 1);
    ASSERT_TRUE(StepUntil([&] { return stage->pendingTargets.empty(); }, 3.0)) << "the brick flies in and lands";
    EXPECT_TRUE(StepUntil([&] { return stage->curStep == 2; }, 3.0));
}

TEST_F(BuildStageRootTest, BookPagingStaysWithinTheSteps) {
    Start();
    stage->AddStage(5);
    EXPECT_EQ(stage->shownStep, 2);
    stage->AddStage(-9);
    EXPECT_EQ(stage->shownStep, 0);
}

TEST_F(BuildStageRootTest, ExitClearsTheSavedProgress) {
    Start();
    stage->ExitStage();
    EXPECT_EQ(Data().LoadStageRecord(kModel), nullptr);
    EXPECT_EQ(player->GetStageData(kModel)->maxWaves, 0);
}

} // namespace
} // namespace Game::Testing
