/*
 * Drives the shop, energy, top-up, no-ads and VIP windows through their own click handlers and
 * checks what the player gains, pays and sees. Purchases for money pass through the fixture's
 * local store and need Settle, while energy refills paid in diamonds take effect at once. Several
 * windows close themselves after a sale, so the tests step a frame and open them again before
 * going on. Reports are checked by their full text and their number.
 */
#include "engine/core/Application.h"
#include "game/ads/AdsMgr.h"
#include "game/core/LocalizationMgr.h"
#include "game/core/types/ModuleId.h"
#include "game/core/window/NetHintUI.h"
#include "game/save/PowerMgr.h"
#include "game/shop/FillingCoinUI.h"
#include "game/shop/GiftPackVipUI.h"
#include "game/shop/NoAdsUI.h"
#include "game/shop/PowerPopUI.h"
#include "game/shop/ShopButtomUI.h"
#include "game/shop/ShopItemUI.h"
#include "game/shop/ShopUI.h"
#include "game/ui/PlayerGetRewardUI.h"
#include "tests/game/shop/ShopFixture.h"

namespace Game::UI {
namespace {

class ShopScreensTest : public Testing::ShopFixture {
protected:
    // The cast gives null when the window did not open or has another type, so callers can check
    // the pointer.
    ShopUI* OpenShop(ShopTab tab) { return dynamic_cast<ShopUI*>(ui.Open("ShopUI", static_cast<int>(tab))); }
    PowerPopUI* OpenPowerPop() { return dynamic_cast<PowerPopUI*>(ui.Open("PowerPopUI")); }
    void SpendFreeRefill() { power->MarkFreePowerTaken(); }
};

TEST_F(ShopScreensTest, OpeningOnEnergyCountsOnlyThatPageAndTheDiamondTabCountsAManualOpening) {
    ShopUI* shop = OpenShop(ShopTab::Power);
    ASSERT_NE(shop, nullptr);
    EXPECT_FALSE(shop->diamondObj->activeSelf());
    EXPECT_TRUE(shop->powerObj->activeSelf());
    EXPECT_EQ(CountCalls("AnalyticsMgr.ReportEvent brick_open_ui_energy count=1 type=2 P_number=1"), 1);
    // Opening on the energy page must not leave an opening of the diamond page in the reports.
    EXPECT_EQ(CountCalls("AnalyticsMgr.ReportEvent brick_open_ui_diamond number=0 P_number=0"), 0);
    shop->indexList[0]->OnClick(); // the diamond tab
    EXPECT_EQ(shop->currentTab, ShopTab::Diamond);
    EXPECT_TRUE(shop->diamondObj->activeSelf());
    // Reaching the diamond page by its tab is reported with number=1.
    EXPECT_EQ(CountCalls("AnalyticsMgr.ReportEvent brick_open_ui_diamond number=1 P_number=1"), 1);
    // The chosen tab is at full size and the other one is reduced to 0.8.
    EXPECT_EQ(shop->indexList[0]->transform()->localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(shop->indexList[1]->transform()->localScale().x, 0.8f);
}

TEST_F(ShopScreensTest, DiamondCellsShowStorePricesAndAPurchaseGrantsTheirRow) {
    ShopUI* shop = OpenShop(ShopTab::Diamond);
    ASSERT_EQ(shop->diamondItemList.size(), 6u);
    EXPECT_EQ(shop->diamondItemList[0]->itemPriceText->text(), "$1.99");
    EXPECT_EQ(shop->diamondItemList[5]->itemPriceText->text(), "$99.99");
    EXPECT_EQ(shop->diamondItemList[1]->itemNumText->text(), "550");
    const int diamonds = Diamonds();
    // In 2_550 the first number is the reward's kind, here diamonds, and the second the amount.
    // The purchase goes through the store, so the diamonds arrive after Settle.
    shop->diamondItemList[1]->OnItemClick(); // row 2: 2_550 for PurchaseItem 5
    Settle();
    EXPECT_EQ(Diamonds(), diamonds + 550);
    EXPECT_TRUE(IsOpen("PlayerGetRewardUI"));
    EXPECT_EQ(pay->GetBuyCount("com.brickyard.gems.499"), 1);
    store_->script().FailNextPurchase("declined");
    shop->diamondItemList[1]->OnItemClick();
    Settle();
    // Measured from the same starting value: the declined purchase adds nothing to the first 550.
    EXPECT_EQ(Diamonds(), diamonds + 550);
}

TEST_F(ShopScreensTest, TheFreeRefillThenTheLadderPrice) {
    ShopUI* shop = OpenShop(ShopTab::Power);
    ShopItemUI* cell = shop->powerItemList.at(0).get();
    EXPECT_EQ(cell->cost, 0);
    EXPECT_TRUE(cell->freeTextObj->activeSelf());
    // From 0, the refill's 90 shows in full; with energy left, the cap could hide part of it.
    power->SetPower(0);
    const int diamonds = Diamonds();
    cell->OnItemClick();
    EXPECT_EQ(Diamonds(), diamonds);
    EXPECT_EQ(Power(), 90);
    EXPECT_EQ(CountCalls("AnalyticsMgr.ReportEvent free_energy type=15 number=90"), 1);
    EXPECT_FALSE(cell->freeTextObj->activeSelf());
    EXPECT_EQ(cell->cost, 10); // the first row of the ladder
    EXPECT_EQ(cell->itemPriceText->text(), "10");
    // Five diamonds against a price of 10: nothing is charged and a hint opens.
    player->SetCurrency(CurrencyType::DIAMOND, 5, false);
    cell->OnItemClick();
    EXPECT_EQ(Diamonds(), 5);
    EXPECT_TRUE(Asked("GameTipsUI"));
}

TEST_F(ShopScreensTest, EnergyPopUpLadderFreeRefillVideoAndClose) {
    player->SetCurrency(CurrencyType::DIAMOND, 500, false);
    power->SetPower(0);
    PowerPopUI* pop = OpenPowerPop();
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(pop->price, 0);
    // The free refill raises the energy and leaves the 500 diamonds alone.
    pop->OnBuyPowerBtnClick();
    EXPECT_EQ(Power(), 90);
    EXPECT_EQ(Diamonds(), 500);
    EXPECT_EQ(power->GetNextBuyPrice(), 10); // the free refill counts no daily purchase
    Frames(1);
    EXPECT_FALSE(IsOpen("PowerPopUI"));
    // The price climbs with each purchase. The pop-up closes after a sale, so it is opened anew
    // for every step, and 10 + 20 + 30 takes the 500 diamonds down to 440.
    for (int expected : {10, 20, 30}) {
        pop = OpenPowerPop();
        EXPECT_EQ(pop->price, expected);
        pop->OnBuyPowerBtnClick();
        Frames(1);
    }
    EXPECT_EQ(Diamonds(), 440);

    // 75 plus the video's 30 would be 105, so the result of 90 shows the cap at work.
    power->SetPower(75);
    adScript.service->rewardedReady = true;
    OpenPowerPop()->OnAdPowerBtnClick();
    Frames(3);
    EXPECT_EQ(Power(), 90); // 30 more, capped
    pop = OpenPowerPop();
    // Set by hand to show that closing the pop-up clears the pending mark.
    player->SetEnergyShortPending(true);
    pop->OnCloseBtnClick();
    Frames(1);
    EXPECT_FALSE(player->IsEnergyShortPending());
    EXPECT_FALSE(IsOpen("PowerPopUI"));
}

TEST_F(ShopScreensTest, TheTopUpAsksTheRoundedUpDiamondsAndUsesTheCoinsUp) {
    player->SetCurrency(CurrencyType::DIAMOND, 10, false);
    player->SetCurrency(CurrencyType::COIN, 7, false);
    // The price is 25 coins and the player has 7, so 18 are missing.
    auto* topUp =
        dynamic_cast<FillingCoinUI*>(ui.Open("FillingCoinUI", PriceInfo(25, CurrencyType::COIN, StoreKind::CoinStore)));
    ASSERT_NE(topUp, nullptr);
    EXPECT_EQ(topUp->costText->text(), "3");
    bool paid = false;
    // The window's caller puts the purchase itself here; it runs once the top-up has been paid.
    topUp->OnClick = [&paid] { paid = true; };
    topUp->OnOkBtnClick();
    EXPECT_TRUE(paid);
    // 10 diamonds less the 3 shown leave 7, and the 7 coins held are spent as well.
    EXPECT_EQ(Diamonds(), 7);
    EXPECT_EQ(player->GetCurrency(CurrencyType::COIN), 0);
    EXPECT_EQ(CountCalls("AnalyticsMgr.ReportEvent brick_consume_diamond type=3 number=3"), 1);
}

TEST_F(ShopScreensTest, NoAdsSellsTheSingleRowAndThePackAndClosesWithTheRewardWindow) {
    auto* offer = dynamic_cast<NoAdsUI*>(ui.Open("NoAdsUI"));
    ASSERT_NE(offer, nullptr);
    // The offer needs two table rows, one that just removes ads and one that adds goods to it; a
    // missing row would leave a null pointer.
    ASSERT_NE(offer->removeAdRow, nullptr);
    ASSERT_NE(offer->removeAdPack, nullptr);
    EXPECT_EQ(offer->removeAdRow->id, 601);
    EXPECT_EQ(offer->removeAdPack->id, 602);
    EXPECT_EQ(offer->buyRemoveAdPriceText->text(), "$2.99");
    EXPECT_EQ(offer->buyRemoveAdPackPriceText->text(), "$5.99");
    EXPECT_EQ(offer->KeyNumText->text(), "5");
    const int diamonds = Diamonds();
    // The dearer choice must do both things: set the no-ads flag and grant its 300 diamonds.
    offer->OnBuyNoAdsPackBtnClick();
    Settle();
    EXPECT_EQ(Data().buyRemoveAdFlag, 1);
    EXPECT_EQ(Diamonds(), diamonds + 300);
    auto* reward = ui.FindWindow<PlayerGetRewardUI>();
    ASSERT_NE(reward, nullptr);
    // The offer stays open behind the reward window and goes when that window is closed.
    reward->OnCloseAction();
    Frames(1);
    EXPECT_FALSE(IsOpen("NoAdsUI"));
}

} // namespace
} // namespace Game::UI

namespace Game::UI {
namespace {

TEST_F(ShopScreensTest, TheMainScreensButtonsOpenTheShopTabsAndTheNoAdsOffer) {
    EnterHome(1);
    ASSERT_NE(Main(), nullptr);
    Main()->OnAddPowerBtnClick();
    ShopUI* shop = ui.FindWindow<ShopUI>();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->currentTab, ShopTab::Power);
    // Closed first, so that the next search finds the window opened by the diamond button.
    ui.Close("ShopUI");
    Frames(1);
    Main()->OnAddDiamondBtnClick();
    ASSERT_NE(ui.FindWindow<ShopUI>(), nullptr);
    EXPECT_EQ(ui.FindWindow<ShopUI>()->currentTab, ShopTab::Diamond);
    Main()->OnNoAdsBtnClick();
    EXPECT_TRUE(IsOpen("NoAdsUI"));
}

} // namespace
} // namespace Game::UI

