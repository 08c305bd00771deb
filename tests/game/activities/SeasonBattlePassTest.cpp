/*
 * Checks the rules of a battle pass season against its save record. Points earned in play wait in
 * getExp, and AddExp turns points into levels. Reached levels are then claimed once each on the
 * free and the premium side. Scheduling another season resets the record, while ending one leaves
 * the progress in place. Tests usually write the record directly to reach a state and then call
 * the activity, so the order of those writes and calls matters.
 */
#include "game/activities/ActivityWindows.h"
#include "game/activities/SeasonBattlePassActivity.h"
#include "game/save/BattlePassData.h"
#include "game/tasks/GuideMgr.h"
#include "game/ui/PlayerGetRewardUI.h"
#include "tests/game/activities/ActivityFixture.h"

#include <gtest/gtest.h>

namespace Game::Testing {
namespace {

// Season 7: 30 levels of 25 points, 20 diamonds a level to skip; every level gives 10 coins free
// and 5 diamonds premium, level 5 gives set 2001 and 7 coins free.
class SeasonBattlePassTest : public ActivityFixture {
protected:
    SeasonBattlePassTest() {
        ActivityWindows::RegisterTemplates();
        SetRows(
            tables->battlePassInfoTable, "BattlePassInfo", kPassInfoColumns, kPassInfoTypes,
            "7\t5\tSeason\t28\t33\t30\t25\t6\t20\tcoin7\tSeasonBattlePassUI\tIcon_BP\tSeasonBattlePassPremuimUI\t2\n"
            "8\t5\tNext\t28\t33\t30\t25\t6\t20\tcoin8\tSeasonBattlePassUI\tIcon_BP\tSeasonBattlePassPremuimUI\t\n");
        // Row ids are season times 100 plus level, 701 to 730 and 801 to 830, so the two seasons
        // never share a row.
        std::string rows;
        for (int season : {7, 8})
            for (int level = 1; level <= 30; ++level)
                rows += std::to_string(season * 100 + level) + "\t" + std::to_string(season) + "\t" +
                        (level == 5 ? "5_2001|3_7" : "3_10") + "\t2_5\n";
        SetRows(tables->battlePassLevelTable, "BattlePassLevel", kPassLevelColumns, kPassLevelTypes, rows);
        // The date has to lie inside the schedule before Begin runs, or the season would not
        // start.
        SetUtcClock(Utc(2026, 3, 2));
        Begin(7);
    }
    // Both seasons use the same dates, so Begin(8) replaces season 7 without moving the clock.
    void Begin(int season) { Schedule(ActivityType::BattlePass, season, "2026-03-01T00:00:00", "2026-03-29T00:00:00"); }
    SeasonBattlePassActivity& Pass() {
        return *dynamic_cast<SeasonBattlePassActivity*>(activities.GetActivity(ActivityType::BattlePass));
    }
    // A live reference: setting a field here changes what the activity sees in its next call.
    BattlePassData& Record() { return *Data().activityData.battlePassData; }
    int Coins() const { return player->GetCurrency(CurrencyType::COIN); }

