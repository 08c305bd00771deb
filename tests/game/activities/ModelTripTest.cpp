/*
 * Follows the model trip from its schedule to the puzzle window. The day count since the start
 * picks a stage row, whose id goes into the save record. Points raise modelCount and wait in
 * addCount until ClaimNewPieceRewards pays the positions they cover. The window claims first and
 * then animates from the count before the waiting pieces. Start must come before Trip or Record is
 * used, since both follow pointers without a check.
 */
#include "game/activities/ActivityWindows.h"
#include "game/activities/ModelTripActivity.h"
#include "game/activities/PuzzleRootUI.h"
#include "game/activities/PuzzleUI.h"
#include "game/content/ResourceMgr.h"
#include "game/save/ModelTripSaveData.h"
#include "game/ui/ModuleEntrance.h"
#include "tests/game/activities/ActivityFixture.h"

#include <gtest/gtest.h>

namespace Game::Testing {
namespace {

// Model trip 7 from 2026-03-01: stage 71 for three days, then stage 72 for four; each puzzle has
// ten pieces with rewards on positions 3, 5 and 10.
class ModelTripTest : public ActivityFixture {
protected:
    // Both stages belong to activity 7 and run one after the other: castDays 3 and 4 cover days 1
    // to 3 and 4 to 7.
    ModelTripTest() {
        ActivityWindows::RegisterTemplates();
        SetRows(tables->modelTripTable, "ModelTrip", kModelTripColumns, kModelTripTypes,
                "71\t7\t3\t32\t1\t10\t3|5|10\t3_100|2_20|3_500\tModelTripUI\ticon\tTrip/Map_1\n"
                "72\t7\t4\t33\t1\t10\t3|5|10\t3_100|2_20|3_500\tModelTripUI\ticon\tTrip/Map_1\n");
    }
    // The clock is set first because scheduling picks the stage from the current time. The
    // schedule runs to the end of March, far beyond the seven stage days, so a running activity
    // can be without a stage.
    void Start(const engine::DateTime& now) {
        SetUtcClock(now);
        Schedule(ActivityType::ModelTrip, 7, "2026-03-01T00:00:00", "2026-03-31T00:00:00");
    }
    ModelTripActivity& Trip() {
        return *dynamic_cast<ModelTripActivity*>(activities.GetActivity(ActivityType::ModelTrip));
    }
    // This is the live record, so values the tests write are the ones the activity works with.
    ModelTripSaveData& Record() { return *Data().activityData.modelTripData; }
    // Gives null while the window is closed or its root has no child yet, so tests run a frame
    // after opening before they ask. The puzzle is taken to be the root's first child.
    PuzzleRootUI* Puzzle() const {
        auto* window = ui.FindWindow<PuzzleUI>("PuzzleUI");
        return window && window->root && window->root->transform()->childCount() > 0
                   ? window->root->transform()->GetChild(0)->gameObject()->GetComponent<PuzzleRootUI>()
                   : nullptr;
    }
    int Coins() const { return player->GetCurrency(CurrencyType::COIN); }

