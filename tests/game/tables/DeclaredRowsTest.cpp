/*
 * Checks the declared row and table classes against texts built here: their bindings must cover
 * exactly the listed columns, list columns must be unpacked into vectors during the load, and rows
 * must be collected by group. One helper turns column lists and row lines into the text that
 * ReadFromString takes, and another reads such a text without rows and expects no complaint in the
 * log. The last tests work without a text: one drives the binding class FieldPairTable_v2 on plain
 * structs, the other builds a Table from a ready map of rows.
 */
#include "tests/game/tables/TableTestSupport.h"

#include "game/tables/Building_TableItem.h"
#include "game/tables/Chapter_TableItem.h"
#include "game/tables/Effect_TableItem.h"
#include "game/tables/FieldPairTable_v2.h"
#include "game/tables/InGameAvatar_TableItem.h"
#include "game/tables/Item_Table.h"
#include "game/tables/LevelUp_TableItem.h"
#include "game/tables/Plot_TableItem.h"
#include "game/tables/Stage_Table.h"
#include "game/tables/StoryDialogueTable.h"
#include "game/tables/Story_TableItem.h"

#include <gtest/gtest.h>

using Game::Table;

namespace {

// The name goes into the first header line and the type word into the second.
struct Column {
    std::string name;
    std::string type;
};

// Header lines for the columns, then the rows.
std::string tableText(const std::vector<Column>& columns, const std::vector<std::string>& rows) {
    std::string names, types, notes;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        // The first cell gets no tab before it, so n columns give n - 1 tabs. The columns id and
        // set, for example, give "id\tset", "int\tstring" and "n\tn".
        const std::string sep = i ? "\t" : "";
        names += sep + columns[i].name;
        types += sep + columns[i].type;
        // The third line must be there, since the rows start after it; its cells are only filler.
        notes += sep + "n";
    }
    std::string text = names + "\n" + types + "\n" + notes + "\n";
    // Rows bring their own tabs and are not padded, so a caller writes an empty last cell as a
    // trailing tab, as in "2\t".
    for (const std::string& row : rows) text += row + "\n";
    return text;
}

// Reads an empty table of exactly the columns and expects every one bound with nothing left over.
template <class Table>
void expectBindsExactly(const std::vector<Column>& columns) {
    engine::Debug::LogCapture log;
    // Table is the template parameter here and hides Game::Table. It stands for a whole table
    // class, so Stage_Table and Table<Chapter_TableItem> can go through the same check.
    Table table;
    // ASSERT leaves only this helper, so after a failed read the calling test still goes on to its
    // next table.
    ASSERT_TRUE(table.ReadFromString("Table/T", tableText(columns, {}), false));
    // A binding without a column is logged as an error, a column without a binding as a warning.
    // With both at zero, the two sets of names are the same.
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
    EXPECT_EQ(log.Count(engine::LogType::Warning), 0);
    // The note on differing counts is logged as plain Log, so the two counts above would miss it.
    EXPECT_FALSE(log.Contains(engine::LogType::Log, "load warning"));
}