namespace Game::UI {
namespace {

TEST_F(ShopScreensTest, TheVipScreenCountsDaysHandsOutItemsOnceAndClosesWhenVipEnds) {
    engine.SetTimeZone("UTC");
    SetLocalClock(Local(2024, 3, 10, 19, 0));
    store->SetDateTime(GiftPackMgr::kVipEndTime, Local(2024, 3, 12), false,
                       StoreCategory::CheckInAndMovedKeys); // 1 day 5 hours left
    auto* vip = dynamic_cast<GiftPackVipUI*>(ui.Open("VIPUI", 1));
    ASSERT_NE(vip, nullptr);
    // 29 hours are left, and a started day counts as a whole one, so the text says 2 and not 1.
    EXPECT_EQ(vip->leftTimeText->text(), "2");
    EXPECT_EQ(vip->daysTxt->text(), LocalizationMgr::GetText("Activity_Spin_dealline3"));
    EXPECT_FALSE(vip->buyBtnObj->activeSelf());
    const int diamonds = Diamonds();
    // Two claims in a row, with no frame between them, must pay out once.
    vip->ClaimItems();
    vip->ClaimItems();
    EXPECT_EQ(Diamonds(), diamonds + 20);    // VIP pack 401: 2_20|3_200|6_30, once
    EXPECT_EQ(gifts.GetVipItemGetFlag(), 1); // marked at the grant, before the reward window closes
    // One second past the end of the VIP time.
    SetLocalClock(Local(2024, 3, 12, 0, 0, 1));
    engine.Step(1, 1.0f);
    // The gift module notices the end in its own tick; the frame after it lets the window go.
    gifts.Tick();
    Frames(1);
    EXPECT_FALSE(IsOpen("VIPUI"));
}

} // namespace
} // namespace Game::UI

