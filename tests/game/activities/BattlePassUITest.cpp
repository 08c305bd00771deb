/*
 * Runs the standing battle pass through its real windows and checks the saved state as well as the
 * screen. StartStanding fills the module's records from StandingPassStore, the main-screen
 * entrance opens the pass window, and clicks or waiting frames then change the records. Stored()
 * loads the records back, so an assertion on it fails when a change stayed in memory. The module
 * has to be started before a test touches Pass() or opens a window, because Pass() dereferences
 * the module's record pointer.
 */
#include "game/activities/BattlePassUI.h"
#include "game/activities/ActivityWindows.h"
#include "game/activities/BattlePassItemUI.h"
#include "game/activities/BattlePassMgr.h"
#include "game/activities/BattlePassPremuimUI.h"
#include "game/activities/StandingPassStore.h"
#include "game/save/ActivityDataKeys.h"
#include "game/save/BattlePassData.h"
#include "game/save/SpinData.h"
#include "game/shop/GiftPackMgr.h"
#include "game/shop/PayMgr.h"
#include "game/ui/ModuleEntrance.h"
#include "tests/game/activities/PassScreenFixture.h"

#include <gtest/gtest.h>

namespace Game::Testing {
namespace {

// The standing pass of 30 levels of 25 points and its carnival, started from the saved records
// as the game's data start does, and opened from its main-screen entrance.
class BattlePassUITest : public PassScreenFixture {
protected:
    // Templates are registered before a window is opened by name. The clock is fixed as well,
    // since the end of a period is computed from the server date.
    BattlePassUITest() {
        ActivityWindows::RegisterTemplates();
        SetStandingPassRows("1\t1\t3_5\t\t0\t10\n");
        SetUtcClock(Utc(2026, 3, 2, 9));
    }
    BattlePassData& Pass() { return *module.passData; }
    // Goes through the entrance component's click instead of opening the window by name, so the
    // route from EntranceType::Bp to the pass window is tested too.
    BattlePassUI& Open() {
        engine::GameObject* door = engine::GameObject::Create("BpBtn");
        auto* entrance = door->AddComponent<UI::ModuleEntrance>();
        entrance->entranceType = EntranceType::Bp;
        entrance->OnModuleEntranceClick();
        return *ui.FindWindow<BattlePassUI>("BattlePassUI");
    }
    // The pass as the store holds it.
    BattlePassData Stored() {
        // Fresh records take the loaded values, so nothing held by the module can leak into the
        // result.
        BattlePassData pass;
        SpinData carnival;
        StandingPassStore::Load(pass, carnival);
        return pass;
    }

