/*
 * Tests which offer the gift manager puts in front of the player, either in the automatic chain or
 * when a currency runs short. PopNextAutoUI walks the stages, opens the first offer that qualifies
 * and counts it; closing that window continues the walk. ShowBestOffer picks a single window by
 * currency and by what is still unbought. Flags are set first to rule offers out, so the window
 * that opens shows the order of preference.
 */
#include "game/core/types/ModuleId.h"
#include "game/shop/GiftPackDailyUI.h"
#include "game/shop/ShopUI.h"
#include "tests/game/shop/ShopFixture.h"

namespace Game {
namespace {

// The automatic offer chain and the best offer, with the windows stood in by their names.
class OfferChainTest : public Testing::ShopFixture {
protected:
    OfferChainTest() {
        // The chain stops after a number of screens, so a count left over from before would cut a
        // test short.
        gifts.autoPopupCount = 0;
        player->OpenModule(ModuleId::Gift);
    }
    bool Asks(const std::string& window) { return Asked(window); }
};

TEST_F(OfferChainTest, NothingQualifiesSoOneCallWalksEveryStage) {
    gifts.SetNewYorkBuyFlag(1);
    gifts.SetMasterPathBuyFlag(1);
    gifts.PopNextAutoUI();
    // 7 is the value past the last stage. Stages that do not qualify are passed within the same
    // call, and a further call finds nothing left to do.
    EXPECT_EQ(gifts.autoPopupStage, static_cast<AutoPopupStage>(7));
    EXPECT_EQ(gifts.autoPopupCount, 0);
    gifts.PopNextAutoUI();
    EXPECT_EQ(gifts.autoPopupCount, 0);
}

TEST_F(OfferChainTest, ASeenButUnboughtNewPlayerPackHidesTheMasterPathFromTheFirstStage) {
    store->SetInt(GiftPackMgr::kNewYorkPopFlag, 1, false, StoreCategory::CheckInAndMovedKeys);
    store->SetDateTime(GiftPackMgr::kNewYorkEndTime, Local(2000, 1, 1), false,
                       StoreCategory::CheckInAndMovedKeys); // period over
    // Makes sure the pack is available in itself, so that its absence below comes from the stage's
    // own rule about a new-player pack seen but not bought.
    ASSERT_TRUE(gifts.IsMasterPathAvailable());
    gifts.PopNextAutoUI();
    EXPECT_FALSE(Asks("GiftPackMasterPathMCUI"));
    EXPECT_EQ(store->GetInt(GiftPackMgr::kMasterPopFlag, 0, false, StoreCategory::CheckInAndMovedKeys), 0);
}

TEST_F(OfferChainTest, ActiveVipOpensTheVipScreenOnceAndTheLastStageSkipsIt) {
    player->OpenModule(ModuleId::Vip);
    gifts.SetNewYorkBuyFlag(1);
    gifts.SetMasterPathBuyFlag(1);
    gifts.ExtendVip(5);
    gifts.PopNextAutoUI();
    EXPECT_TRUE(IsOpen("VIPUI"));
    EXPECT_EQ(gifts.autoPopupStage, AutoPopupStage::VipGift); // the stage just tried
    EXPECT_EQ(store->GetInt(GiftPackMgr::kVipPopFlag, 0, false, StoreCategory::CheckInAndMovedKeys), 1);
    ui.Close("VIPUI"); // opened with Start: its destruction goes on along the chain
    Frames(1);
    EXPECT_EQ(gifts.autoPopupStage, static_cast<AutoPopupStage>(7));
    // Still one screen: the last stage, which could offer VIP too, opened nothing.
    EXPECT_EQ(gifts.autoPopupCount, 1);
}

TEST_F(OfferChainTest, AfterThreeScreensTheChainStops) {
    // The limit is already reached, so the call returns before trying a stage and the stage stays
    // None.
    gifts.autoPopupCount = 3;
    gifts.PopNextAutoUI();
    EXPECT_EQ(gifts.autoPopupStage, AutoPopupStage::None);
}

TEST_F(OfferChainTest, BestDiamondOfferAfterTodaysPacksIsTheDiamondShop) {
    gifts.SetMasterPathBuyFlag(1);
    gifts.SetDailyBuyFlag(1);
    gifts.ShowBestOffer(FlyIconType::Diamond);
    auto* shop = ui.FindWindow<UI::ShopUI>();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->currentTab, ShopTab::Diamond);
    gifts.ShowBestOffer(FlyIconType::Power); // an open shop switches its tab
    EXPECT_EQ(shop->currentTab, ShopTab::Power);
}

TEST_F(OfferChainTest, BestOfferLeadsToTheUnboughtMasterPathThenTheDailyPack) {
    gifts.ShowBestOffer(FlyIconType::Diamond);
    EXPECT_TRUE(Asks("GiftPackMasterPathMCUI"));
    for (int set : {1004, 2003, 2004}) gifts.AddBoughtSet(set); // no master-path set remains
    gifts.ShowBestOffer(FlyIconType::Power);
    EXPECT_TRUE(IsOpen("GiftPackDailyUI"));
    ui.CloseAll();
    Frames(1);
    gifts.SetDailyBuyFlag(1);
    // With the sets and the daily pack gone, a shortage of Power opens nothing, whereas one of
    // Diamond falls back to the shop.
    gifts.ShowBestOffer(FlyIconType::Power);
    EXPECT_FALSE(IsOpen("GiftPackDailyUI"));
    EXPECT_FALSE(IsOpen("ShopUI"));
}

TEST_F(OfferChainTest, TheDailyPackOpenedAfterAShortageLeadsToTheShopAndForgetsTheCurrency) {
    for (int set : {1004, 2003, 2004}) gifts.AddBoughtSet(set);
    gifts.ShowBestOffer(FlyIconType::Diamond);
    auto* daily = ui.FindWindow<UI::GiftPackDailyUI>();
    ASSERT_NE(daily, nullptr);
    const int background = gifts.GetDailyPackBgIndex();
    EXPECT_GE(background, 0);
    // ShowBestOffer opened this pack because of a shortage, so closing it leads to the shop. The
    // remembered currency is cleared on the way, so it cannot steer a later close.
    daily->OnCloseBtnClick();
    Frames(1);
    EXPECT_TRUE(IsOpen("ShopUI"));
    EXPECT_EQ(gifts.GetFlyIconType(), FlyIconType::None);
    ui.CloseAll();
    Frames(1);
    ui.Open("GiftPackDailyUI", false);                  // from the entrance: no shop afterwards
    EXPECT_EQ(gifts.GetDailyPackBgIndex(), background); // the same picture all day
    ui.FindWindow<UI::GiftPackDailyUI>()->OnCloseBtnClick();
    Frames(1);
    EXPECT_FALSE(IsOpen("ShopUI"));
}

} // namespace
} // namespace Game