TEST(DeclaredRows, EveryColumnIsBound) {
    // These lists have to change together with the row classes: a binding added there without a
    // column here brings an error, a column here without a binding brings a warning. The text has
    // no rows, so the header alone is compared with the bindings.
    expectBindsExactly<Table<Game::Chapter_TableItem>>({{"id", "int"},
                                                        {"set", "string"},
                                                        {"tid_name", "string"},
                                                        {"name", "string"},
                                                        {"tid_address", "string"},
                                                        {"address", "string"},
                                                        {"tid_desc", "string"},
                                                        {"desc", "string"},
                                                        {"photo", "string"}});
    expectBindsExactly<Game::Stage_Table>({{"id", "int"},
                                           {"group", "int"},
                                           {"level", "int"},
                                           {"name", "string"},
                                           {"model", "int"},
                                           {"scale", "float"},
                                           {"part", "int"},
                                           {"anims", "string"},
                                           {"passAnim", "string"},
                                           {"passFace", "string"},
                                           {"passTalk", "string"},
                                           {"task", "int"},
                                           {"star", "int"}});
    // The columns score1 to score5 and property1 to property5 fill two vectors, and all ten names
    // have to be bound one by one.
    expectBindsExactly<Table<Game::Building_TableItem>>({{"id", "int"},
                                                         {"type", "string"},
                                                         {"name", "string"},
                                                         {"kit", "string"},
                                                         {"quality", "string"},
                                                         {"desc", "string"},
                                                         {"icon", "string"},
                                                         {"score1", "int"},
                                                         {"score2", "int"},
                                                         {"score3", "int"},
                                                         {"score4", "int"},
                                                         {"score5", "int"},
                                                         {"property1", "string"},
                                                         {"property2", "string"},
                                                         {"property3", "string"},
                                                         {"property4", "string"},
                                                         {"property5", "string"}});
    // Keep dropPerfab and resPerfab spelled this way, because the bindings look for these names. A
    // respelled column would be reported twice, as a missing one and as an unused one.
    expectBindsExactly<Game::Item_Table>({{"id", "int"},
                                          {"name", "string"},
                                          {"icon", "string"},
                                          {"dropPerfab", "string"},
                                          {"resPerfab", "string"},
                                          {"type", "int"},
                                          {"task", "int"},
                                          {"weight", "int"},
                                          {"area", "string"}});
    // This table does spell the column prefab, unlike perfab in the story dialogues below, so the
    // spelling cannot be carried over from one table to another.
    expectBindsExactly<Table<Game::InGameAvatar_TableItem>>({{"id", "int"}, {"name", "string"}, {"prefab", "string"}});
    // This row has a column lv and none called id, and must still load without a missing-column
    // error.
    expectBindsExactly<Table<Game::LevelUp_TableItem>>({{"lv", "int"},
                                                        {"life", "int"},
                                                        {"lifeGold", "int"},
                                                        {"gunAtk", "int"},
                                                        {"gunGold", "int"},
                                                        {"petAtk", "int"},
                                                        {"petGold", "int"}});
    expectBindsExactly<Game::StoryDialogueTable>({{"id", "int"},
                                                  {"tid_text", "string"},
                                                  {"dialogues", "string"},
                                                  {"person1", "string"},
                                                  {"tid_name1", "string"},
                                                  {"name1", "string"},
                                                  {"anim1", "string"},
                                                  {"person2", "string"},
                                                  {"tid_name2", "string"},
                                                  {"name2", "string"},
                                                  {"anim2", "string"},
                                                  {"haveBtn", "int"},
                                                  {"btn_tid_text1", "string"},
                                                  {"btnText1", "string"},
                                                  {"btn_tid_text2", "string"},
                                                  {"btnText2", "string"},
                                                  {"group", "int"},
                                                  {"timeline", "int"},
                                                  {"sound", "string"},
                                                  {"perfab", "string"}});
    expectBindsExactly<Table<Game::Story_TableItem>>({{"id", "int"},
                                                      {"scene", "string"},
                                                      {"tid_name", "string"},
                                                      {"name", "string"},
                                                      {"tid_finishTxt", "string"},
                                                      {"finishTxt", "string"},
                                                      {"box", "string"},
                                                      {"tid_playTxt", "string"},
                                                      {"tid_endTxt", "string"}});
    expectBindsExactly<Table<Game::Plot_TableItem>>({{"id", "int"},
                                                     {"type", "int"},
                                                     {"chapter", "int"},
                                                     {"set", "int"},
                                                     {"part", "int"},
                                                     {"talk", "int"},
                                                     {"timeline", "int"},
                                                     {"playerAnim", "string"}});
    expectBindsExactly<Table<Game::Effect_TableItem>>(
        {{"id", "int"}, {"name", "string"}, {"bindPoint", "string"}, {"follow", "int"}, {"path", "string"}});
}

