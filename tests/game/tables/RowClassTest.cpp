/*
 * Checks how the row classes turn packed text cells into lists while a table is read. The helpers
 * build a small table text from column names and cells and read it into a table of the wanted row
 * class. The cases show that the classes differ in strictness: the same kind of fault is skipped
 * by one, kept as a placeholder by another and fails the whole read in a third. When changing a
 * shared parser, check each of these rules.
 */
#include "tests/game/tables/TableTestSupport.h"

#include "game/tables/AvatarShop_TableItem.h"
#include "game/tables/BattlePassLevel_TableItem.h"
#include "game/tables/DailyActivity_TableItem.h"
#include "game/tables/DailyAdSet_TableItem.h"
#include "game/tables/DiamondStore_TableItem.h"
#include "game/tables/GiftPack_TableItem.h"
#include "game/tables/Player_TableItem.h"
#include "game/tables/SevenDayReward_TableItem.h"
#include "game/tables/SpinInfo_TableItem.h"
#include "game/tables/TableError.h"
#include "game/tables/Theme_TableItem.h"

#include <gtest/gtest.h>

using Game::ItemType;
using Game::RewardItem;
using Game::Table;

namespace {

// A table text whose columns are all strings except the int id.
std::string textTable(const std::vector<std::string>& columns, const std::vector<std::vector<std::string>>& rows) {
    // The result has three heading lines and then the rows. Columns id and name give the lines id,
    // name, then int, string, then n, n, with tabs between the cells.
    std::string names, types, notes;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const char* sep = i ? "\t" : "";
        names += sep + columns[i];
        types += std::string(sep) + (i == 0 ? "int" : "string");
        notes += std::string(sep) + "n";
    }
    std::string text = names + "\n" + types + "\n" + notes + "\n";
    for (const auto& row : rows) {
        for (std::size_t i = 0; i < row.size(); ++i) text += (i ? "\t" : "") + row[i];
        text += "\n";
    }
    return text;
}

template <class Row>
bool read(Table<Row>& table, const std::vector<std::string>& columns,
          const std::vector<std::vector<std::string>>& rows) {
    return table.ReadFromString("Table/T", textTable(columns, rows), false);
}

TEST(RowClasses, PlayerLevelLists) {
    Table<Game::Player_TableItem> table;
    // In 2||7 the empty part is dropped, giving 2 and 7. The rewards 1_100|3_5 become one flat
    // list in which type and count alternate, and empty cells in row 2 give empty lists.
    ASSERT_TRUE(table.ReadFromString("Table/Player",
                                     "lv\texp\tsetTag\treward\nint\tint\tstring\tstring\nn\tn\tn\tn\n"
                                     "1\t50\t2||7\t1_100|3_5\n2\t60\t\t\n",
                                     false));
    EXPECT_EQ(table.GetItemByID(1)->rewardArr, (std::vector<int>{1, 100, 3, 5}));
    EXPECT_EQ(table.GetItemByID(1)->setTagArr, (std::vector<int>{2, 7}));
    EXPECT_TRUE(table.GetItemByID(2)->rewardArr.empty());
}

TEST(RowClasses, RewardListFaultsFailTheWholeRead) {
    engine::Debug::LogCapture log;
    Table<Game::SevenDayReward_TableItem> bad;
    // A count that is not a number fails the read of the table, not just of this row.
    EXPECT_FALSE(read(bad, {"id", "name", "Reward"}, {{"1", "a", "1_x"}}));
    EXPECT_TRUE(tabletest::HasError(log, "load [Table/T]error!"));
    Table<Game::SevenDayReward_TableItem> good;
    // The part 7 has no count and is dropped without an error, so only the reward of type 1 with
    // count 100 remains.
    ASSERT_TRUE(read(good, {"id", "name", "Reward"}, {{"1", "a", "1_100|7"}}));
    EXPECT_EQ(good.GetItemByID(1)->rewardList, (std::vector<RewardItem>{{ItemType::LIKE, 100}}));
}

TEST(RowClasses, ThemeRewards) {
    Table<Game::Theme_TableItem> table;
    ASSERT_TRUE(read(table, {"id", "reward"}, {{"1", ""}, {"2", "5_101|5_102"}}));
    EXPECT_TRUE(table.GetItemByID(1)->rewardList.empty());
    EXPECT_EQ(table.GetItemByID(2)->rewardList, (std::vector<RewardItem>{{ItemType::SET, 101}, {ItemType::SET, 102}}));
}

