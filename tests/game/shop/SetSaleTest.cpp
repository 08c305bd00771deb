/*
 * Tests the rotating list of sets on sale and the windows that sell them. The obtainable ids are
 * put in by hand and the list is saved as text; OnSecond or Init then renews it, and the windows
 * turn the obtainable ids into rows, sections and rates. The clock, time zone and random seed are
 * fixed first, because the end of a period and the shuffled order depend on them.
 */
#include "engine/core/Random.h"
#include "game/collection/SetItemUI.h"
#include "game/core/types/ModuleId.h"
#include "game/shop/LimitedSaleItem.h"
#include "game/shop/LimitedSaleMgr.h"
#include "game/shop/LimitedSaleUI.h"
#include "game/shop/SetBoxItemUI.h"
#include "game/shop/SetSaleUI.h"
#include "game/tables/Model_TableItem.h"
#include "game/tables/TableMgr.h"
#include "game/ui/MenuUI.h"
#include "tests/game/shop/ShopFixture.h"

#include <algorithm>
#include <set>

namespace Game::UI {
namespace {

class SetSaleTest : public Testing::ShopFixture {
protected:
    // At a fixed 15:00 the period's end can be written as 18:00 in the checks, and the seed makes
    // the shuffle repeat from run to run.
    SetSaleTest() {
        engine.SetTimeZone("UTC");
        SetLocalClock(Local(2024, 3, 10, 15, 0));
        engine::Random::InitState(7);
    }
    // The saved form is the ids joined by underscores, for example 9101_9102.
    void SaveShown(const std::string& text) {
        store->SetString(LimitedSaleMgr::kShowSetKey, text, false, StoreCategory::CheckInAndMovedKeys);
    }
    std::vector<std::int32_t> Shown() const { return sale.GetShowSets(); }
    // Takes the positions from "from" up to but not including "to". A set is returned because the
    // order inside a shuffled part is not fixed.
    static std::set<std::int32_t> AsSet(const std::vector<std::int32_t>& ids, std::size_t from, std::size_t to) {
        return {ids.begin() + static_cast<std::ptrdiff_t>(from), ids.begin() + static_cast<std::ptrdiff_t>(to)};
    }
    void Obtainable(std::vector<std::int32_t> ids) { cardBoxes->obtainableSetIds = std::move(ids); }
    // The first set a new player owns, used as an id that must not be offered.
    std::int32_t OwnedSet() const { return player->GetPlayerData()->openSets.front(); }
};

TEST_F(SetSaleTest, ARenewalShowsTheUnshownCandidatesFirstThenUnownedShownSets) {
    // Seven candidates, of which 9101 and 9102 are already shown, leave five new ones. The list
    // holds eight, so three places are filled from the shown sets that are not owned.
    Obtainable({9001, 9002, 9003, 9004, 9005, 9101, 9102});
    SaveShown("9101_9102_9103_9104_" + std::to_string(OwnedSet())); // 9101 and 9102 are also candidates
    // The period ended a minute before the tick, so the tick renews the list.
    sale.refreshEndTime = Local(2024, 3, 10, 14, 59);
    sale.OnSecond(Local(2024, 3, 10, 15, 0));
    const std::vector<std::int32_t> shown = Shown();
    ASSERT_EQ(shown.size(), 8u);
    EXPECT_EQ(AsSet(shown, 0, 5), (std::set<std::int32_t>{9001, 9002, 9003, 9004, 9005}));
    // Any three of 9101 to 9104 will do, since the choice among them is random.
    const std::set<std::int32_t> others = AsSet(shown, 5, 8);
    EXPECT_EQ(others.size(), 3u);
    for (std::int32_t id : others) EXPECT_TRUE(id >= 9101 && id <= 9104) << id; // never the owned set
    EXPECT_TRUE(sale.refreshed);
    // Three hours after the renewal at 15:00.
    EXPECT_EQ(
        store->GetDateTime(LimitedSaleMgr::kRefreshEndKey, std::nullopt, false, StoreCategory::CheckInAndMovedKeys),
        Local(2024, 3, 10, 18, 0));
    SaveShown("9101");
    // The new end, 18:00, has passed by now, but the refreshed flag is still up and holds back a
    // second renewal. The hand-saved 9101 would be overwritten if it ran.
    sale.OnSecond(Local(2024, 3, 10, 19, 0)); // the window has not shown the renewal yet
    EXPECT_EQ(Shown(), (std::vector<std::int32_t>{9101}));
}

TEST_F(SetSaleTest, TwentyUnshownCandidatesGiveEightOfThemShuffled) {
    std::vector<std::int32_t> candidates;
    for (std::int32_t id = 9001; id <= 9020; ++id) candidates.push_back(id);
    Obtainable(candidates);
    // 9500 is no candidate, so all twenty count as unshown and no place is left for it.
    SaveShown("9500");
    sale.OnSecond(Local(2024, 3, 10, 15, 0));
    const std::vector<std::int32_t> shown = Shown();
    ASSERT_EQ(shown.size(), 8u);
    // Eight different ids, so the draw repeats none.
    EXPECT_EQ(AsSet(shown, 0, 8).size(), 8u);
    for (std::int32_t id : shown) EXPECT_TRUE(id >= 9001 && id <= 9020) << id;
    // Holds for the fixed seed; with a free one, the unshuffled order could come up by chance.
    EXPECT_NE(shown, std::vector<std::int32_t>(candidates.begin(), candidates.begin() + 8));
}

TEST_F(SetSaleTest, ARenewalWithNothingToShowKeepsTheListTheEndAndTheTipOff) {
    Obtainable({}); // none left to obtain
    const std::string owned = std::to_string(OwnedSet());
    SaveShown(owned);
    // The end is set in the store and in the manager, so a renewal that wrote a new end would be
    // seen in the saved value.
    store->SetDateTime(LimitedSaleMgr::kRefreshEndKey, Local(2024, 3, 10, 14, 0), false,
                       StoreCategory::CheckInAndMovedKeys);
    sale.refreshEndTime = Local(2024, 3, 10, 14, 0);
    sale.OnSecond(Local(2024, 3, 10, 15, 0));
    EXPECT_EQ(store->GetString(LimitedSaleMgr::kShowSetKey, "", false, StoreCategory::CheckInAndMovedKeys), owned);
    EXPECT_EQ(
        store->GetDateTime(LimitedSaleMgr::kRefreshEndKey, std::nullopt, false, StoreCategory::CheckInAndMovedKeys),
        Local(2024, 3, 10, 14, 0));
    EXPECT_FALSE(sale.refreshed);
}

TEST_F(SetSaleTest, InitFillsAFirstListAndStartsAPeriodSoTheRenewalRuns) {
    Obtainable({1001, 1002, 1003});
    sale.Init();
    // Three candidates make a list of three; the free places up to eight stay empty.
    EXPECT_EQ(AsSet(Shown(), 0, 3), (std::set<std::int32_t>{1001, 1002, 1003}));
    EXPECT_EQ(sale.refreshEndTime, Local(2024, 3, 10, 18, 0));
    EXPECT_EQ(
        store->GetDateTime(LimitedSaleMgr::kRefreshEndKey, std::nullopt, false, StoreCategory::CheckInAndMovedKeys),
        Local(2024, 3, 10, 18, 0));
    sale.Init(); // a second start keeps the list and the period
    EXPECT_EQ(sale.refreshEndTime, Local(2024, 3, 10, 18, 0));
    EXPECT_EQ(Shown().size(), 3u);
}

// Eleven ids make five full rows and one row with a single set, six in all. The twelfth id has no
// table row, so it adds no cell, yet it still counts towards the twelve that bring up the refresh
// button.
TEST_F(SetSaleTest, TheSaleWindowListsTwoSetsARowShowsRefreshFromTwelveAndTakesTheTipDown) {
    struct Case {
        std::vector<std::int32_t> ids;
        bool refresh;
        std::size_t rows;
    } cases[] = {
        {{1001, 1002, 1003, 1004, 2001, 2002, 2003, 2004, 5001, 5002, 6001}, false, 6},
        {{1001, 1002, 1003, 1004, 2001, 2002, 2003, 2004, 5001, 5002, 6001, 987654}, true, 6}, // no row: skipped
    };
    for (const Case& c : cases) {
        Obtainable(c.ids);
        sale.LoadCandidates();
        // Raised by hand so that the check below can see the opening window take it down.
        sale.refreshed = true;
        auto* window = dynamic_cast<LimitedSaleUI*>(ui.Open("LimitedSaleUI"));
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->RefreshBtnObj->activeSelf(), c.refresh);
        ASSERT_EQ(window->setRows.size(), c.rows);
        EXPECT_EQ(window->setRows.back().size(), 1u);
        EXPECT_FALSE(sale.refreshed);
        ui.Close("LimitedSaleUI");
        Frames(1);
    }
    // The window was opened twice, and the second opening reports P_number=2.
    EXPECT_EQ(CountCalls("AnalyticsMgr.ReportEvent brick_open_ui_set_gold P_number=2"), 1);
}

TEST_F(SetSaleTest, AnOddRowShowsOnlyItsFirstCellAndNoSetsShowSoldOut) {
    TableMgr& tables = *TableMgr::Instance();
    // A row normally carries two sets; with one, the second cell must be hidden rather than left
    // with old content.
    const std::vector<const Set_TableItem*> row = {tables.setTable.GetItemByID(1001)};
    engine::GameObject* object = engine::GameObject::Create("Row");
    LimitedSaleItem::BuildTemplate(*object);
    auto* item = object->GetComponent<LimitedSaleItem>();
    item->SetItemData(&row);
    EXPECT_TRUE(item->ItemData1->activeSelf());
    EXPECT_EQ(item->ItemData1->GetComponent<SetItemUI>()->modelRow()->id, 1001);
    EXPECT_FALSE(item->ItemData2->activeSelf());
    engine::Destroy(object);

    // With nothing to sell, the list gives way to the sold-out notice.
    Obtainable({});
    auto* window = dynamic_cast<LimitedSaleUI*>(ui.Open("LimitedSaleUI"));
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->SoldOutObj->activeSelf());
    EXPECT_FALSE(window->SetListViewObj->activeSelf());
}

