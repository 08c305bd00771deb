/*
 * Tests the gift pack manager without its screens: VIP time, deliveries, the master-path chain,
 * the shown set and the daily reset. Most tests put state in through setters or directly into the
 * store, call one manager method, and read back flags, diamonds and owned sets. The clock is fixed
 * at 15:00 on 10 March 2024 in UTC, and the expected dates are counted from there. Stored values
 * survive between steps of a test, so several expectations build on the ones before.
 */
#include "game/core/types/ModuleId.h"
#include "game/core/window/WindowBuilder.h"
#include "game/tables/GiftPack_TableItem.h"
#include "game/tables/Table.h"
#include "tests/game/shop/ShopFixture.h"

#include <algorithm>

namespace Game {
namespace {

class GiftPackMgrTest : public Testing::ShopFixture {
protected:
    GiftPackMgrTest() {
        engine.SetTimeZone("UTC");
        SetLocalClock(Local(2024, 3, 10, 15, 0));
        player->OpenModule(ModuleId::Gift);
    }
    std::optional<engine::DateTime> VipEnd() const { return gifts.GetVipEndTime(); }
    bool OwnsSet(int id) const {
        const auto& sets = player->GetPlayerData()->openSets;
        return std::find(sets.begin(), sets.end(), id) != sets.end();
    }
    // One second of unscaled frames, then the gift module's step.
    void OneSecond() {
        // Both kinds of time have to move: VIP expiry is judged by the clock, while the manager's
        // one-second step is built up from frame time. Tick comes last so that it sees both.
        engine.AdvanceClockSeconds(1.0);
        engine.Step(1, 1.0f);
        gifts.Tick();
    }
};

TEST_F(GiftPackMgrTest, ExtendVipStartsFromTheLaterOfTheStoredEndAndToday) {
    // With nothing stored, 7 days run from the midnight that began 10 March, giving 17 March 00:00
    // and dropping the 15:00. An end still in the future keeps its time of day, so 1 April 12:00
    // becomes 8 April 12:00. Zero or negative days leave both the end and the buy flag as they
    // were.
    struct Case {
        std::optional<engine::DateTime> stored;
        int days;
        std::optional<engine::DateTime> expected;
    } cases[] = {
        {std::nullopt, 7, Local(2024, 3, 17)},
        {Local(2024, 1, 1), 7, Local(2024, 3, 17)}, // a long past end counts from today
        {Local(2024, 4, 1, 12, 0), 7, Local(2024, 4, 8, 12, 0)},
        {Local(2024, 4, 1), 0, Local(2024, 4, 1)},
        {std::nullopt, -3, std::nullopt},
    };
    for (const Case& c : cases) {
        // The cases share one store, so the end and the flag of the previous case are wiped first.
        store->SetString(GiftPackMgr::kVipEndTime, "", false, StoreCategory::CheckInAndMovedKeys);
        store->SetInt(GiftPackMgr::kVipBuyFlag, 0, false, StoreCategory::CheckInAndMovedKeys);
        if (c.stored)
            store->SetDateTime(GiftPackMgr::kVipEndTime, *c.stored, false, StoreCategory::CheckInAndMovedKeys);
        gifts.ExtendVip(c.days);
        EXPECT_EQ(VipEnd(), c.expected) << c.days;
        EXPECT_EQ(gifts.GetVipBuyFlag(), c.days > 0 ? 1 : 0) << c.days;
    }
}

TEST_F(GiftPackMgrTest, ASecondVipPurchaseDoesNotStackAndTheEndIsStillActive) {
    gifts.DeliverGiftPack(401, true, 0);
    gifts.DeliverPurchase(ProductId::Gift_VIP);
    // Thirty days from 10 March is 9 April. Had the second purchase been added on top, the end
    // would be 9 May.
    EXPECT_EQ(VipEnd(), Local(2024, 4, 9));
    SetLocalClock(Local(2024, 4, 9));
    EXPECT_TRUE(gifts.IsVipActive()); // the end itself still counts
    SetLocalClock(Local(2024, 4, 9, 0, 0, 1));
    EXPECT_FALSE(gifts.IsVipActive());
}

TEST_F(GiftPackMgrTest, VipEndingDuringARunClearsItsFlagsAtTheNextSecond) {
    gifts.testMode = true;
    gifts.DeliverGiftPack(401, false, 0);
    gifts.SetVipItemGetFlag(1);
    // Test mode shortens the VIP period to minutes. After 179 + 1 = 180 seconds the flags still
    // stand, because the end itself counts as active; second 181 clears them.
    engine.AdvanceClockSeconds(179.0);
    OneSecond();
    EXPECT_EQ(gifts.GetVipBuyFlag(), 1);
    OneSecond();
    EXPECT_EQ(gifts.GetVipBuyFlag(), 0);
    EXPECT_EQ(gifts.GetVipItemGetFlag(), 0);
}

TEST_F(GiftPackMgrTest, TheSecondStepCarriesTheRemainderAndListenersMayLeave) {
    int calls = 0;
    // Declared before the lambda, which captures it by reference and so sees the id that
    // AddSecondListener returns afterwards.
    GiftPackMgr::ListenerId self = 0;
    self = gifts.AddSecondListener([&](const engine::DateTime&) {
        if (++calls == 2) gifts.RemoveSecondListener(self);
    });
    // Frame time adds up to 0.4, 0.8, 1.2: the first step fires and 0.2 is kept. Then 0.6 and 1.0
    // fire the second. Dropping the remainder would leave 0.8 after five frames and a single call.
    // The listener removes itself inside its second call, so the manager has to tolerate removal
    // while it is notifying.
    for (int frame = 0; frame < 5; ++frame) {
        engine.Step(1, 0.4f);
        gifts.Tick();
    }
    EXPECT_EQ(calls, 2); // 2.0 s in five frames: steps at 1.2 and 2.0
    engine.Step(1, 1.0f);
    gifts.Tick();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(gifts.SecondListenerCount(), 0u);
}

TEST_F(GiftPackMgrTest, EachDeliveryKindWritesItsStateAndGrants) {
    // The balances below are running totals from here: 100 + 200 + 120 + 300 + 300 = 1020. In the
    // reward strings the entries are split by a bar, and the one starting with 2 is the diamond
    // amount.
    const int diamonds = Diamonds();
    gifts.DeliverGiftPack(101, true, 0); // three-choose-one: 2_100|3_1000|6_60
    EXPECT_EQ(gifts.GetNewYorkBuyFlag(), 1);
    EXPECT_EQ(Diamonds(), diamonds + 100);
    gifts.DeliverGiftPack(202, true, 0); // master path: 2_200|3_2000
    EXPECT_EQ(gifts.GetBoughtMasterPathPackId(), 202);
    EXPECT_EQ(Diamonds(), diamonds + 300);
    gifts.DeliverGiftPack(301, true, 0); // daily: 2_120
    EXPECT_EQ(gifts.GetDailyBuyFlag(), 1);
    EXPECT_EQ(Diamonds(), diamonds + 420);
    gifts.DeliverGiftPack(501, true, 0); // new player: 2_300 and sets 5001, 5002
    EXPECT_EQ(Diamonds(), diamonds + 720);
    EXPECT_TRUE(OwnsSet(5001) && OwnsSet(5002));
    EXPECT_TRUE(gifts.boughtSets().empty()); // the new-player pack's sets are not recorded
    gifts.DeliverGiftPack(602, true, 0);     // remove-ads pack: 25_1|2_300|...
    EXPECT_EQ(Data().buyRemoveAdFlag, 1);
    EXPECT_EQ(Diamonds(), diamonds + 1020);
    // An id without a pack is ignored: no grant and no exception.
    for (int unknown : {0, 999}) gifts.DeliverGiftPack(unknown, true, 0);
    EXPECT_EQ(Diamonds(), diamonds + 1020);
}

TEST_F(GiftPackMgrTest, ASetPackGrantsOnlyTheChosenSet) {
    const int diamonds = Diamonds();
    // None of these is a set the pack can grant, so nothing is given. The 2_500 entry is not paid
    // out either, not even with the valid choice further down.
    for (int chosen : {0, -4, 777}) gifts.DeliverGiftPack(204, true, chosen); // 2_500|5_1004
    EXPECT_EQ(Diamonds(), diamonds);
    EXPECT_EQ(gifts.GetBoughtMasterPathPackId(), 204); // the flags are written all the same
    gifts.DeliverGiftPack(204, true, 2003);
    EXPECT_EQ(Diamonds(), diamonds);
    EXPECT_TRUE(OwnsSet(2003));
    EXPECT_EQ(store->GetString(GiftPackMgr::kBuySetData, "", false, StoreCategory::CheckInAndMovedKeys), "2003");
    gifts.DeliverPurchase(ProductId::Gift_MasterPath_999); // no screen: the shown set, 1004 at index 0
    EXPECT_EQ(gifts.boughtSets(), (std::vector<int>{2003, 1004}));
    EXPECT_TRUE(OwnsSet(1004));
}

TEST_F(GiftPackMgrTest, BoughtSetsLoadAndSaveJoinedByUnderscores) {
    // Loading skips the part that is not a number and the repeated 12, leaving 12 and 15. The next
    // save writes the cleaned list.
    store->SetString(GiftPackMgr::kBuySetData, "12_15_x_12", false, StoreCategory::CheckInAndMovedKeys);
    gifts.Init();
    EXPECT_EQ(gifts.boughtSets(), (std::vector<int>{12, 15}));
    gifts.AddBoughtSet(20);
    EXPECT_EQ(store->GetString(GiftPackMgr::kBuySetData, "", false, StoreCategory::CheckInAndMovedKeys), "12_15_20");
}

TEST_F(GiftPackMgrTest, TheMasterPathChainRunsInTableOrderAndEnds) {
    // Pairs of last bought id and expected next id. 0 means nothing bought on the left and end of
    // chain on the right; an unknown id such as 555 starts the chain again at 201.
    const std::pair<int, int> steps[] = {{0, 201}, {201, 202}, {202, 203}, {203, 204}, {204, 0}, {555, 201}};
    for (const auto& [bought, next] : steps) {
        gifts.SetBoughtMasterPathPackId(bought);
        EXPECT_EQ(gifts.GetNextMasterPathPackId(), next) << bought;
    }
    EXPECT_EQ(gifts.GetLastMasterPathPackId(), 204);
    gifts.SetBoughtMasterPathPackId(202);
    EXPECT_TRUE(gifts.IsNextPackFree(GiftPackKind::MasterPath)); // 203 is free
    EXPECT_FALSE(gifts.IsNextPackFree(GiftPackKind::ThreeChoiceOne));
    gifts.SetBoughtMasterPathPackId(204);
    EXPECT_FALSE(gifts.IsNextPackFree(GiftPackKind::MasterPath));
}

TEST_F(GiftPackMgrTest, TheShownSetWrapsAndStepsBackAfterABoughtSet) {
    EXPECT_FALSE(gifts.CanShowMasterPath()); // the new-player period has not started: hidden
    EXPECT_FALSE(gifts.IsMasterPathAvailable());
    gifts.SetNewYorkBuyFlag(1);
    EXPECT_TRUE(gifts.IsMasterPathAvailable());
    EXPECT_EQ(gifts.GetUnboughtMasterPathSets(), (std::vector<int>{1004, 2003, 2004}));
    // Index 2 is the last of three sets, so advancing wraps to 0.
    gifts.SetShowSetIndex(2);
    gifts.AdvanceShowSetIndex();
    EXPECT_EQ(gifts.GetShowSetIndex(), 0);
    EXPECT_EQ(gifts.GetCurrentUnboughtSetId(), 1004);
    gifts.AddBoughtSet(1004);
    // With 1004 bought, 2003 moves up to index 0. Stepping back leaves no current set, reported as
    // -1, so the next advance lands on 2003 instead of skipping to 2004.
    gifts.StepBackShowSetIndex();
    EXPECT_EQ(gifts.GetCurrentUnboughtSetId(), -1);
    gifts.AdvanceShowSetIndex();
    EXPECT_EQ(gifts.GetCurrentUnboughtSetId(), 2003);
}

TEST_F(GiftPackMgrTest, TheDayChangeWaitsForAnOpenMasterPathScreen) {
    gifts.SetNewYorkBuyFlag(1);
    gifts.SetBoughtMasterPathPackId(202);
    gifts.SetDailyBuyFlag(1);
    gifts.SetDailyPackBgIndex(2);
    store->SetInt(GiftPackMgr::kMasterPopFlag, 1, false, StoreCategory::CheckInAndMovedKeys);
    // A bare window is enough, since the manager just needs one open under this name. A template
    // that is already registered is kept.
    if (!engine::Resources::HasTemplate("UI/GiftPackMasterPathMCUI"))
        engine::Resources::RegisterTemplate("UI/GiftPackMasterPathMCUI", [](engine::GameObject& root) {
            UI::WindowBuilder::MakeWindowRoot(root, 100, false);
            root.AddComponent<UIObject>();
        });
    ui.Open("GiftPackMasterPathMCUI", 2);
    ASSERT_TRUE(IsOpen("GiftPackMasterPathMCUI"));
    // The daily values are reset at once, but the chain position stays at 202 while the player is
    // looking at it, and the reset is noted as pending.
    gifts.OnDayRefresh(RefreshPeriod::OneDay);
    EXPECT_EQ(gifts.GetDailyBuyFlag(), 0);
    EXPECT_EQ(gifts.GetDailyPackBgIndex(), -1);
    EXPECT_EQ(store->GetInt(GiftPackMgr::kMasterPopFlag, 1, false, StoreCategory::CheckInAndMovedKeys), 0);
    EXPECT_EQ(gifts.GetBoughtMasterPathPackId(), 202);
    EXPECT_TRUE(gifts.masterPathResetPending);
    ui.Close("GiftPackMasterPathMCUI");
    Frames(1);
    gifts.OnDayRefresh(RefreshPeriod::OneDay);
    EXPECT_EQ(gifts.GetBoughtMasterPathPackId(), 0);
    // The chain reset also moves the shown set on, from index 0 to 1.
    EXPECT_EQ(gifts.GetShowSetIndex(), 1);
}

TEST_F(GiftPackMgrTest, TheFinalFreeMasterPathPackIsDeliveredOnceUntilTheChainRestarts) {
    UseMasterPath({{201, "2_10", 24}, {202, "2_7|3_5", -1}}, "1004");
    const int diamonds = Diamonds();
    // The free pack is the last one, 202, so it is due when 201 has been bought and not before.
    gifts.DeliverFinalFreeMasterPathPack(); // the chain stands at 201: nothing
    EXPECT_EQ(Diamonds(), diamonds);
    gifts.SetBoughtMasterPathPackId(201);
    gifts.DeliverFinalFreeMasterPathPack();
    gifts.DeliverFinalFreeMasterPathPack();
    EXPECT_EQ(Diamonds(), diamonds + 7);
    // Restarting the chain also forgets that the free pack was handed out, which is why its 7
    // diamonds arrive a second time.
    gifts.ResetMasterPath();
    gifts.SetBoughtMasterPathPackId(201);
    gifts.DeliverFinalFreeMasterPathPack();
    EXPECT_EQ(Diamonds(), diamonds + 14);
    gifts.Init();
}

} // namespace
} // namespace Game
