/*
 * Drives the gift pack windows and their home-screen entrances as a player would: open a window,
 * press a button, let the purchase settle, then check what was granted and which windows remain.
 * The windows read their state from the gift manager, so a test sets the chain position or flags
 * before opening one. Purchases go through a scripted store, and Settle has to run before a paid
 * result is checked. Closing a window takes effect on a later frame, hence the single frames run
 * after a close. The entrances are tested on their countdowns, which follow the manager's
 * one-second step.
 */
#include "game/core/LocalizationMgr.h"
#include "game/core/types/ModuleId.h"
#include "game/net/ServerTimeData.h"
#include "game/shop/DailyGiftEntrance.h"
#include "game/shop/GiftPackDailyUI.h"
#include "game/shop/GiftPackEntrance.h"
#include "game/shop/GiftPackMasterPathItem.h"
#include "game/shop/GiftPackMasterPathUI.h"
#include "game/shop/GiftPackThreeChoiceOneUI.h"
#include "game/shop/GiftPackVipItem.h"
#include "game/shop/GiftPackVipUI.h"
#include "game/shop/NewYorkVibesPackUI.h"
#include "game/tables/GiftPack_TableItem.h"
#include "game/ui/PlayerGetRewardUI.h"
#include "game/ui/RewardItemUI.h"
#include "tests/game/shop/ShopFixture.h"
#include "tests/game/ui/WindowLint.h"

#include <algorithm>

namespace Game::UI {
namespace {

class GiftPackScreensTest : public Testing::ShopFixture {
protected:
    GiftPackScreensTest() {
        engine.SetTimeZone("UTC");
        SetLocalClock(Local(2024, 3, 10, 15, 0));
        player->OpenModule(ModuleId::Gift);
    }
    GiftPackMasterPathUI* OpenMasterPath(PopupOpenMode mode) {
        // The mode travels as the plain integer argument of Open. The cast yields null if the
        // window did not open or has another type.
        return dynamic_cast<GiftPackMasterPathUI*>(ui.Open("GiftPackMasterPathMCUI", static_cast<int>(mode)));
    }
    bool OwnsSet(int id) const {
        const auto& sets = player->GetPlayerData()->openSets;
        return std::find(sets.begin(), sets.end(), id) != sets.end();
    }
    // Closes the open reward window as the player does.
    void CloseRewards() {
        auto* reward = ui.FindWindow<PlayerGetRewardUI>();
        ASSERT_NE(reward, nullptr);
        reward->OnCloseBtnClick();
        Frames(1);
    }
    // A set icon of the pack's reveal lands on its button.
    void LandSetIcon() {
        // Stands in for an icon that has finished its flight: a separate reward item is built and
        // told that it has arrived. Kind and source are set before OnArrive, because they are what
        // ties the arrival to the new-player pack's set reveal.
        engine::GameObject* icon = engine::GameObject::Create("SetIcon");
        RewardItemUI::BuildTemplate(*icon);
        auto* reward = icon->GetComponent<RewardItemUI>();
        reward->kind = ItemType::SET;
        reward->source = NewSetSource::NewYorkGift;
        reward->OnArrive();
        Frames(1);
    }
    void OneSecond() {
        // The clock moves before Tick, so listeners called from it read the new time when they
        // work out a countdown.
        engine.AdvanceClockSeconds(1.0);
        engine.Step(1, 1.0f);
        gifts.Tick();
    }
    // The server time record's next local-day refresh.
    void SetDayRefresh(const engine::DateTime& at) {
        // A record that already exists is kept, and its one-day refresh is the single field
        // changed.
        if (!Data().serverTimeData) Data().serverTimeData = std::make_unique<ServerTimeData>();
        Data().serverTimeData->refreshTime_OneDay = at;
    }
    // A missing or destroyed object counts as not shown, so the check cannot dereference a dead
    // reference.
    static bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->activeSelf(); }
};

TEST_F(GiftPackScreensTest, MasterPathCardsShowBoughtBuyableAndLockedFromTheChain) {
    // With 202 as the last bought pack, 201 and 202 show as bought, 203 is next and can be taken,
    // and 204 stays locked. A card is thus in exactly one of three states.
    gifts.SetBoughtMasterPathPackId(202);
    GiftPackMasterPathUI* screen = OpenMasterPath(PopupOpenMode::EnterIcon);
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->GiftPackItemList.size(), 4u);
    struct Expected {
        int id;
        bool bought, buyable;
    } cards[] = {{201, true, false}, {202, true, false}, {203, false, true}, {204, false, false}};
    for (std::size_t i = 0; i < 4; ++i) {
        const GiftPackMasterPathItem& card = *screen->GiftPackItemList[i];
        ASSERT_NE(card.packRow, nullptr);
        EXPECT_EQ(card.packRow->id, cards[i].id);
        EXPECT_EQ(Shown(card.GotImgObj), cards[i].bought) << cards[i].id;
        EXPECT_EQ(Shown(card.BuyBtnObj), cards[i].buyable) << cards[i].id;
        EXPECT_EQ(Shown(card.LockObj), !cards[i].bought && !cards[i].buyable) << cards[i].id;
    }
    const GiftPackMasterPathItem& free = *screen->GiftPackItemList[2];
    EXPECT_TRUE(Shown(free.RedPointObj)); // 203 is free
    EXPECT_EQ(free.ItemPriceText->text(), LocalizationMgr::GetText("Purchase_energy_FREEbutton"));
    EXPECT_EQ(screen->GiftPackItemList[3]->LockPriceText->text(), "$9.99");
    // One image exists per set, named by the set's id, and a single one may be active. At index 0
    // that is 1004.
    const auto shownSets = std::count_if(screen->SetImageList.begin(), screen->SetImageList.end(),
                                         [](const auto& image) { return image->activeSelf(); });
    EXPECT_EQ(shownSets, 1);
    const auto shown = std::find_if(screen->SetImageList.begin(), screen->SetImageList.end(),
                                    [](const auto& image) { return image->activeSelf(); });
    EXPECT_EQ((*shown)->name, "1004");
    EXPECT_NE(screen->GiftPackItemList[0]->SetImage->sprite, nullptr); // the built-in "Textures/Box/UI_Box1004"
}