    GiftPackMgr gifts;
    BattlePassMgr module;
};

TEST_F(BattlePassUITest, TheEntranceOpensThePassAndItsStartPointsBecomeTheFirstLevelSaved) {
    module.StartStanding();
    EXPECT_TRUE(module.IsPassOpen());
    EXPECT_TRUE(module.IsCarnivalOpen());
    BattlePassUI& screen = Open();
    ASSERT_NE(&screen, nullptr);
    // The list carries levels 1 to 29; the top level, 30, has its own item outside the list.
    EXPECT_EQ(screen.levelRows.size(), 29u);
    EXPECT_EQ(screen.defaultBPItemUI->Level(), 30);
    EXPECT_EQ(screen.levelTxt->text(), "Lv.0");
    Frames(60);
    EXPECT_EQ(Pass().getExp, 25); // the points wait 1.5 s
    // The 25 start points fill exactly one level of 25, so the pass ends at level 1 with nothing
    // pending.
    RunUntil([&] { return !screen.addingExp; }, 10);
    EXPECT_EQ(Pass().level, 1);
    EXPECT_EQ(Pass().getExp, 0);
    EXPECT_EQ(screen.levelTxt->text(), "Lv.1");
    const BattlePassData stored = Stored();
    EXPECT_EQ(stored.level, 1);
    EXPECT_EQ(stored.getExp, 0);
    EXPECT_TRUE(stored.isOpen);
    EXPECT_EQ(stored.endTime, Pass().endTime);
}

TEST_F(BattlePassUITest, ASavedOpenPeriodContinuesAndAnEndedOneStartsAfresh) {
    // getExp is left at its default here: a continued period must not hand out the start points a
    // second time, which the later check for 0 proves.
    BattlePassData saved;
    saved.id = 1;
    saved.level = 7;
    saved.isOpen = true;
    saved.isBuy = true;
    saved.endTime = server->Now().Date().AddDays(3);
    StandingPassStore::Save(&saved, nullptr);
    module.StartStanding();
    EXPECT_EQ(Pass().level, 7);
    EXPECT_TRUE(Pass().isBuy);
    EXPECT_EQ(Pass().getExp, 0);

    saved.level = 9; // another login's records
    StandingPassStore::Save(&saved, nullptr);
    // A second start has to refill the same record object, because a pointer taken earlier must
    // still lead to the current values.
    BattlePassData* held = module.passData;
    module.StartStanding();
    EXPECT_EQ(module.passData, held);
    EXPECT_EQ(Pass().level, 9);

    // The saved end lies three days after the first clock's date, so moving the clock on by four
    // days ends the period.
    SetUtcClock(Utc(2026, 3, 6, 9)); // past the saved end
    module.OnRefresh(RefreshPeriod::OneDay);
    EXPECT_TRUE(module.IsPassOpen());
    // A fresh period drops both the level and the premium purchase, and puts the 25 start points
    // back as pending.
    EXPECT_EQ(Pass().level, 0);
    EXPECT_FALSE(Pass().isBuy);
    EXPECT_EQ(Pass().getExp, 25);
    EXPECT_EQ(Pass().endTime, server->Now().Date().AddDays(28));
    EXPECT_EQ(Stored().getExp, 25);
}

TEST_F(BattlePassUITest, TheSkipScreenOffersDiamondsWhenShortAndElseSkipsToTheTopLevel) {
    module.StartStanding();
    // Pending points would move into the pass while the screen is open and disturb the level set
    // below, so they are cleared first.
    Pass().getExp = 0;
    Pass().level = 29;
    ExpectSkipToTheTop(Open(), "BattlePassSkipLevelUI", Pass());
    EXPECT_TRUE(Stored().isFinish);
}

TEST_F(BattlePassUITest, ARowClaimsItsRewardsAndPremiumClaimsWaitForThePurchase) {
    module.StartStanding();
    // Without pending points the level stays at 2, which leaves the row of level 1 claimable.
    Pass().getExp = 0;
    Pass().level = 2;
    BattlePassUI& screen = Open();
    // The list gets two frames to set up its rows before item 0 is asked for.
    Frames(2);
    SeasonBattlePassItemUI* row =
        screen.mBPListView->GetShownItemByItemIndex(0)->GetComponent<SeasonBattlePassItemUI>();
    ASSERT_NE(dynamic_cast<BattlePassItemUI*>(row), nullptr);
    ASSERT_EQ(row->Level(), 1);
    EXPECT_FALSE(row->claimADBtn->gameObject()->activeSelf());
    row->OnLowRewardClick();
    EXPECT_TRUE(row->claimLowObj->activeSelf());
    // A claim is written to the store at the click, not when the window closes.
    EXPECT_EQ(Stored().rewardLevelList, std::vector<std::int32_t>{1});
    // Without premium the click leads to the purchase offer and leaves the row unclaimed.
    row->OnHighRewardClick();
    EXPECT_TRUE(IsOpen("BattlePassPremuimUI"));
    EXPECT_FALSE(row->claimHighObj->activeSelf());

    // The purchase changes the record first and the event then tells the windows: the offer closes
    // and the pass screen hides its premium button.
    module.OnPremiumBought("com.brickyard.pass.premium", "order", false);
    ui.SendEvent(GameEventId::BATTLEPASS_PREMUIM);
    EXPECT_FALSE(IsOpen("BattlePassPremuimUI"));
    EXPECT_FALSE(screen.premuimBtn->gameObject()->activeSelf());
    // The row does not show its premium reward as claimable at once, so the test waits for the red
    // point before clicking again.
    RunUntil([&] { return row->redPointHighObj->activeSelf(); }, 5);
    row->OnHighRewardClick();
    EXPECT_TRUE(row->claimHighObj->activeSelf());
    // The list holds both kinds of claim: level 1 is stored as 1 for the free reward and as 101
    // for the premium one.
    EXPECT_EQ(Stored().rewardLevelList, (std::vector<std::int32_t>{1, 101}));
}

TEST_F(BattlePassUITest, ThePremiumOfferShowsTheStorePriceOnceTheStoreHasSentIt) {
    module.StartStanding();
    // Opens and closes the offer around each reading so the price text is set anew, and lets a
    // frame pass after closing before the next opening.
    const auto offerPrice = [this] {
        ui.Open("BattlePassPremuimUI");
        auto* offer = ui.FindWindow<BattlePassPremuimUI>("BattlePassPremuimUI");
        const std::string price = offer ? offer->priceTxt->text() : "no window";
        ui.Close("BattlePassPremuimUI");
        Frames(1);
        return price;
    };
    EXPECT_EQ(offerPrice(), "$"); // the template's text without a purchase module
    PayMgr pay;
    EXPECT_EQ(offerPrice(), "$"); // nor before the store has sent its prices
    // Prices are looked up by the product string of purchase row 6, so the entry has to be stored
    // under that same key.
    pay.productInfos[tables->purchaseItemTable.GetItemByID(6)->productStrEn].price = "8,99 EUR";
    EXPECT_EQ(offerPrice(), "8,99 EUR");
}

} // namespace
} // namespace Game::Testing