TEST_F(SetSaleTest, SetSaleGroupsByQualityHighestFirstWithRatesOfAllObtainableSets) {
    // Qualities by piece count: 2004 (32) is 3, 2003 (27) is 2, the rest 1; 987654 has no row.
    Obtainable({1001, 1002, 1003, 1004, 2001, 2002, 2003, 2004, 987654});
    auto* window = dynamic_cast<SetSaleUI*>(ui.Open("SetSaleUI"));
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->sections.size(), 3u);
    EXPECT_EQ(window->totalSets, 9);
    const int qualities[] = {3, 2, 1};
    // Rates are shares of all nine ids, including the one without a row. That id belongs to no
    // section, so the three rates add up to 800/9, about 88.9, and not to 100.
    const float rates[] = {100.0f / 9, 100.0f / 9, 600.0f / 9};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(window->sections[i].key, qualities[i]);
        EXPECT_FLOAT_EQ(window->sections[i].rate, rates[i]);
    }
    // Quality 1 has six sets, laid out four to a row: one row of four and one of two.
    const auto& rows = window->sections[2].rows;
    ASSERT_EQ(rows.size(), 2u);
    std::vector<int> first;
    for (const Set_TableItem* set : rows[0].sets) first.push_back(set->id);
    EXPECT_EQ(first, (std::vector<int>{2002, 2001, 1004, 1003})); // the group's last four, last first
    EXPECT_EQ(rows[1].sets.size(), 2u);
    // Section headers count as rows: three headers and 1 + 1 + 2 rows of sets make 7.
    EXPECT_EQ(window->sectionIndexer.GetTotalRowCount(), 3 + 1 + 1 + 2);
}

