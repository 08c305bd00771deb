/*
 * Checks how the columns of a table text are matched to the bound members of a row, and how loaded
 * values are reached again by id, by column name and in file order. The inline texts give column
 * names, then types, then a line of notes, and after that the rows. Where a mismatch should be
 * reported, a LogCapture is set up before the read to gather the messages. The Splits tests need
 * no table and call the static list helpers of TableItem directly.
 */
#include "tests/game/tables/TableTestSupport.h"

#include "game/tables/AnimTalk_TableItem.h"

#include <gtest/gtest.h>

using engine::Debug;
using engine::LogType;
using Game::Table;
using Game::TableItem;
using tabletest::HasError;
using tabletest::SampleRow;

namespace {

TEST(Binding, UnusedAndMissingColumnsAreReportedOnce) {
    Debug::LogCapture log;
    Table<SampleRow> table;
    // "flags" is missing, "extra" has no binding.
    ASSERT_TRUE(table.ReadFromString("Table/S",
                                     "id\tname\textra\trate\tweight\nint\tstring\tint\tfloat\tdouble\nn\tn\tn\tn\tn\n"
                                     "1\ta\t9\t1\t2\n2\tb\t9\t1\t2\n",
                                     false));
    // The read succeeds despite the missing column, and flags keeps its default of 7 in both rows.
    EXPECT_EQ(table.GetItemByID(1)->flags, 7u);
    EXPECT_EQ(table.GetItemByID(2)->flags, 7u);
    EXPECT_EQ(table.GetItemByID(2)->name, "b");
    auto entries = log.entries();
    // Compares the type and the whole message. With two rows in the text, a count of 1 shows that
    // the report is not repeated for each row.
    auto count = [&](LogType type, const std::string& text) {
        return std::count_if(entries.begin(), entries.end(),
                             [&](const engine::LogEntry& e) { return e.type == type && e.message == text; });
    };
    EXPECT_EQ(count(LogType::Error, "table[Table/S]load error:not find [flags]"), 1);
    EXPECT_EQ(count(LogType::Warning, "table[Table/S] column:[extra] Has not been used!"), 1);
    // Five columns meet five bindings, so the note on differing counts stays away although one
    // name on either side has no partner.
    EXPECT_EQ(count(LogType::Log, "table[Table/S]load warning:table filed[5]exe filed[5]"), 0);
}

TEST(Binding, ColumnCountDifferingFromBindingsIsNoted) {
    Debug::LogCapture log;
    Table<SampleRow> table;
    ASSERT_TRUE(table.ReadFromString("Table/S", "id\tname\nint\tstring\nn\tn\n1\ta\n", false));
    // The note is logged as Log, not as Warning or Error: two columns in the text against the five
    // bindings of SampleRow.
    EXPECT_TRUE(log.Contains(LogType::Log, "table[Table/S]load warning:table filed[2]exe filed[5]"));
}

TEST(Binding, ValueOfAnotherTypeLeavesTheDefault) {
    Debug::LogCapture log;
    Table<SampleRow> table;
    // Here name is a string member fed from an int column, and flags an unsigned one fed from an
    // int column. Neither is converted, not even int to unsigned: the 5 and the 6 are dropped with
    // an error for each, and the row stays in the table.
    ASSERT_TRUE(table.ReadFromString("Table/S", "id\tname\tflags\nint\tint\tint\nn\tn\tn\n1\t5\t6\n", false));
    SampleRow* row = table.GetItemByID(1);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->name, "unset");
    EXPECT_EQ(row->flags, 7u);
    EXPECT_TRUE(HasError(log, "table[Table/S]load error:[name]msg:"));
    EXPECT_TRUE(HasError(log, "table[Table/S]load error:[flags]msg:"));
}

TEST(Binding, ArrayElementsFromSeveralColumns) {
    Table<Game::AnimTalk_TableItem> table;
    ASSERT_TRUE(table.ReadFromString("Table/AnimTalk",
                                     "id\tanim\ttid_text1\ttid_text2\tface1\tface2\n"
                                     "int\tstring\tstring\tstring\tstring\tint\n"
                                     "n\tn\tn\tn\tn\tn\n"
                                     "1\twave\thello\tbye\tsmile\t3\n",
                                     false));
    auto* row = table.GetItemByID(1);
    EXPECT_EQ(row->talkList, (std::vector<std::string>{"hello", "bye"}));
    // The face2 column is declared int, yet its 3 arrives as the text "3". Array elements take
    // another type this way, while the plain string member in the test above keeps its default.
    EXPECT_EQ(row->faceList, (std::vector<std::string>{"smile", "3"}));
}