TEST(RowClasses, SpinInfoLists) {
    Table<Game::SpinInfo_TableItem> table;
    // The two lists treat an empty part differently: costs drop it, while icons keep it as an
    // empty string, so the later icons hold their positions.
    ASSERT_TRUE(read(table, {"id", "group", "cost", "rewardIcon"}, {{"1", "1|2", "10||20", "a||b"}}));
    auto* row = table.GetItemByID(1);
    EXPECT_EQ(row->costList, (std::vector<int>{10, 20}));
    EXPECT_EQ(row->groupList, (std::vector<int>{1, 2}));
    EXPECT_EQ(row->rewardIconList, (std::vector<std::string>{"a", "", "b"}));
}

TEST(RowClasses, BattlePassLevelPairs) {
    Table<Game::BattlePassLevel_TableItem> table;
    // The pairs stay flat here too, and an empty rewardHigh cell does not fail the read.
    ASSERT_TRUE(read(table, {"lv", "rewardLow", "rewardHigh"}, {{"1", "1_100|2_5", ""}}));
    EXPECT_EQ(table.GetItemByID(1)->rewardLowArr, (std::vector<int>{1, 100, 2, 5}));
}

TEST(RowClasses, DailyFreeSetAdCounts) {
    Table<Game::DailyAdSet_TableItem> good;
    ASSERT_TRUE(read(good, {"id", "Reward", "AdNum"}, {{"1", "3_100", "1|3|5"}}));
    EXPECT_EQ(good.GetItemByID(1)->adNumList, (std::vector<int>{1, 3, 5}));
    // This list is strict: an empty cell, an empty part and a part that is not a number each fail
    // the read.
    for (const char* adNum : {"", "1||3", "1|x"}) {
        Table<Game::DailyAdSet_TableItem> bad;
        EXPECT_FALSE(read(bad, {"id", "Reward", "AdNum"}, {{"1", "3_100", adNum}})) << adNum;
    }
}

TEST(RowClasses, DailyActivityWithoutRewardsStillReads) {
    Table<Game::DailyActivity_TableItem> table;
    // A position that is not a number becomes -1 instead of failing the read, so the list keeps
    // one entry for each part.
    ASSERT_TRUE(read(table, {"id", "rewardPos", "reward"}, {{"1", "2|x", ""}}));
    EXPECT_TRUE(table.GetItemByID(1)->rewardList.empty());
    EXPECT_EQ(table.GetItemByID(1)->rewardPosList, (std::vector<int>{2, -1}));
}

TEST(RowClasses, GiftPackSets) {
    Table<Game::GiftPack_TableItem> table;
    // The set cell is a list of set ids joined by underscores, not type and count pairs, so
    // 101_102 means two sets. Row 2 has a set through 5_7 in its ordinary rewards, as type 5 is
    // SET.
    ASSERT_TRUE(read(table, {"id", "rewardStr", "rewardSetStr"}, {{"1", "2_10", "101_102"}, {"2", "5_7|3_1", ""}}));
    auto* first = table.GetItemByID(1);
    EXPECT_EQ(first->rewardSetList, (std::vector<RewardItem>{{ItemType::SET, 101}, {ItemType::SET, 102}}));
    EXPECT_FALSE(first->getRewardHaveSet()); // only rewardList counts
    EXPECT_TRUE(table.GetItemByID(2)->rewardSetList.empty());
    EXPECT_TRUE(table.GetItemByID(2)->getRewardHaveSet());
    Table<Game::GiftPack_TableItem> bad;
    // The doubled underscore leaves an empty id between the two, which fails the read.
    EXPECT_FALSE(read(bad, {"id", "rewardStr", "rewardSetStr"}, {{"1", "2_10", "101__102"}}));
}

TEST(RowClasses, DiamondStoreReward) {
    Table<Game::DiamondStore_TableItem> table;
    // The cell holds a single reward, and parts after the first two are ignored, so 2_500_9 gives
    // 500 diamonds.
    ASSERT_TRUE(read(table, {"id", "rewardStr"}, {{"1", "2_500_9"}}));
    EXPECT_EQ(table.GetItemByID(1)->rewardList, (std::vector<RewardItem>{{ItemType::DIAMOND, 500}}));
    for (const char* reward : {"", "2", "x_5"}) {
        Table<Game::DiamondStore_TableItem> bad;
        EXPECT_FALSE(read(bad, {"id", "rewardStr"}, {{"1", reward}})) << reward;
    }
}

TEST(RowClasses, AvatarShopRewardIsReadEachTime) {
    Table<Game::AvatarShop_TableItem> table;
    // Row 2 has no count, yet the table reads, because the cell is only parsed when ShopRewardData
    // is called. The fault then comes out as an exception at that call.
    ASSERT_TRUE(read(table, {"id", "rewardStr"}, {{"1", "10_1001"}, {"2", "10"}}));
    EXPECT_EQ(table.GetItemByID(1)->ShopRewardData(), RewardItem(ItemType::PLAYER_ICON, 1001));
    EXPECT_THROW(table.GetItemByID(2)->ShopRewardData(), Game::TableError);
}

} // namespace