TEST(DeclaredRows, ListsAreUnpackedAtLoad) {
    Table<Game::Chapter_TableItem> chapters;
    // The text leaves out the other columns of the row. That is logged but does not fail the read,
    // so the tests below give only the columns they look at.
    ASSERT_TRUE(
        chapters.ReadFromString("Table/Chapter", tableText({{"id", "int"}, {"set", "string"}}, {"1\t3||x|5"}), false));
    // Of the pieces 3, empty, x and 5, the empty one is dropped and x, being no number, becomes
    // -1. This matches SpliteToInts.
    EXPECT_EQ(chapters.GetItemByID(1)->setArr, (std::vector<int>{3, -1, 5}));

    Game::Item_Table items;
    ASSERT_TRUE(
        items.ReadFromString("Table/Item", tableText({{"id", "int"}, {"area", "string"}}, {"1\t2||4", "2\t"}), false));
    // Here the empty piece between the bars is kept as -1, as SplitToInts does, so area and the
    // set column above treat the same text differently.
    EXPECT_EQ(items.GetItemByID(1)->areaList, (std::vector<int>{2, -1, 4}));
    // An empty cell gives one element of -1 and not an empty list, so code that walks areaList has
    // to expect the -1.
    EXPECT_EQ(items.GetItemByID(2)->areaList, (std::vector<int>{-1}));
}

TEST(DeclaredRows, BuildingArraysHaveFiveElements) {
    Table<Game::Building_TableItem> table;
    ASSERT_TRUE(table.ReadFromString(
        "Table/Building", tableText({{"id", "int"}, {"score2", "int"}, {"property5", "string"}}, {"1\t8\tred"}),
        false));
    Game::Building_TableItem* row = table.GetItemByID(1);
    // A column writes the element at its number minus one, so score2 lands at index 1. The
    // elements whose columns are missing keep 0 or the empty string, and the length stays five.
    EXPECT_EQ(row->scoreList, (std::vector<int>{0, 8, 0, 0, 0}));
    EXPECT_EQ(row->propertyList, (std::vector<std::string>{"", "", "", "", "red"}));
    // Keeps the declared count in step with the five elements checked above.
    EXPECT_EQ(static_cast<int>(Game::Building_TableItem::Define::paramCount), 5);
}

TEST(DeclaredRows, StagesAndStoryDialoguesAreGrouped) {
    Game::Stage_Table stages;
    ASSERT_TRUE(stages.ReadFromString(
        "Table/Stage",
        tableText({{"id", "int"}, {"group", "int"}, {"anims", "string"}}, {"1\t2\t4|5", "2\t3\t", "3\t2\t"}), false));
    // Rows 1 and 3 belong to group 2, with row 2 of group 3 between them, so grouping has to work
    // for rows that are not neighbours and keep them in file order.
    const auto* second = stages.GetStageByGroup(2);
    ASSERT_NE(second, nullptr);
    // ASSERT stops the test here if the size is wrong, since the lines below index into the
    // vector.
    ASSERT_EQ(second->size(), 2u);
    EXPECT_EQ((*second)[0]->id, 1);
    EXPECT_EQ((*second)[1]->id, 3);
    EXPECT_EQ((*second)[0]->m_AnimArr, (std::vector<int>{4, 5}));
    // A group that does not exist gives null and not an empty list, so callers have to test the
    // pointer.
    EXPECT_EQ(stages.GetStageByGroup(9), nullptr);
    // Checked after the lookup of 9: a lookup that added an empty group for an unknown number
    // would make this 3.
    EXPECT_EQ(stages.GetStageGroups().size(), 2u);

    Game::StoryDialogueTable story;
    ASSERT_TRUE(story.ReadFromString(
        "Table/StoryDialogue",
        tableText({{"id", "int"}, {"group", "int"}, {"name1", "string"}}, {"1\t7\tAnn", "2\t7\tBo"}), false));
    ASSERT_NE(story.GetLines(7), nullptr);
    EXPECT_EQ((*story.GetLines(7))[1]->name1, "Bo");
    // 1 is the id of a row but not a group, so this shows that the lookup goes by group.
    EXPECT_EQ(story.GetLines(1), nullptr);
    EXPECT_EQ(story.GetGroups().count(7), 1u);
}

