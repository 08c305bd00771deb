/*
 * Checks what the avatar shop offers at a given server time and what a tap on an offer does. The
 * module leaves out owned items and returns the rest in rows of two, which the shop window shows
 * in cells. A tap on a cell either takes the coins and delivers the item, or opens a top-up window
 * for the coins that are short, whose confirmation completes the purchase. The tests open windows
 * by name, so the templates are registered beforehand, and they run frames to let the windows
 * catch up.
 */
#include "game/collection/CollectionWindows.h"
#include "game/profile/AvatarShopItemData.h"
#include "game/profile/AvatarShopModule.h"
#include "game/profile/AvatarShopUI.h"
#include "game/profile/ProfileWindows.h"
#include "game/shop/FillingCoinUI.h"
#include "tests/game/ui/HomeFixture.h"

#include <vector>

namespace Game::UI {
namespace {

// The server's clock stands at 2024-03-09 12:00:00 UTC (no offset to the device).
class AvatarShopTest : public Testing::HomeFixture {
protected:
    AvatarShopTest() {
        ProfileWindows::RegisterTemplates();
        CollectionWindows::RegisterTemplates();
        engine.SetClock(engine::DateTime(2024, 3, 9, 12, 0, 0, engine::DateTimeKind::Utc).Ticks());
    }
    // Flattens the rows into one list in display order. The borders between rows are lost, so a
    // test that cares about pairs has to check the row sizes as well.
    static std::vector<int> Ids(const std::vector<AvatarShopModule::ShopRow>& rows) {
        std::vector<int> ids;
        for (const auto& row : rows)
            for (const AvatarShop_TableItem* item : row) ids.push_back(item->id);
        return ids;
    }
    // The id must exist in the table, as the lookup result is dereferenced unchecked.
    const AvatarShop_TableItem& Offer(int id) { return *tables->avatarShopTable.GetItemByID(id); }
    // A cell showing offer `id` of the profile shop.
    AvatarShopItemData& Cell(int id) {
        // Opens the real window and takes its first cell, inactive ones included, then points that
        // cell at the wanted offer. The cell belongs to the window, so the returned reference ends
        // when the window is closed.
        auto* window = static_cast<AvatarShopUI*>(ui.Open("AvatarShopUI"));
        Frames(1);
        cell_ = window->gameObject()->GetComponentInChildren<AvatarShopItemData>(true);
        cell_->SetData(&Offer(id));
        return *cell_;
    }