TEST_F(GiftPackScreensTest, TheFreeNextPackIsTakenWithoutAPurchaseAndOnlyTheNextPackCanBeTaken) {
    gifts.SetBoughtMasterPathPackId(202);
    GiftPackMasterPathUI* screen = OpenMasterPath(PopupOpenMode::EnterIcon);
    const int diamonds = Diamonds();
    screen->GiftPackItemList[3]->OnBuyBtnClick(); // 204 is not next
    Settle();
    EXPECT_EQ(gifts.GetBoughtMasterPathPackId(), 202);
    EXPECT_EQ(pay->GetTotalBuyCount(), 0);
    // No Settle is needed here: a free pack skips the store, so the grant is there as soon as the
    // click returns and the purchase count stays 0.
    screen->GiftPackItemList[2]->OnBuyBtnClick();
    EXPECT_EQ(gifts.GetBoughtMasterPathPackId(), 203);
    EXPECT_EQ(Diamonds(), diamonds + 30); // 203: 2_30|6_30
    EXPECT_EQ(pay->GetTotalBuyCount(), 0);
    EXPECT_TRUE(IsOpen("PlayerGetRewardUI"));
    EXPECT_TRUE(Shown(screen->GiftPackItemList[2]->GotImgObj)); // the purchase event refilled the cards
    EXPECT_TRUE(Shown(screen->GiftPackItemList[3]->BuyBtnObj));
}