TEST(Binding, ValueByColumnName) {
    Debug::LogCapture log;
    Table<SampleRow> table;
    ASSERT_TRUE(table.ReadFromString("Table/S", tabletest::kSampleHeader + "4\tfour\t0.25\t8\t16\n", false));
    EXPECT_EQ(std::get<std::string>(table.GetItemValueByName(4, "name")), "four");
    // The id can be given as a number or as text; both forms reach the same row.
    EXPECT_EQ(std::get<std::uint32_t>(table.GetItemValueByName("4", "flags")), 16u);
    // An unknown column and an unknown id both give monostate, so a caller has to test for it
    // before std::get, which would throw.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(table.GetItemValueByName(4, "nope")));
    EXPECT_TRUE(HasError(log, "not find file [Table/S]field[nope]"));
    EXPECT_TRUE(std::holds_alternative<std::monostate>(table.GetItemValueByName(9, "name")));
}

TEST(Binding, IndexerWarnsOnAbsentIds) {
    Debug::LogCapture log;
    Table<SampleRow> table;
    ASSERT_TRUE(table.ReadFromString("Table/S", tabletest::kSampleHeader + "1\ta\t1\t1\t1\n", false));
    EXPECT_NE(table[1], nullptr);
    // A missing id gives null and two messages, one as Log and one as Warning.
    EXPECT_EQ(table["x"], nullptr);
    EXPECT_TRUE(log.Contains(LogType::Log, "Not Find id:x in Table/S"));
    EXPECT_TRUE(log.Contains(LogType::Warning, "[Table/S] table not find [x] item "));
}

TEST(Binding, ItemsAreInFileOrder) {
    Table<SampleRow> table;
    ASSERT_TRUE(table.ReadFromString(
        "Table/S", tabletest::kSampleHeader + "9\ta\t1\t1\t1\n2\tb\t1\t1\t1\n5\tc\t1\t1\t1\n", false));
    std::vector<int> ids;
    for (SampleRow* row : table.Items()) ids.push_back(row->id);
    // The ids 9, 2, 5 are in neither rising nor falling order, so sorting by id in either
    // direction would show.
    EXPECT_EQ(ids, (std::vector<int>{9, 2, 5}));
    EXPECT_EQ(table.getEnumerator().size(), 3u);
}

TEST(Splits, ListOperations) {
    // The two helpers differ on empty pieces. SplitToInts keeps the one between the bars and puts
    // the default there, while SpliteToInts drops it and uses its default only for text that is no
    // number.
    EXPECT_EQ(TableItem::SplitToInts("1||2", -1), (std::vector<int>{1, -1, 2}));
    EXPECT_EQ(TableItem::SpliteToInts("1||2", {"|"}, -1), (std::vector<int>{1, 2}));
    // The same difference on empty text: one element holding the default here, no element at all
    // from SpliteToInts.
    EXPECT_EQ(TableItem::SplitToInts("", -1), (std::vector<int>{-1}));
    EXPECT_TRUE(TableItem::SpliteToInts("", {"|"}, -1).empty());
    // Both separators cut at the same level, so the result is one flat list of four pieces, and x
    // becomes -1.
    EXPECT_EQ(TableItem::SpliteToInts("1_100|3_x", {"|", "_"}, -1), (std::vector<int>{1, 100, 3, -1}));
    EXPECT_EQ(TableItem::SplitToFloats("0.5|a", 2), (std::vector<float>{0.5f, 2.0f}));
    EXPECT_EQ(TableItem::SpliteToFloats("1.5||2", {"|"}, 0.0f), (std::vector<float>{1.5f, 2.0f}));
    EXPECT_EQ(TableItem::SplitToString("a||b"), (std::vector<std::string>{"a", "", "b"}));
}

TEST(Splits, RewardListText) {
    using Game::ItemType;
    using Game::RewardItem;
    // A bar parts the rewards and an underscore parts kind from number: "5_1001" gives SET with
    // 1001, "1_20" gives LIKE with 20.
    EXPECT_EQ(TableItem::ParseRewardList("5_1001|1_20"),
              (std::vector<RewardItem>{{ItemType::SET, 1001}, {ItemType::LIKE, 20}}));
    // The empty piece after the last bar adds no reward. A piece without an underscore, like the
    // "7" below, is passed over too, but a second part that is no number throws TableError.
    EXPECT_EQ(TableItem::ParseRewardList("5_1001|").size(), 1u);
    EXPECT_TRUE(TableItem::ParseRewardList("7").empty());
    EXPECT_TRUE(TableItem::ParseRewardList("").empty());
    EXPECT_THROW(TableItem::ParseRewardList("5_x"), Game::TableError);
}

} // namespace
