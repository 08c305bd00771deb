#include "game/activities/BattlePassMgr.h"
#include "game/activities/ActivityWindows.h"
#include "game/activities/BrickCarnivalUI.h"
#include "game/save/BattlePassData.h"
#include "game/save/SpinData.h"
#include "game/shop/GiftPackMgr.h"
#include "tests/game/activities/PassScreenFixture.h"

#include <gtest/gtest.h>

namespace Game::Testing {
namespace {

// The standing pass of 30 levels of 25 points and the carnival over SpinReward group 1 with
// eight slots (slot 1 forced at the first spin with a first-time reward), five spins a round.
class BattlePassMgrTest : public PassScreenFixture {
protected:
    BattlePassMgrTest() {
        ActivityWindows::RegisterTemplates();
        std::string slots = "1\t1\t3_5\t2_50\t1\t10\n";
        for (int id = 2; id <= 8; ++id) slots += std::to_string(id) + "\t1\t3_" + std::to_string(id) + "\t\t0\t10\n";
        SetStandingPassRows(slots);
        SetUtcClock(Utc(2026, 3, 2, 9));
        DrawAlways(0);
    }
    // Gives the module the two records, as a build that wants the feature live would.
    void Attach() {
        module.passData = &pass;
        module.carnivalData = &carnival;
        module.Init();
        module.StartPass();
        module.StartCarnival();
    }