TEST_F(GiftPackScreensTest, TheLastPaidPackGrantsTheShownSetEndsTheChainAndClosesTheScreen) {
    gifts.SetNewYorkBuyFlag(1);
    gifts.SetBoughtMasterPathPackId(203);
    // The index selects from the unbought sets 1004, 2003 and 2004, so the screen offers the
    // middle one, and that is the set the purchase has to grant.
    gifts.SetShowSetIndex(1); // 2003
    GiftPackMasterPathUI* screen = OpenMasterPath(PopupOpenMode::EnterIcon);
    screen->GiftPackItemList[3]->OnBuyBtnClick();
    Settle();
    EXPECT_TRUE(OwnsSet(2003));
    EXPECT_EQ(store->GetString(GiftPackMgr::kBuySetData, "", false, StoreCategory::CheckInAndMovedKeys), "2003");
    EXPECT_EQ(gifts.GetMasterPathBuyFlag(), 1);
    // The sale steps the index back from 1 to 0. The unbought sets are now 1004 and 2004, so the
    // next advance reaches 2004; staying at 1 would wrap past it.
    EXPECT_EQ(gifts.GetShowSetIndex(), 0);
    EXPECT_EQ(pay->GetBuyCount("com.brickyard.pack.master999"), 1);
    // A pack that grants a set asks for the new-set window in place of the usual reward window.
    EXPECT_TRUE(Asked("GetNewSetUI"));
    EXPECT_FALSE(IsOpen("PlayerGetRewardUI"));
    Frames(1);
    EXPECT_FALSE(IsOpen("GiftPackMasterPathMCUI"));
}

TEST_F(GiftPackScreensTest, ClosingTheAutomaticMasterPathOffersTheDailyPackAndRunsAWaitingReset) {
    EnterHome(1);
    gifts.SetBoughtMasterPathPackId(202);
    // The open mode matters: a window opened as Auto is part of the automatic offers, so closing
    // it leads on to the next one.
    OpenMasterPath(PopupOpenMode::Auto);
    gifts.OnDayRefresh(RefreshPeriod::OneDay);
    EXPECT_EQ(gifts.GetBoughtMasterPathPackId(), 202); // waits for the screen
    // Closing does two things: it runs the reset that was held back, taking the chain from 202 to
    // 0, and it brings up the daily pack.
    ui.FindWindow<GiftPackMasterPathUI>()->OnCloseBtnClick();
    Frames(1);
    EXPECT_EQ(gifts.GetBoughtMasterPathPackId(), 0);
    EXPECT_FALSE(gifts.masterPathResetPending);
    EXPECT_TRUE(IsOpen("GiftPackDailyUI"));
}

TEST_F(GiftPackScreensTest, AThreeChooseOneCardGrantsItsPackAndGoesOnWithTheChain) {
    auto* screen = dynamic_cast<GiftPackThreeChoiceOneUI*>(ui.Open("GiftPackThreeChoiceOneUI", 1));
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->GiftPackItemList[0]->ItemPriceText->text(), "$1.99");
    EXPECT_EQ(screen->GiftPackItemList[2]->ItemPriceText->text(), "$19.99");
    OneSecond();
    EXPECT_EQ(screen->LeftTimeText->text(), "00:00:00"); // the offer ends at the minimum date
    const int diamonds = Diamonds();
    // Taken as a baseline, since earlier calls may already be in the record. The chain goes on
    // when the reward window is closed, so the difference is checked after that.
    const int chain = CountCalls("GiftPackMgr.PopNextAutoUI");
    screen->GiftPackItemList[0]->OnBuyBtnClick();
    Settle();
    EXPECT_EQ(Diamonds(), diamonds + 100);
    EXPECT_EQ(gifts.GetNewYorkBuyFlag(), 1);
    EXPECT_EQ(pay->GetBuyCount("com.brickyard.pack.newer199"), 1);
    CloseRewards();
    EXPECT_EQ(CountCalls("GiftPackMgr.PopNextAutoUI"), chain + 1);
    EXPECT_FALSE(IsOpen("GiftPackThreeChoiceOneUI"));
}