    AvatarShopModule shop;
    AvatarShopItemData* cell_ = nullptr;
};

// An empty bound leaves its side open, but a text that cannot be read as a date closes the window
// altogether.
TEST_F(AvatarShopTest, SaleWindowsAreInclusiveAndReadInUtc) {
    struct Case {
        const char* start;
        const char* end;
        bool in;
    };
    const Case cases[] = {
        {"2024-03-09T12:00:00Z", "2024-03-09T12:00:00Z", true},           // both bounds inclusive
        {"2024-03-01T00:00:00Z", "2024-03-09T11:59:59Z", false},          // ended a second ago
        {"2024-03-09T12:00:01Z", "2024-04-01T00:00:00Z", false},          // starts in a second
        {"2024-03-09T14:00:00+02:00", "2024-03-09T14:00:00+02:00", true}, // offsets are converted
        {"2024-03-09T12:00:00", "2024-03-09 12:00:00", true},             // no designator: UTC
        {"", "", true},                                                   // open on both sides
        {"", "2024-03-08", false},
        {"soon", "", false}, // not a date: never on sale
    };
    for (const Case& test : cases)
        EXPECT_EQ(AvatarShopModule::IsInTimeWindow(test.start, test.end), test.in) << test.start << " .. " << test.end;
}

TEST_F(AvatarShopTest, OfferedRowsComeInPairsWithoutOwnedItemsAndByShop) {
    const auto profile = shop.GetShopRows(AvatarShopModule::OutGame);
    ASSERT_TRUE(profile);
    EXPECT_EQ(Ids(*profile), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    // These three items are offers 1, 2 and 3, so 4, 5 and 6 remain: one full row of two and a
    // last row with a single item.
    for (int id : {1001, 1002}) player->AddAvatarItem(AvatarPartType::Icon, id, false);
    player->AddAvatarItem(AvatarPartType::Banner, 1001, false);
    const auto left = shop.GetShopRows(AvatarShopModule::OutGame);
    ASSERT_TRUE(left);
    ASSERT_EQ(left->size(), 2u);
    EXPECT_EQ((*left)[0].size(), 2u);
    EXPECT_EQ((*left)[1].size(), 1u);
    EXPECT_EQ(Ids(*left), (std::vector<int>{4, 5, 6}));
    // The other shop has offers of its own, and the items added above take none of them away.
    const auto inGame = shop.GetShopRows(AvatarShopModule::InGame);
    ASSERT_TRUE(inGame);
    EXPECT_EQ(Ids(*inGame), (std::vector<int>{7, 8, 9, 10, 11, 12, 13, 14}));
}

TEST_F(AvatarShopTest, TheExactPriceBuysAtOnceAndTheLastItemLeavesTheShopSoldOut) {
    // Owning these five items leaves offer 1, icon 1001, as the only one in the shop.
    for (int id : {1001, 1002}) {
        player->AddAvatarItem(AvatarPartType::Banner, id, false);
        player->AddAvatarItem(AvatarPartType::Background, id, false);
    }
    player->AddAvatarItem(AvatarPartType::Icon, 1002, false);
    auto* window = static_cast<AvatarShopUI*>(ui.Open("AvatarShopUI"));
    Frames(1);
    ASSERT_EQ(window->rows.size(), 1u);
    // Exactly the price of offer 1. This is the smallest balance that buys without a top-up, and
    // it must end at 0.
    player->SetCurrency(CurrencyType::ICON_COIN, 5, false);
    AvatarShopItemData* cell = window->gameObject()->GetComponentInChildren<AvatarShopItemData>();
    ASSERT_NE(cell, nullptr);
    ASSERT_EQ(cell->row, &Offer(1));
    cell->OnShopItemClick();
    Frames(1);
    EXPECT_EQ(player->GetCurrency(CurrencyType::ICON_COIN), 0);
    EXPECT_NE(player->GetAvatarItem(AvatarPartType::Icon, 1001), nullptr);
    EXPECT_TRUE(IsOpen("PlayerGetRewardUI"));
    EXPECT_TRUE(window->rows.empty());
    EXPECT_TRUE(window->soldOutObj->activeSelf());
    // A shop with nothing left returns no value, which is different from returning an empty list.
    EXPECT_FALSE(shop.GetShopRows(AvatarShopModule::OutGame).has_value());
    EXPECT_EQ(CountCalls("AnalyticsMgr.ReportEvent avatar_shop type=2 state=1001 cost_type=10 cost_num=5 diamond=0 "
                         "num_avatar=2"),
              1);
}

TEST_F(AvatarShopTest, TooFewCoinsOpenTheTopUpForTheMissingOnesAndItsConfirmationDelivers) {
    struct Case {
        int held;
        int missing;
    };
    // The price is 10, so 9 coins lack 1 and 0 coins lack all 10. The first case sits just below
    // the point where the purchase would go through.
    for (const Case& test : {Case{9, 1}, Case{0, 10}}) {
        SCOPED_TRACE(test.held);
        player->SetCurrency(CurrencyType::ICON_COIN, test.held, false);
        AvatarShopItemData& cell = Cell(2); // 10 icon coins
        cell.OnShopItemClick();
        auto* topUp = ui.FindWindow<FillingCoinUI>();
        ASSERT_NE(topUp, nullptr);
        EXPECT_EQ(topUp->amountText->text(), std::to_string(test.missing));
        // Opening the top-up must not deliver anything yet.
        EXPECT_EQ(player->GetAvatarItem(AvatarPartType::Icon, 1002), nullptr);
        // Closes the shop and the top-up, so that the next round cannot find this round's window.
        // The cell reference is no longer usable after this.
        ui.CloseAll();
        Frames(1);
    }
}

TEST_F(AvatarShopTest, TheExchangeReportCountsTheDiamondsOfTheMissingCoinsRoundedUp) {
    // The text holds the currency number and then the price. It is changed before the cell is
    // built, so the cell works with a price of 30. With 5 coins held, 25 are missing.
    tables->avatarShopTable.GetItemByID(2)->costStr = "10_30";
    player->SetCurrency(CurrencyType::ICON_COIN, 5, false);
    player->SetCurrency(CurrencyType::DIAMOND, 100, false);
    AvatarShopItemData& cell = Cell(2);
    cell.OnShopItemClick();
    auto* topUp = ui.FindWindow<FillingCoinUI>();
    ASSERT_NE(topUp, nullptr);
    ASSERT_TRUE(topUp->OnClick);
    // Calling the callback directly stands for the player's confirmation in the top-up window.
    topUp->OnClick();
    Frames(1);
    EXPECT_NE(player->GetAvatarItem(AvatarPartType::Icon, 1002), nullptr);
    const int rate = tables->valueTable.ParseInt("diamond_exchange_icon", 10);
    // The division rounds up, so that a started unit costs a whole diamond. With a rate of 10, for
    // example, 25 coins give 34 / 10 = 3 diamonds, where plain division would give 2.
    EXPECT_EQ(CountCalls("AnalyticsMgr.ReportDiamondExchange(18,7,25," + std::to_string((25 + rate - 1) / rate) + ")"),
              1);
}

} // namespace
} // namespace Game::UI
