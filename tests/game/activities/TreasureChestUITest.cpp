/*
 * Checks the chest window's three ways of opening a chest (key, diamonds, rewarded video), its
 * sold-out state and the odds list. The fixture registers the window templates, leaves one
 * obtainable set and can script the random draw, so a reward is known in advance. A test prepares
 * currencies and owned sets, opens the window and calls its click handlers directly. The outcome
 * is then read back from the player data, the statistics and the recorded calls.
 */
#include "game/activities/TreasureChestUI.h"
#include "engine/core/Random.h"
#include "game/activities/ActivityWindows.h"
#include "game/activities/CardBoxMgr.h"
#include "game/activities/OpenBoxUI.h"
#include "game/activities/TreasureChestShowUI.h"
#include "game/collection/CollectionWindows.h"
#include "game/collection/SetItemList.h"
#include "game/shop/GiftPackMgr.h"
#include "game/tasks/GuideMgr.h"
#include "game/tasks/StoryDialogueMgr.h"
#include "tests/game/AdsScript.h"
#include "tests/game/activities/ActivityFixture.h"

#include <gtest/gtest.h>

namespace Game::Testing {
namespace {

class TreasureChestUITest : public ActivityFixture {
protected:
    // The templates must be registered before the first ui.Open, which Chest() makes. The single
    // obtainable set keeps the chest from being sold out and makes 2001 the set that a test can
    // expect.
    TreasureChestUITest() {
        ActivityWindows::RegisterTemplates();
        UI::CollectionWindows::InstallSetCells(); // the boot installs the set cells of the odds list
        cardBoxes->obtainableSetIds = {2001};
    }
    // The int source is static and outlives the fixture, so a scripted draw left in place would
    // reach tests that run later.
    ~TreasureChestUITest() override { engine::Random::SetIntSource(nullptr); }
    TreasureChestUI& Chest() { return *static_cast<TreasureChestUI*>(ui.Open("TreasureChestUI")); }
    // An empty reference counts as hidden, so a negative check also passes when the object is not
    // there.
    static bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->activeSelf(); }
    // Draws from 1 to 99 give `r`, every other draw its lowest value.
    static void DrawOdds(int r) {
        // The odds draw is recognised by its exact bounds, with max exclusive. After DrawOdds(90),
        // a request for (1, 100) gets 90, while one for (0, 4) gets 0.
        engine::Random::SetIntSource([r](int min, int max) { return min == 1 && max == 100 ? r : min; });
    }
    // Six unfinished chapter sets owned: a set only for draws above 90 (standard) or 50 (diamond odds).
    void OwnSixUnfinishedSets() {
        // 2001 is not among these, so it can still be granted and found in openSets afterwards.
        Data().openSets = {1001, 1002, 1003, 1004, 2002, 2003};
        for (std::int32_t id : Data().openSets) {
            auto set = std::make_unique<SetData>();
            set->setID = id;
            Data().setDatas.Set(id, std::move(set));
        }
    }
    int Currency(CurrencyType kind) const { return player->GetCurrency(kind); }
    int Stat(StatKey key) const { return store->GetStatInt(key, 0, false, StoreCategory::Statistics); }