// A row whose values live in a sub-record.
struct Inner {
    int count = 0;
    // Starts with two empty elements, one for each of the columns name1 and name2, so the one that
    // is not set can be compared as well.
    std::vector<std::string> names = std::vector<std::string>(2);
};
// The id sits in the row itself and the rest one level down, so the bindings below need both a
// callback that returns the row and one that returns a part of it.
struct Outer {
    std::string id;
    Inner inner;
};

TEST(FieldPairTableV2, HoldersAreReachedThroughCallbacks) {
    Game::FieldPairTable_v2<Outer> binding;
    // A binding pairs a callback, which leads from the row to the object holding the member, with
    // a pointer to that member. The callback hands out an address inside the row, so the result is
    // good only while the row lives.
    binding.addFiled([](Outer& row) { return &row; }, &Outer::id, "id");
    binding.addFiled([](Outer& row) { return &row.inner; }, &Inner::count, "count");
    // One call takes one index per name: after id at 0 and count at 1, name1 gets 2 and name2 gets
    // 3.
    binding.addArrayFiled([](Outer& row) { return &row.inner; }, &Inner::names, {"name1", "name2"});
    EXPECT_EQ(binding.getFiledIndexByName("count"), 1);
    EXPECT_EQ(binding.getFiledIndexByName("name2"), 3);
    EXPECT_EQ(binding.getFiledIndexByName("nope"), -1);

    Outer row;
    // The types are written out so that each value holds the same type as the member it is meant
    // for.
    Game::TableValue id = std::string("a"), count = std::int32_t{4}, name = std::string("Bo");
    binding.SetValue(0, row, id);
    binding.SetValue(1, row, count);
    binding.SetValue(3, row, name);
    EXPECT_EQ(row.id, "a");
    EXPECT_EQ(row.inner.count, 4);
    // Index 3 is the second name of the array, so "Bo" goes to element 1. Index 2 was not set, and
    // element 0 stays empty.
    EXPECT_EQ(row.inner.names, (std::vector<std::string>{"", "Bo"}));
    EXPECT_EQ(std::get<std::int32_t>(binding.getValue(1, row)), 4);
    EXPECT_EQ(std::get<std::string>(binding.getValue(3, row)), "Bo");

    // Only slot 2 is set. The slots before it answer -1, the mark for one without a column.
    binding.setCatchColume(2, 7);
    EXPECT_EQ(binding.getCatchColume(0), -1);
    EXPECT_EQ(binding.getCatchColume(1), -1);
    EXPECT_EQ(binding.getCatchColume(2), 7);
}

TEST(TableOverRows, RowsHandedInAreFoundById) {
    Table<tabletest::SampleRow>::RowMap rows;
    auto row = std::make_unique<tabletest::SampleRow>();
    // The row's own id is left alone on purpose of the check below: the lookup has to work from
    // the map key "5".
    row->name = "given";
    rows.emplace_back("5", std::move(row));
    // The map holds its rows in unique_ptrs and cannot be copied, so it is moved in, and neither
    // row nor rows may be relied on afterwards.
    Table<tabletest::SampleRow> table(std::move(rows));
    EXPECT_EQ(table.ItemCount(), 1);
    ASSERT_NE(table.GetItemByID(5), nullptr);
    EXPECT_EQ(table.GetItemByID(5)->name, "given");
}

} // namespace
