#pragma once

#include "game/activities/SeasonBattlePassSkipLevelUI.h"
#include "game/activities/SeasonBattlePassUI.h"
#include "game/save/BattlePassData.h"
#include "tests/game/activities/ActivityFixture.h"

#include <string>

namespace Game::Testing {

// The activity fixture with the checks both battle pass screens share.
class PassScreenFixture : public ActivityFixture {
protected:
    // The standing pass's tables: info row 1 of 30 levels of 25 points at 50 diamonds a level,
    // level rows 1..30 of group 1, carnival row 1 (five spins, 80 diamonds) and the given slots.
    void SetStandingPassRows(const std::string& spinRewardRows) {
        SetRows(tables->battlePassInfoTable, "BattlePassInfo", kPassInfoColumns, kPassInfoTypes,
                "1\t5\tPass\t28\t33\t30\t25\t6\t50\tcoin\tBattlePassUI\tIcon_BP\tBattlePassPremiumUI\t\n");
        std::string rows;
        for (int level = 1; level <= 30; ++level) rows += std::to_string(level) + "\t1\t3_10\t2_5\n";
        SetRows(tables->battlePassLevelTable, "BattlePassLevel", kPassLevelColumns, kPassLevelTypes, rows);
        SetRows(tables->spinInfoTable, "SpinInfo", kSpinInfoColumns, kSpinInfoTypes,
                "1\t6\t1\tCarnival\t7\t5\t80|90\t1\t1\tSpinUI\tIcon_Spin\tlogo\n");
        SetRows(tables->spinRewardTable, "SpinReward", kSpinRewardColumns, kSpinRewardTypes, spinRewardRows);
    }

    // A pass one level below its top of 30 at 50 diamonds a level: short of diamonds its skip
    // screen shows the tip, 1.5 s later the diamond offer, closes and spends nothing; with
    // enough it spends the cost and the pass screen moves the points into the last level.
    void ExpectSkipToTheTop(SeasonBattlePassUI& screen, const std::string& skipWindow, BattlePassData& pass) {
        screen.OnSkipBtnClick();
        auto* skip = ui.FindWindow<SeasonBattlePassSkipLevelUI>(skipWindow);
        ASSERT_NE(skip, nullptr);
        EXPECT_EQ(skip->costTxt->text(), "50");
        player->SetCurrency(CurrencyType::DIAMOND, 24, false);
        skip->OnOkBtnClick();
        EXPECT_TRUE(IsOpen("GameTipsUI"));
        Frames(95);
        EXPECT_EQ(CountCalls("GiftPackMgr.ShowBestOffer(1,0)"), 1);
        EXPECT_FALSE(IsOpen(skipWindow));
        EXPECT_EQ(player->GetDiamonds(), 24);

        player->SetCurrency(CurrencyType::DIAMOND, 60, false);
        screen.OnSkipBtnClick();
        ui.FindWindow<SeasonBattlePassSkipLevelUI>(skipWindow)->OnOkBtnClick();
        EXPECT_EQ(player->GetDiamonds(), 10);
        RunUntil([&] { return !screen.addingExp && pass.getExp == 0; }, 10);
        EXPECT_EQ(pass.level, 30);
        EXPECT_TRUE(pass.isFinish);
        EXPECT_FALSE(screen.skipBtn->gameObject()->activeSelf());
    }
};

} // namespace Game::Testing