namespace Game::UI {
namespace {

// Offline, the hint is about the network; online with no video ready, it carries the ad module's
// not-ready code.
TEST_F(ShopScreensTest, AFailedEnergyVideoShowsItsHintAndGivesNoEnergy) {
    power->SetPower(10);
    struct Case {
        bool online;
        std::string hint;
    } cases[] = {
        {false, LocalizationMgr::GetText("net_failed")},
        {true, LocalizationMgr::GetTextFormat("AD_loading_failed_toast", std::to_string(AdsMgr::kNotReadyCode))},
    };
    for (const Case& c : cases) {
        engine::Application::SetInternetReachability(c.online
                                                         ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                                         : engine::NetworkReachability::NotReachable);
        // No video is ready in either case, so the network state alone decides which hint appears.
        adScript.service->rewardedReady = false;
        OpenPowerPop()->OnAdPowerBtnClick();
        Frames(2);
        auto* hint = ui.FindWindow<NetHintUI>();
        ASSERT_NE(hint, nullptr) << c.hint;
        EXPECT_EQ(hint->tipsTxt->text(), c.hint);
        EXPECT_EQ(Power(), 10);
        // Clears the hint and the pop-up, so the next case cannot find the old hint.
        ui.CloseAll();
        Frames(1);
    }
}

// Two conditions must hold together: the module is open and today's items are not taken. The test
// meets them one at a time, and the window appears at the third call.
TEST_F(ShopScreensTest, TryOpenVipUIOpensTheVipScreenOnlyWithTheModuleAndUnclaimedItems) {
    gifts.TryOpenVipUI();
    EXPECT_FALSE(IsOpen("VIPUI")); // the VIP module is closed
    player->OpenModule(ModuleId::Vip);
    gifts.SetVipItemGetFlag(1);
    gifts.TryOpenVipUI();
    EXPECT_FALSE(IsOpen("VIPUI")); // today's items are taken
    // 0 means that the items are still to be claimed, and 1 that they are taken.
    gifts.SetVipItemGetFlag(0);
    gifts.TryOpenVipUI();
    auto* vip = ui.FindWindow<GiftPackVipUI>();
    ASSERT_NE(vip, nullptr);
    EXPECT_EQ(vip->openMode, PopupOpenMode::EnterIcon);
}

} // namespace
} // namespace Game::UI