    GiftPackMgr gifts;
    BattlePassMgr module;
    BattlePassData pass;
    SpinData carnival;
};

TEST_F(BattlePassMgrTest, WithoutRecordsEveryOperationAnswersItsDefault) {
    module.Init();
    EXPECT_EQ(module.levelBaseCost, 50);
    EXPECT_EQ(module.spinCost, 80);
    EXPECT_FALSE(module.IsPassOpen());
    EXPECT_FALSE(module.IsCarnivalOpen());
    EXPECT_FALSE(module.AddExp(5));
    EXPECT_FALSE(module.ClaimLevelReward(1, false));
    EXPECT_FALSE(module.SkipAllLevels());
    EXPECT_FALSE(module.HasClaimableReward());
    EXPECT_EQ(module.GetSkipAllCost(), 0);
    EXPECT_EQ(module.StartSpin(false), 0);
    EXPECT_FALSE(module.ClaimSpinReward(1));
    EXPECT_EQ(module.GetPassEndTime(), engine::DateTime::MinValue);
    module.BuyPremium();
    module.OnPremiumBought("bp", "order", true);
    module.StartPass();
    module.StartCarnival();
    module.OnRefresh(RefreshPeriod::OneDay);
    EXPECT_EQ(CountCalls("PayMgr.Purchase(" + tables->purchaseItemTable.GetItemByID(6)->productStrEn + ",14)"), 0);
    EXPECT_FALSE(IsOpen("PlayerGetRewardUI"));
    EXPECT_TRUE(engine.log().Contains(engine::LogType::Log, "BattlePassMgr.BuyPremium: no pass record"));
}

TEST_F(BattlePassMgrTest, AnAttachedPassLevelsClaimsAndSkips) {
    Attach();
    EXPECT_EQ(pass.getExp, 25);
    EXPECT_TRUE(module.HasClaimableReward());
    EXPECT_EQ(pass.endTime, server->Now().Date().AddDays(28));
    EXPECT_TRUE(module.SetExp(62));
    EXPECT_EQ(pass.level, 2);
    EXPECT_EQ(pass.exp, 12);
    EXPECT_TRUE(module.ClaimLevelReward(2, false));
    EXPECT_FALSE(module.ClaimLevelReward(2, false));
    EXPECT_FALSE(module.ClaimLevelReward(2, true));
    EXPECT_TRUE(Asked("BattlePassPremuimUI"));
    pass.level = 10;
    player->SetCurrency(CurrencyType::DIAMOND, 999, false);
    EXPECT_FALSE(module.SkipAllLevels()); // 1000 diamonds are needed
    player->SetCurrency(CurrencyType::DIAMOND, 1000, false);
    EXPECT_TRUE(module.SkipAllLevels());
    EXPECT_EQ(pass.level, 29);
    EXPECT_EQ(pass.getExp, 25);
    EXPECT_EQ(player->GetDiamonds(), 0);
}

// The skip leaves the start points pending: a last level that needs more stays unfinished.
TEST_F(BattlePassMgrTest, ASkipPendsTheStartPointsEvenWhenTheLastLevelNeedsMore) {
    Attach();
    module.expLevel = 100;
    pass.level = 10;
    pass.getExp = 0;
    player->SetCurrency(CurrencyType::DIAMOND, 1000, false);
    ASSERT_TRUE(module.SkipAllLevels());
    EXPECT_EQ(pass.getExp, 25);
    for (; pass.getExp > 0; --pass.getExp) module.AddExp(1); // as the pass screen moves them
    EXPECT_EQ(pass.level, 29);
    EXPECT_FALSE(pass.isFinish);
}

TEST_F(BattlePassMgrTest, TheCarnivalGivesTheFreeSpinFirstAndItsForcedSlot) {
    Attach();
    EXPECT_TRUE(module.HasFreeSpin());
    EXPECT_EQ(module.GetSpinCost(), 0);
    EXPECT_EQ(module.StartSpin(true), 0); // a paid spin before the free one
    EXPECT_EQ(module.StartSpin(false), 1);
    const auto rewards = module.ClaimSpinReward(1);
    ASSERT_TRUE(rewards);
    EXPECT_EQ(*rewards, (std::vector<RewardItem>{{ItemType::DIAMOND, 50}}));
    EXPECT_EQ(module.GetSpinCost(), 80);
    EXPECT_EQ(module.StartSpin(true), 2);
    EXPECT_EQ(carnival.allBuyCount, 1);
    module.OnRefresh(RefreshPeriod::OneDay); // a new round: slot 1 now holds its fixed pair
    EXPECT_EQ(carnival.todatSpinCount, 0);
    EXPECT_EQ(carnival.rewardDic.At(1)->rewardType1, 3);
    EXPECT_EQ(module.StartSpin(false), 1); // its first reward was won: an ordinary slot
}

TEST_F(BattlePassMgrTest, TheCarnivalWindowSpinsTheModulesWheel) {
    Attach();
    ui.Open("BrickCarnivalUI");
    auto* wheel = ui.FindWindow<BrickCarnivalUI>("BrickCarnivalUI");
    ASSERT_NE(wheel, nullptr);
    EXPECT_EQ(wheel->rewardItems[4]->spinRewardId, 5);
    EXPECT_FALSE(wheel->isPaidSpin);
    wheel->OnSpinBtnClick();
    EXPECT_EQ(wheel->targetIndex, 0);
    EXPECT_EQ(wheel->totalSteps, 8 + 3 * 8); // the highlight rests on the target: a full turn more
    RunUntil([&] { return !wheel->isSpinning; }, 30);
    EXPECT_EQ(wheel->highlightIndex, 0);
    EXPECT_TRUE(wheel->isPaidSpin);
    EXPECT_EQ(wheel->priceTxt->text(), "80");
    ui.SendEvent(GameEventId::SPIN_RESET);
    EXPECT_FALSE(wheel->isSpinning);
}

TEST_F(BattlePassMgrTest, ClosingTheCarnivalOpenedByThePopUpsOffersTheVipPack) {
    Attach();
    for (const bool automatic : {false, true}) {
        player->OpenModule(ModuleId::Vip);
        ui.Open("BrickCarnivalUI", automatic);
        auto* wheel = ui.FindWindow<BrickCarnivalUI>("BrickCarnivalUI");
        ASSERT_NE(wheel, nullptr);
        wheel->OnCloseBtnClick();
        Frames(1);
        EXPECT_EQ(Asked("VIPUI"), automatic) << automatic;
    }
}

} // namespace
} // namespace Game::Testing