TEST_F(SetSaleTest, ASetBoxCostsADiamondPerTenPiecesAndOnlyHintsWhenDiamondsAreShort) {
    Model_TableItem model;
    model.id = 2003;
    model.count = 95;
    model.tid_name = "model_name_2003";
    engine::GameObject* object = engine::GameObject::Create("Box");
    SetBoxItemUI::BuildTemplate(*object);
    auto* cell = object->GetComponent<SetBoxItemUI>();
    cell->Init(model, 2003);
    // 95 pieces at ten per diamond are 9.5, and the fraction is dropped.
    EXPECT_EQ(cell->cost, 9);
    EXPECT_EQ(cell->costText->text(), "9");
    // One diamond short of the cost: the click gives a hint, charges nothing and opens no shop.
    player->SetCurrency(CurrencyType::DIAMOND, 8, false);
    cell->OnClick();
    EXPECT_TRUE(Asked("GameTipsUI"));
    EXPECT_EQ(Diamonds(), 8);
    EXPECT_FALSE(Asked("ShopUI"));
    EXPECT_FALSE(Asked("GiftPackDailyUI"));
    // 20 less the cost of 9 leaves the 11 checked below.
    player->SetCurrency(CurrencyType::DIAMOND, 20, false);
    cell->OnClick();
    EXPECT_EQ(Diamonds(), 11);
    const auto& owned = player->GetPlayerData()->openSets;
    EXPECT_NE(std::find(owned.begin(), owned.end(), 2003), owned.end());
    EXPECT_TRUE(Asked("GetNewSetUI"));
    cell->OnClick(); // owned now: not sold twice
    EXPECT_EQ(Diamonds(), 11);
    // An owned set has no price to show, so the cost is hidden.
    cell->SetCostInfo();
    EXPECT_FALSE(cell->costObj->activeSelf());
    cell->SetSoldOutInfo(2003);
    EXPECT_TRUE(cell->soldOutObj->activeSelf());
    EXPECT_FALSE(cell->buyBtn->interactable());
    engine::Destroy(object);
}

TEST_F(SetSaleTest, TheMenuBarsSaleTabsOpenTheSalePages) {
    Obtainable({1001, 1002, 1003});
    // Opened before the menu, so the sale page is available when the menu comes up.
    player->OpenModule(ModuleId::SetSale);
    EnterHome(1);
    auto* menu = dynamic_cast<MenuUI*>(ui.Open("MenuUI", 1));
    ASSERT_NE(menu, nullptr);
    Frames(1);
    ASSERT_NE(ui.FindWindow<SetSaleUI>(), nullptr);
    // These three sets all have quality 1, hence a single section.
    EXPECT_EQ(ui.FindWindow<SetSaleUI>()->sections.size(), 1u);
    menu->ShowPageUI(2, true);
    Frames(1);
    ASSERT_NE(ui.FindWindow<LimitedSaleUI>(), nullptr);
    // Three sets at two to a row need two rows.
    EXPECT_EQ(ui.FindWindow<LimitedSaleUI>()->setRows.size(), 2u);
}

} // namespace
} // namespace Game::UI