    GuideMgr guide;
};

TEST_F(SeasonBattlePassTest, ASeasonStartsWithPendingPointsAndPartsAddToThem) {
    EXPECT_EQ(Record().id, 7);
    // A new season hands out one level's worth of points, which wait as pending and do not raise
    // the level yet.
    EXPECT_EQ(Record().getExp, 25);
    EXPECT_TRUE(Record().isOpen);
    EXPECT_TRUE(Pass().HasClaimableReward()); // 25 pending points light the red dot
    EXPECT_EQ(Pass().GetTokenIcon(), "coin7");
    EXPECT_EQ(activities.GetEndTime(ActivityType::BattlePass), Utc(2026, 3, 29));
    ASSERT_EQ(player->EnterSet(1003, -1), 1003);
    player->FinishPart(1, 20);
    EXPECT_EQ(Record().getExp, 35); // ten points a part
    activities.RefreshActivityStates();
    EXPECT_EQ(Record().getExp, 35); // the same season goes on
}

TEST_F(SeasonBattlePassTest, TheEndKeepsTheProgressAndTheNextSeasonStartsAfresh) {
    // Level, purchase and claimed list are given values so that the test can tell what the end
    // keeps from what the new season clears.
    Record().level = 3;
    Record().isBuy = true;
    Record().rewardLevelList = {1};
    activities.OpenUI(ActivityType::BattlePass, {});
    ASSERT_TRUE(IsOpen("SeasonBattlePassUI"));
    Pass().OnEnd();
    EXPECT_FALSE(IsOpen("SeasonBattlePassUI"));
    // The end clears the id and isOpen only as far as checked here, and the level stays readable.
    EXPECT_EQ(Record().id, 0);
    EXPECT_FALSE(Record().isOpen);
    EXPECT_EQ(Record().level, 3);
    EXPECT_FALSE(activities.AddPoints(ActivityType::BattlePass, 10));
    // Ordinary points are refused once the season is over, but bonus points skip that check: 25 +
    // 4 = 29.
    Pass().AddBonusExp(4); // a BP_EXP reward still counts
    EXPECT_EQ(Record().getExp, 29);
    Begin(8);
    EXPECT_EQ(Record().id, 8);
    EXPECT_EQ(Record().level, 0);
    EXPECT_FALSE(Record().isBuy);
    EXPECT_TRUE(Record().rewardLevelList.empty());
    // The pending points start again at 25; the 29 left from the old season are not carried over.
    EXPECT_EQ(Record().getExp, 25);
}

// The first three fields are the state before and the points added, the rest is the state expected
// afterwards.
struct ExpCase {
    int level;
    int exp;
    int added;
    int levelAfter;
    int expAfter;
    bool finished;
};

// Takes the season fixture as its base, so each case starts from a fresh record and sets only
// level and exp.
class SeasonExpTest : public SeasonBattlePassTest, public ::testing::WithParamInterface<ExpCase> {};

TEST_P(SeasonExpTest, ExperienceFillsLevels) {
    const ExpCase& c = GetParam();
    Record().level = c.level;
    Record().exp = c.exp;
    // The return value tells whether a level was gained, not whether the points were stored: 3 +
    // 10 = 13 is kept but gives false.
    EXPECT_EQ(Pass().AddExp(c.added), c.levelAfter > c.level);
    EXPECT_EQ(Record().level, c.levelAfter);
    EXPECT_EQ(Record().exp, c.expAfter);
    EXPECT_EQ(Record().isFinish, c.finished);
}

// A level takes 25 points, so 62 gives two levels and leaves 12, and exactly 25 gives a level with
// 0 left. Reaching level 30 is different: exp stays at a full 25 and isFinish is set. The last
// case starts at 30 with the flag unset, and it stays unset because nothing is stored.
INSTANTIATE_TEST_SUITE_P(Levels, SeasonExpTest,
                         ::testing::Values(ExpCase{0, 24, 1, 1, 0, false}, ExpCase{0, 0, 62, 2, 12, false},
                                           ExpCase{0, 3, 10, 0, 13, false}, ExpCase{29, 24, 1, 30, 25, true},
                                           ExpCase{30, 25, 5, 30, 25, false})); // no next row: nothing stored

TEST_F(SeasonBattlePassTest, ReachedLevelsGiveTheirRewardsOnce) {
    Record().level = 5;
    const int coins = Coins();
    EXPECT_TRUE(Pass().ClaimLevelReward(3, false));
    EXPECT_EQ(Coins(), coins + 10);
    EXPECT_FALSE(Pass().ClaimLevelReward(3, false));
    EXPECT_EQ(Coins(), coins + 10);
    EXPECT_FALSE(Pass().ClaimLevelReward(6, false)); // not reached
    // A premium claim without the purchase pays nothing and opens the offer instead.
    EXPECT_FALSE(Pass().ClaimLevelReward(3, true));  // no premium: the offer opens
    EXPECT_TRUE(IsOpen("SeasonBattlePassPremuimUI"));
    Pass().OnPremiumBought("", "", false, false);
    EXPECT_TRUE(Pass().ClaimLevelReward(3, true));
    // Both sides share one list, with premium claims stored as level plus 100: level 3 becomes
    // 103. With 30 levels the two ranges cannot meet.
    EXPECT_EQ(Record().rewardLevelList, (std::vector<std::int32_t>{3, 103}));
    EXPECT_EQ(CountCalls("AnalyticsMgr.ReportEvent brick_BP type=2 reward=2 number=5 player_level=1 BP_level=5 "
                         "reward_level=103 BP_season=7"),
              1);
}

TEST_F(SeasonBattlePassTest, ALevelHoldingASetGrantsEveryPairAndRevealsTheSet) {
    Record().level = 5;
    const int coins = Coins();
    // Level 5 is the one row with two pairs, a set followed by coins, so it shows whether the
    // grant goes on past the set.
    ASSERT_TRUE(Pass().ClaimLevelReward(5, false));
    EXPECT_EQ(Coins(), coins + 7); // the pair after the set is granted too
    EXPECT_EQ(CountCalls("AnalyticsMgr.ReportEvent brick_BP type=1 reward=3 number=7 player_level=1 BP_level=5 "
                         "reward_level=5 BP_season=7"),
              1);
    EXPECT_TRUE(Asked("GetNewSetUI"));
    auto* window = ui.FindWindow<UI::PlayerGetRewardUI>("PlayerGetRewardUI");
    ASSERT_NE(window, nullptr);
    // The guide call is counted after the pop-up has been closed.
    window->OnCloseBtnClick();
    EXPECT_EQ(CountCalls("GuideMgr.ShowGuide(25)"), 1);
}

TEST_F(SeasonBattlePassTest, TheSkipPaysForTheLevelsLeftOnlyWhenTheDiamondsAreThere) {
    Record().level = 12;
    // 30 - 12 leaves 18 levels, at 20 diamonds each 360.
    EXPECT_EQ(Pass().GetSkipAllCost(), 360);
    // One diamond short: the skip must refuse and leave both the level and the diamonds as they
    // were.
    player->SetCurrency(CurrencyType::DIAMOND, 359, false);
    EXPECT_FALSE(Pass().SkipAllLevels());
    EXPECT_EQ(Record().level, 12);
    EXPECT_EQ(player->GetDiamonds(), 359);
    player->SetCurrency(CurrencyType::DIAMOND, 400, false);
    EXPECT_TRUE(Pass().SkipAllLevels());
    EXPECT_EQ(player->GetDiamonds(), 40);
    // The skip stops at level 29 and leaves the last 25 points pending, so the final level is
    // still gained through the usual path.
    EXPECT_EQ(Record().level, 29);
    EXPECT_EQ(Record().exp, 0);
    EXPECT_EQ(Record().getExp, 25);
    // The event's number is in points, 18 levels of 25 making 450, while cost is in diamonds.
    EXPECT_EQ(CountCalls("AnalyticsMgr.ReportEvent brick_diamond_exchange type=2 state=3 number=450 cost=360 count=1"),
              1);
    EXPECT_EQ(CountCalls("AnalyticsMgr.ReportEvent brick_consume_diamond type=5 number=360"), 1);
    Record().level = 30;
    // At the top the cost is 0, and the skip has to fail there instead of succeeding for free.
    EXPECT_EQ(Pass().GetSkipAllCost(), 0);
    EXPECT_FALSE(Pass().SkipAllLevels());
}

TEST_F(SeasonBattlePassTest, ABoughtPremiumShowsItsRewardAndTellsTheScreensWhenItCloses) {
    Pass().BuyPremium();
    // Product 6 comes from the season's own row; its name is read from the table so the test does
    // not depend on the text.
    const std::string product = tables->purchaseItemTable.GetItemByID(6)->productStrEn;
    EXPECT_EQ(CountCalls("PayMgr.Purchase(" + product + ",18)"), 1);
    EXPECT_EQ(
        CountCalls("AnalyticsMgr.ReportEvent iap_purchase type=1 state=3 purchase=1 USPrice=0 purchaseStr=SeasonBP "
                   "order= number=0"),
        1);
    // A failed purchase must leave the premium side locked.
    Pass().OnPurchaseResult(false, "");
    EXPECT_FALSE(Record().isBuy);
    // Opened beforehand, so that the test can watch when it closes.
    ui.Open("SeasonBattlePassPremuimUI");
    Pass().OnPurchaseResult(true, "order-1");
    EXPECT_TRUE(Record().isBuy);
    EXPECT_EQ(CountCalls("AnalyticsMgr.ReportEvent iap_purchase type=2 state=3 purchase=1 order=order-1 USPrice=0 "
                         "purchaseStr=SeasonBP number=1"),
              1);
    auto* window = ui.FindWindow<UI::PlayerGetRewardUI>("PlayerGetRewardUI");
    ASSERT_NE(window, nullptr);
    // The purchase is already recorded, but the offer stays up until the reward pop-up is closed.
    EXPECT_TRUE(IsOpen("SeasonBattlePassPremuimUI"));
    window->OnCloseBtnClick();
    EXPECT_FALSE(IsOpen("SeasonBattlePassPremuimUI")); // closed on BATTLEPASS_PREMUIM
}

} // namespace
} // namespace Game::Testing