TEST_F(GiftPackScreensTest, TheNewPlayerPackRevealsEachSetThenShowsTheRewardsAndCloses) {
    auto* screen = dynamic_cast<NewYorkVibesPackUI*>(ui.Open("NewYorkVibesPackUI", 3));
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->buyBtnPriceText->text(), "$3.99");
    EXPECT_EQ(screen->diamondText->text(), "300");
    EXPECT_EQ(screen->powerText->text(), "120");
    EXPECT_EQ(screen->iconImage->childCount(), 1); // player icon 1001
    EXPECT_EQ(CountCalls("AnalyticsMgr.ReportEvent brick_guide_click type=3"), 1);
    const int diamonds = Diamonds();
    screen->OnBuyBtnClick();
    Settle();
    EXPECT_EQ(Diamonds(), diamonds + 300);
    EXPECT_TRUE(OwnsSet(5001));
    EXPECT_TRUE(OwnsSet(5002));
    // The screen hides its object but stays open as a window, because it still has to count the
    // arriving set icons and close itself after the rewards.
    EXPECT_FALSE(screen->gameObject()->activeSelf());
    EXPECT_TRUE(IsOpen("NewYorkVibesPackUI"));
    EXPECT_EQ(screen->revealIndex, 0);
    EXPECT_TRUE(Asked("GetNewSetUI"));
    // The pack holds two sets, 5001 and 5002. The first landing moves the reveal from index 0 to 1
    // with no reward window yet; the second finishes the reveal and opens it.
    LandSetIcon();
    EXPECT_EQ(screen->revealIndex, 1);
    EXPECT_FALSE(IsOpen("PlayerGetRewardUI"));
    LandSetIcon();
    EXPECT_TRUE(IsOpen("PlayerGetRewardUI"));
    CloseRewards();
    EXPECT_FALSE(IsOpen("NewYorkVibesPackUI"));
}

TEST_F(GiftPackScreensTest, TheMasterPathEntranceOpensItsScreenAndHandsOutTheFinalFreePackOnceAtTheDayEnd) {
    // A chain of two packs whose last, 202, is free. With 201 bought, its 7 diamonds are due at
    // the end of the day without a click.
    UseMasterPath({{201, "2_10", 24}, {202, "2_7|3_5", -1}});
    gifts.SetBoughtMasterPathPackId(201);
    EnterHome(1);
    auto* entrance = Main()->masterPathBtnObj->GetComponent<GiftPackEntrance>();
    ASSERT_NE(entrance, nullptr);
    Main()->masterPathBtnObj->SetActive(true);
    Frames(1);
    entrance->OnGiftPackClick();
    EXPECT_EQ(ui.FindWindow<GiftPackMasterPathUI>()->openMode, PopupOpenMode::EnterIcon);
    ui.Close("GiftPackMasterPathMCUI");
    Frames(1);
    SetDayRefresh(Local(2024, 3, 11));
    // Two seconds before the refresh at midnight. The first step leaves 00:00:01 on the label; the
    // second reaches the refresh, pays the pack and hides the entrance.
    SetLocalClock(Local(2024, 3, 10, 23, 59, 58));
    OneSecond();
    EXPECT_EQ(entrance->LeftTimeText->text(), "00:00:01");
    const int diamonds = Diamonds();
    OneSecond();
    EXPECT_EQ(Diamonds(), diamonds + 7);
    EXPECT_FALSE(entrance->gameObject()->activeSelf());
    // Counted after the entrance has hidden itself. A further second must neither pay the 7
    // diamonds again nor change the number of listeners.
    const std::size_t listeners = gifts.SecondListenerCount();
    OneSecond();
    EXPECT_EQ(Diamonds(), diamonds + 7);
    EXPECT_EQ(gifts.SecondListenerCount(), listeners);
}

TEST_F(GiftPackScreensTest, TheEntranceRedDotShowsAFreeNextMasterPathPackOnly) {
    engine::GameObject* object = engine::GameObject::Create("Entrance");
    // Built by hand with just the red dot assigned, so the rule can be checked without the home
    // screen around it.
    auto* entrance = object->AddComponent<GiftPackEntrance>();
    entrance->RedPointObj = engine::GameObject::Create("RedPoint", object->transform());
    struct Case {
        GiftPackKind kind;
        int bought;
        bool shown;
    } cases[] = {{GiftPackKind::MasterPath, 202, true},  // 203 is free
                 {GiftPackKind::MasterPath, 201, false}, // 202 is paid
                 {GiftPackKind::ThreeChoiceOne, 202, false}};
    for (const Case& c : cases) {
        entrance->giftPackType = c.kind;
        gifts.SetBoughtMasterPathPackId(c.bought);
        entrance->RefreshRedPointActive();
        EXPECT_EQ(entrance->RedPointObj->activeSelf(), c.shown) << c.bought;
    }
    // The object belongs to no window, so the test removes it itself.
    engine::Destroy(object);
}