    Testing::AdsScript adScript;
    GiftPackMgr gifts;
    GuideMgr guide;
    StoryDialogueMgr stories;
};

TEST_F(TreasureChestUITest, AKeyOpensAChestWithTheStandardOddsAndTheButtonsFollowTheKeys) {
    player->SetCurrency(CurrencyType::KEY, 0, false);
    TreasureChestUI& chest = Chest();
    EXPECT_FALSE(Shown(chest.buyBtnObj));
    EXPECT_TRUE(Shown(chest.adBtnObj) && Shown(chest.diamondBtnObj) && Shown(chest.diamondRootObj));
    // Without a key the click only opens the tips window; the missing task event shows that no
    // chest was opened.
    chest.OnBuyBtnClick();
    EXPECT_TRUE(IsOpen("GameTipsUI"));
    EXPECT_EQ(CountCalls("TaskMgr.OnTaskEvent(6,1,-1)"), 0);

    player->SetCurrency(CurrencyType::KEY, 1, true);
    // The window is already open, so it is told to read the new key count before its text and red
    // point are checked.
    chest.OnRefresh();
    EXPECT_EQ(chest.keyText->text(), "1");
    EXPECT_TRUE(Shown(chest.redPointObj));
    OwnSixUnfinishedSets();
    DrawOdds(90); // standard odds: no set at 90
    chest.OnBuyBtnClick();
    EXPECT_EQ(Currency(CurrencyType::KEY), 0);
    EXPECT_TRUE(Shown(chest.adBtnObj)); // the last key switches the buttons at once
    EXPECT_FALSE(Shown(chest.buyBtnObj));
    EXPECT_FALSE(Shown(chest.redPointObj));
    EXPECT_EQ(CountCalls("TaskMgr.OnTaskEvent(6,1,-1)"), 1);
    // The refused click at zero keys is not counted either, so the total is 1 after two clicks.
    EXPECT_EQ(Stat(StatKey::OpenSetBoxCount), 1);
    ASSERT_TRUE(IsOpen("OpenBoxUI")); // an item reward plays in the open-box window
    EXPECT_EQ(CountCalls("AnalyticsMgr.ReportEvent brick_cost_key count=1 P_number=1 reward=8 number=4 score=1 "
                         "series=0 chapter=0"),
              1);
}

TEST_F(TreasureChestUITest, DiamondsOpenWithTheDiamondOddsOrHintAndShowTheBestOffer) {
    // One diamond short of the price of 20.
    player->SetCurrency(CurrencyType::DIAMOND, 19, false);
    TreasureChestUI& chest = Chest();
    chest.OnDiamondBtnClick();
    EXPECT_TRUE(IsOpen("GameTipsUI"));
    // The offer follows the hint with a delay: it has not come after 1.4 seconds, but has after
    // 1.6.
    engine.StepSeconds(1.4);
    EXPECT_EQ(CountCalls("GiftPackMgr.ShowBestOffer(1,0)"), 0);
    engine.StepSeconds(0.2);
    EXPECT_EQ(CountCalls("GiftPackMgr.ShowBestOffer(1,0)"), 1);
    EXPECT_EQ(Currency(CurrencyType::DIAMOND), 19);

    // Above the price by 5, so the remainder proves that exactly 20 were taken.
    player->SetCurrency(CurrencyType::DIAMOND, 25, false);
    OwnSixUnfinishedSets();
    // The lowest draw that gives a set here. The same 51 under the standard odds would give an
    // item, so the result also tells which odds were used.
    DrawOdds(51); // diamond odds: a set above 50
    chest.OnDiamondBtnClick();
    EXPECT_EQ(Currency(CurrencyType::DIAMOND), 5);
    EXPECT_TRUE(std::find(Data().openSets.begin(), Data().openSets.end(), 2001) != Data().openSets.end());
    EXPECT_EQ(CountCalls("AnalyticsMgr.ReportEvent brick_consume_diamond type=7 number=20"), 1);
    EXPECT_EQ(CountCalls("AnalyticsMgr.ReportEvent brick_diamond_exchange type=4 state=6 number=1 cost=20 count=1"), 1);
    EXPECT_EQ(CountCalls("TaskMgr.OnTaskEvent(6,1,-1)"), 1);
    EXPECT_EQ(CountCalls("AnalyticsMgr.ReportEvent brick_cost_key count=1 P_number=1 reward=5 number=2001 score=3 "
                         "series=3 chapter=2"),
              1);
}

TEST_F(TreasureChestUITest, ARewardedVideoOpensWithTheDiamondOddsAndFailuresOnlyTellWhy) {
    TreasureChestUI& chest = Chest();
    chest.OnAdBtnClick(); // no video ready: Fail 204
    EXPECT_TRUE(IsOpen("NetHintUI"));
    EXPECT_EQ(Stat(StatKey::OpenSetBoxCount), 0);
    // Taken after the failed attempt, so the later comparison measures the rise caused by the
    // rewarded video alone.
    const int adChests = Data().perDayAdChestBoxCount;
    adScript.service->rewardedReady = true;
    chest.OnAdBtnClick();
    Frames(1); // the reward arrives
    EXPECT_EQ(Stat(StatKey::OpenSetBoxCount), 1);
    EXPECT_EQ(Data().perDayAdChestBoxCount, adChests + 1);
    // The set is expected without DrawOdds or OwnSixUnfinishedSets, so the thresholds of those
    // helpers play no part here.
    EXPECT_EQ(CountCalls("AnalyticsMgr.ReportEvent brick_cost_key count=1 P_number=1 reward=5 number=2001 score=3 "
                         "series=3 chapter=2"),
              1);
}

TEST_F(TreasureChestUITest, WithNothingLeftToGrantTheChestIsSoldOut) {
    // Must happen before Chest() opens the window, because nothing refreshes it afterwards.
    cardBoxes->obtainableSetIds.clear();
    TreasureChestUI& chest = Chest();
    EXPECT_TRUE(Shown(chest.soldOutRootObj));
    EXPECT_FALSE(Shown(chest.buyRootObj));
    EXPECT_FALSE(Shown(chest.chestRootObj));
}

TEST_F(TreasureChestUITest, TheOddsListGroupsTheSetsByQualityHighestFirst) {
    // Five sets of quality 4 (44 pieces or more) and five of quality 1 (below 20).
    const std::vector<std::int32_t> high = {1001, 1002, 1003, 1004, 2001}, low = {2002, 2003, 2004, 5001, 5002};
    std::map<std::int32_t, int> counts;
    for (std::int32_t id : high) counts[id] = 50;
    for (std::int32_t id : low) counts[id] = 10;
    // The piece counts are changed in the table rows themselves, so the original values are kept
    // for putting back.
    std::map<std::int32_t, int> kept;
    for (const auto& [id, count] : counts) {
        kept[id] = tables->modelTable.GetItemByID(id)->count;
        tables->modelTable.GetItemByID(id)->count = count;
    }
    cardBoxes->obtainableSetIds = high;
    cardBoxes->obtainableSetIds.insert(cardBoxes->obtainableSetIds.end(), low.begin(), low.end());
    auto& odds = *static_cast<TreasureChestShowUI*>(ui.Open("TreasureChestShowUI"));
    // Restored as soon as the window has built its sections, and before the first ASSERT, which
    // could leave the test early with the changed counts in place.
    for (const auto& [id, count] : kept) tables->modelTable.GetItemByID(id)->count = count;

    ASSERT_EQ(odds.sections.size(), 2u);
    EXPECT_EQ(odds.sections[0].key, 4);
    EXPECT_FLOAT_EQ(odds.sections[0].rate, 30.0f);
    EXPECT_FLOAT_EQ(odds.sections[1].rate, 30.0f);
    const auto ids = [](const SetGroupRow& row) {
        std::vector<std::int32_t> list;
        for (const Set_TableItem* set : row.sets) list.push_back(set->id);
        return list;
    };
    ASSERT_EQ(odds.sections[0].rows.size(), 2u); // the last four, last first, then the first alone
    EXPECT_EQ(ids(odds.sections[0].rows[0]), (std::vector<std::int32_t>{2001, 1004, 1003, 1002}));
    EXPECT_EQ(ids(odds.sections[0].rows[1]), (std::vector<std::int32_t>{1001}));
    // Each section takes one header and two rows, since five sets at four to a row need two: 2 *
    // (1 + 2) = 6.
    EXPECT_EQ(odds.indexer.GetTotalRowCount(), 6);
    EXPECT_GT(odds.mSetListView->shownItemCount(), 0);
    // Row 1 (after the first header) shows four display-only set cells.
    engine::ui::LoopListViewItem* row = odds.mSetListView->GetShownItemByItemIndex(1);
    // ASSERT instead of EXPECT, because the following lines dereference the pointer.
    ASSERT_NE(row, nullptr);
    auto* cells = row->GetComponent<UI::SetItemList>();
    ASSERT_NE(cells, nullptr);
    ASSERT_EQ(cells->setItemList.size(), 4u);
    EXPECT_EQ(cells->setItemList[0]->modelRow()->id, 2001);
    EXPECT_TRUE(cells->setItemList[3]->gameObject()->activeSelf());
    // A cell without a costRoot passes as well; only a visible one fails.
    EXPECT_FALSE(cells->setItemList[0]->costRoot && cells->setItemList[0]->costRoot->activeSelf()) << "display only";
}

} // namespace
} // namespace Game::Testing