    ResourceMgr resources;
};

TEST_F(ModelTripTest, StagesFollowTheDayCountAndKeepTheirPiecesWhileTheyLast) {
    Start(Utc(2026, 3, 4, 9)); // three whole days: k = 4 falls into the second stage
    EXPECT_EQ(Record().id, 72);
    // The end is that of the stage, not of the schedule: March 1 plus 3 and 4 days is March 8.
    EXPECT_EQ(Trip().GetEndTime(), Utc(2026, 3, 8));
    EXPECT_EQ(Trip().GetTokenIcon(), "UI_Puzzle033");
    EXPECT_EQ(activities.GetTokenIcon(ActivityType::ModelTrip), "UI_Puzzle033");
    ASSERT_TRUE(activities.AddPoints(ActivityType::ModelTrip, 1));
    activities.RefreshActivityStates(); // the same stage: counts stay
    EXPECT_EQ(Record().modelCount, 1);
    SetUtcClock(Utc(2026, 3, 12));
    activities.RefreshActivityStates(); // past every stage: unchanged
    EXPECT_EQ(Record().id, 72);
    EXPECT_EQ(Record().modelCount, 1);
}

TEST_F(ModelTripTest, PiecesStopAtTheFullPuzzleAndTheirRewardsComeInOneBatch) {
    Start(Utc(2026, 3, 1, 9));
    // Writing modelCount directly leaves addCount alone, so only the pieces added next are
    // waiting.
    Record().modelCount = 2;
    ASSERT_TRUE(Trip().AddPoints(3)); // pieces 3, 4 and 5
    const int coins = Coins();
    const int diamonds = player->GetDiamonds();
    // With 5 pieces of which 3 are new, positions 3 to 5 are looked at: 3 pays 100 coins and 5
    // pays 20 diamonds.
    Trip().ClaimNewPieceRewards();
    EXPECT_EQ(Coins(), coins + 100);
    EXPECT_EQ(player->GetDiamonds(), diamonds + 20);
    EXPECT_EQ(Record().rewardPosList, (std::vector<std::int32_t>{3, 5}));
    EXPECT_EQ(Record().addCount, 0);
    EXPECT_EQ(CountCalls("AnalyticsMgr.ReportEvent event_threeday S_id=7 number=71 num_model=5 num_part=0"), 1);
    ASSERT_TRUE(Trip().AddPoints(1)); // piece 6 carries nothing: no event
    Trip().ClaimNewPieceRewards();
    EXPECT_EQ(CountCalls("AnalyticsMgr.ReportEvent event_threeday S_id=7 number=71 num_model=6 num_part=0"), 0);
    // One piece short of ten, so the first call below fills the puzzle and the second is refused.
    Record().modelCount = 9;
    EXPECT_TRUE(Trip().AddPoints(1));
    EXPECT_FALSE(Trip().AddPoints(1)); // full
    Trip().ClaimNewPieceRewards();
    EXPECT_TRUE(Record().isFinish);
    EXPECT_TRUE(Trip().IsCompleted());
}

TEST_F(ModelTripTest, AFirstModelCompletionAddsAPieceAndTheHomeChainOpensThePuzzle) {
    Start(Utc(2026, 3, 1, 9));
    // With no piece waiting, the home chain has nothing to open.
    EXPECT_FALSE(activities.TryAutoPopupAny());
    ASSERT_TRUE(activities.AddPoints(ActivityType::ModelTrip, 1));
    EXPECT_TRUE(activities.TryAutoPopupAny());
    EXPECT_TRUE(IsOpen("PuzzleUI"));
    // Ending closes the window and clears isOpen, after which further points are refused.
    Trip().OnEnd();
    EXPECT_FALSE(IsOpen("PuzzleUI"));
    EXPECT_FALSE(Record().isOpen);
    EXPECT_FALSE(activities.AddPoints(ActivityType::ModelTrip, 1));
}

TEST_F(ModelTripTest, ThePuzzleAnimatesThePendingPiecesAfterGrantingTheirRewards) {
    Start(Utc(2026, 3, 1, 9));
    // Set directly, so these three count as already shown and only the next two are animated.
    Record().modelCount = 3;
    ASSERT_TRUE(Trip().AddPoints(2)); // pieces 4 and 5
    engine::GameObject* door = engine::GameObject::Create("ModelTripBtn");
    auto* entrance = door->AddComponent<UI::ModuleEntrance>();
    entrance->entranceType = EntranceType::ModelTrip;
    entrance->OnModuleEntranceClick();
    Frames(1);
    PuzzleRootUI* puzzle = Puzzle();
    ASSERT_NE(puzzle, nullptr);
    EXPECT_EQ(Record().addCount, 0); // granted at the start
    // Five pieces less the two waiting gives 3, and 3 of 10 fills the bar to 0.3. The rewards are
    // already paid, so the grant does not depend on the animation finishing.
    EXPECT_EQ(puzzle->shownPieces, 3);
    EXPECT_NEAR(puzzle->progressImg->fillAmount(), 0.3f, 1e-4);
    // The entries cover pieces not yet shown and count from zero, so index 3 hides piece 4.
    EXPECT_TRUE(puzzle->puzzleList[3]->activeSelf());
    EXPECT_TRUE(puzzle->rewardList[2]->gameObject()->activeSelf()); // position 3
    EXPECT_FALSE(puzzle->rewardList[3]->gameObject()->activeSelf());
    // The pop-up comes after the pieces have been placed, so by then the count and the bar must
    // have reached 5 of 10.
    RunUntil([&] { return IsOpen("PlayerGetRewardUI"); }, 10);
    EXPECT_EQ(puzzle->shownPieces, 5);
    EXPECT_NEAR(puzzle->progressImg->fillAmount(), 0.5f, 1e-4);
    EXPECT_TRUE(puzzle->rewardList[4]->finishObj->activeSelf());
}

TEST_F(ModelTripTest, WithoutPendingPiecesThePuzzleShowsItsProgressAtOnce) {
    Start(Utc(2026, 3, 1, 9));
    // No points are added, so addCount stays 0 and there is nothing to animate.
    Record().modelCount = 4;
    ui.Open("PuzzleUI");
    Frames(1);
    PuzzleRootUI* puzzle = Puzzle();
    ASSERT_NE(puzzle, nullptr);
    EXPECT_EQ(puzzle->shownPieces, 4);
    EXPECT_FALSE(puzzle->puzzleList[3]->activeSelf());
    EXPECT_TRUE(puzzle->puzzleList[4]->activeSelf());
    EXPECT_FALSE(puzzle->addCountObj->activeSelf());
    EXPECT_FALSE(ui.FindWindow<PuzzleUI>("PuzzleUI")->emptyObj->activeSelf()); // no note over a running stage
}

TEST_F(ModelTripTest, AScheduleBeyondEveryStageOpensANoteWithAWayBack) {
    Start(Utc(2026, 3, 20, 9)); // the schedule runs, but its stages ended on day 7
    // Id 0 means no stage was ever chosen. A record that already had a stage would keep it, as the
    // first test shows.
    EXPECT_EQ(Record().id, 0);
    auto* window = dynamic_cast<PuzzleUI*>(ui.Open("PuzzleUI"));
    ASSERT_NE(window, nullptr);
    Frames(1);
    EXPECT_EQ(Puzzle(), nullptr);
    // Checks the whole parent chain, since a note under a hidden parent would not be seen.
    ASSERT_TRUE(window->emptyObj->activeInHierarchy());
    ASSERT_EQ(ui.TopWindow(), window);
    window->BackButton()->onClick.Invoke();
    EXPECT_FALSE(IsOpen("PuzzleUI"));
}

// CellScale is static and needs no tables or windows, so this test goes without the fixture.
TEST(PuzzleCellScaleTest, RewardTypesScaleTheirCells) {
    EXPECT_FLOAT_EQ(PuzzleRootUI::CellScale(ItemType::PLAYER_BANNER, false), 0.45f);
    EXPECT_FLOAT_EQ(PuzzleRootUI::CellScale(ItemType::PLAYER_BANNER, true), 0.8f);
    EXPECT_FLOAT_EQ(PuzzleRootUI::CellScale(ItemType::INGAME_DESKTOP, true), 0.35f);
    EXPECT_FLOAT_EQ(PuzzleRootUI::CellScale(ItemType::COIN, true), 1.0f);
}

} // namespace
} // namespace Game::Testing