TEST_F(GiftPackScreensTest, TheDailyEntranceCountsDownHidesAtTheDayEndAndOpensThePackWithoutTheShop) {
    EnterHome(1);
    Main()->dailyGiftBtnObj->SetActive(true);
    auto* entrance = Main()->dailyGiftBtnObj->GetComponent<DailyGiftEntrance>();
    ASSERT_NE(entrance, nullptr);
    Frames(1);
    entrance->OnGiftPackClick();
    auto* daily = ui.FindWindow<GiftPackDailyUI>();
    ASSERT_NE(daily, nullptr);
    EXPECT_FALSE(daily->returnToShop);
    // A currency is set on purpose: closing must still not open the shop, because returnToShop is
    // false for a pack opened from its entrance.
    gifts.SetFlyIconType(FlyIconType::Diamond);
    daily->OnCloseBtnClick();
    Frames(1);
    EXPECT_FALSE(IsOpen("ShopUI"));
    SetDayRefresh(Local(2024, 3, 11));
    SetLocalClock(Local(2024, 3, 10, 23, 59, 58));
    OneSecond();
    EXPECT_EQ(entrance->LeftTimeText->text(), "00:00:01");
    OneSecond();
    EXPECT_FALSE(entrance->gameObject()->activeSelf());
}

TEST_F(GiftPackScreensTest, TheDailyBuyButtonGrantsThePackOnceAndTheRewardWindowClosesIt) {
    auto* daily = dynamic_cast<GiftPackDailyUI*>(ui.Open("GiftPackDailyUI"));
    ASSERT_NE(daily, nullptr);
    EXPECT_EQ(daily->buyBtnText->text(), "$2.99");
    Frames(1);
    EXPECT_EQ(Testing::WindowLint::Check(*daily->gameObject()), std::vector<std::string>{}); // amounts side by side
    // The failure applies to one purchase. The first press therefore grants nothing and opens no
    // reward window, and the second, on the same still open screen, succeeds.
    store_->script().FailNextPurchase("declined");
    const int diamonds = Diamonds();
    daily->OnBuyBtnClick();
    Settle();
    EXPECT_EQ(Diamonds(), diamonds);
    EXPECT_FALSE(IsOpen("PlayerGetRewardUI"));
    daily->OnBuyBtnClick();
    Settle();
    EXPECT_EQ(Diamonds(), diamonds + 120);
    EXPECT_EQ(gifts.GetDailyBuyFlag(), 1);
    // The buy flag makes the pack unavailable, which is what limits it to one purchase until the
    // daily reset.
    EXPECT_FALSE(gifts.IsDailyPackAvailable());
    CloseRewards();
    EXPECT_FALSE(IsOpen("GiftPackDailyUI"));
}

TEST_F(GiftPackScreensTest, TheVipBuyButtonStartsThirtyDaysAndShowsTheClaimButtons) {
    auto* vip = dynamic_cast<GiftPackVipUI*>(ui.Open("VIPUI", 2));
    ASSERT_NE(vip, nullptr);
    EXPECT_TRUE(vip->buyBtnObj->activeSelf());
    EXPECT_EQ(vip->buyBtnText->text(), "$4.99");
    vip->OnBuyBtnClick();
    Settle();
    EXPECT_TRUE(gifts.IsVipActive());
    // Thirty days counted from the start of 10 March, whatever the time of purchase.
    EXPECT_EQ(gifts.GetVipEndTime(), Local(2024, 4, 9));
    // Once VIP is active the buy button gives way to the claim buttons on the items.
    EXPECT_FALSE(vip->buyBtnObj->activeSelf());
    EXPECT_TRUE(vip->itemList[0]->getBtnObj->activeSelf());
    EXPECT_TRUE(IsOpen("PlayerGetRewardUI"));
}

} // namespace
} // namespace Game::UI
