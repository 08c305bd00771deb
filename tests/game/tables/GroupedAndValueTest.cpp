/*
 * Checks the tables that do more work once their rows are loaded: collecting themes by chapter,
 * picking a random row of a group, and turning a table of ids and value texts into typed members
 * with defaults. The tables are filled from inline texts, and a failed load must leave no groups.
 * For exact picks the random source is replaced and then cleared again. The value tests also count
 * log messages, because an absent or malformed value is reported and then replaced by its default.
 */
#include "tests/game/tables/TableTestSupport.h"

#include "engine/core/Random.h"
#include "game/tables/TaskRandomTable.h"
#include "game/tables/ThemeTable.h"
#include "game/tables/Value_Table.h"

#include <gtest/gtest.h>

using engine::Debug;
using engine::LogType;

namespace {

// Rows 1 and 3 share chapter 1 with row 2 between them, and only rows 3 and 4 have a themeType
// other than 0, which makes them the typed themes expected below.
const char* kThemes = "id\tchapter\tthemeType\nint\tint\tint\nn\tn\tn\n"
                      "1\t1\t0\n2\t2\t0\n3\t1\t1\n4\t0\t2\n";

TEST(GroupedTables, ChapterGroupsKeepFileOrder) {
    Game::ThemeTable table;
    ASSERT_TRUE(table.ReadFromString("Table/Theme", kThemes, false));
    const auto* chapter1 = table.GetThemesOfChapter(1);
    ASSERT_NE(chapter1, nullptr);
    ASSERT_EQ(chapter1->size(), 2u);
    EXPECT_EQ((*chapter1)[0]->id, 1);
    EXPECT_EQ((*chapter1)[1]->id, 3);
    EXPECT_EQ(table.GetThemesOfChapter(7), nullptr);
    std::vector<int> typed;
    for (auto* theme : table.GetTypedThemes()) typed.push_back(theme->id);
    EXPECT_EQ(typed, (std::vector<int>{3, 4}));
}

TEST(GroupedTables, FailedFillBuildsNoGroups) {
    Game::ThemeTable table;
    // The reward "5_x" has no number after its underscore, and this fails the whole read, unlike a
    // column of the wrong type, which only leaves a default.
    EXPECT_FALSE(
        table.ReadFromString("Table/Theme", "id\tchapter\treward\nint\tint\tstring\nn\tn\tn\n1\t1\t5_x\n", false));
    // The row does name chapter 1, so null here shows that no groups were built after the failure.
    EXPECT_EQ(table.GetThemesOfChapter(1), nullptr);
}

TEST(GroupedTables, PickRandom) {
    Game::TaskRandomTable table;
    ASSERT_TRUE(table.ReadFromString("Table/TaskRandom", "id\tgroup\nint\tint\nn\tn\n1\t1\n2\t2\n3\t2\n4\t2\n", false));
    // Group 1 has a single row, so whatever number is drawn, row 1 must come back.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(table.PickRandom(1)->id, 1);
    EXPECT_EQ(table.PickRandom(9), nullptr);
    // The upper bound is exclusive: high - 1 picks the last of the rows 2, 3 and 4, and low picks
    // the first.
    engine::Random::SetIntSource([](int low, int high) { return high - 1; });
    EXPECT_EQ(table.PickRandom(2)->id, 4);
    engine::Random::SetIntSource([](int low, int) { return low; });
    EXPECT_EQ(table.PickRandom(2)->id, 2);
    // The source is static and outlives this test, so the fixed pick has to be taken out again or
    // it would steer later tests.
    engine::Random::SetIntSource({});
}

TEST(ValueTable, ParsedValuesAndDefaults) {
    Debug::LogCapture log;
    Game::Value_Table table;
    ASSERT_TRUE(table.ReadFromString(
        "Table/ConstValues", "id\tvalue\nstring\tstring\nn\tn\ninit_player_power\t120\nad_time_interval\t 45 \n",
        false));
    EXPECT_EQ(table.init_player_power, 120);
    // The spaces around 45 in the text do not stop it from being parsed.
    EXPECT_EQ(table.ad_time_interval, 45);
    EXPECT_EQ(table.player_lvup_default, 41);
    // An empty table logs 30 errors, as MissingFileGivesAllDefaults shows; two values are given
    // here, which leaves 28. A value added to the class changes both numbers.
    EXPECT_EQ(log.Count(LogType::Error), 28);
    EXPECT_TRUE(log.Contains(LogType::Error, "Value Table Pirse  error. id:guide_model_id.value:"));
    EXPECT_TRUE(log.Contains(LogType::Warning, "[Table/ConstValues] table not find [guide_model_id] item "));
}

TEST(ValueTable, MalformedValueFallsBack) {
    Debug::LogCapture log;
    Game::Value_Table table;
    ASSERT_TRUE(
        table.ReadFromString("Table/ConstValues", "id\tvalue\nstring\tstring\nn\tn\ninit_player_power\t12x\n", false));
    // The text has to be a number as a whole: "12x" is not cut down to 12 but gives the default of
    // 90. ParseString below takes the same text as it is.
    EXPECT_EQ(table.init_player_power, 90);
    EXPECT_TRUE(log.Contains(LogType::Error, "Value Table Pirse  error. id:init_player_power.value:12x"));
    EXPECT_FLOAT_EQ(table.ParseFloat("init_player_power", 2.5f), 2.5f);
    EXPECT_EQ(table.ParseString("init_player_power", "d"), "12x");
    EXPECT_EQ(table.ParseString("absent", "d"), "d");
}

TEST(ValueTable, MissingFileGivesAllDefaults) {
    Debug::LogCapture log;
    Game::Value_Table table;
    // An empty text still counts as a successful read, so the result does not tell a caller that
    // all values are defaults.
    ASSERT_TRUE(table.ReadFromString("Table/ConstValues", "", false));
    EXPECT_EQ(log.Count(LogType::Error), 30);
    EXPECT_EQ(table.guide_model_id, 24);
    EXPECT_EQ(table.new_player_time_count, 600);
    EXPECT_EQ(table.diamond_exchange_tray, 3);
}

TEST(ValueTable, Rarity) {
    Game::Value_Table table;
    // Nothing has been read, and the step lies between 4 and 5: R goes straight to UR with no
    // rarity seen between them.
    for (int n : {0, 4}) {
        EXPECT_EQ(table.GetModelQuality(n), 1);
        EXPECT_EQ(table.GetModelRarityName(n), "R");
        EXPECT_EQ(table.GetModelRarityColor(n), "#129AE0");
    }
    EXPECT_EQ(table.GetModelRarityName(5), "UR");
    EXPECT_EQ(table.GetModelRarityColor(500), "#FF0054");
    // With steps at 10, 20 and 30 the middle rarities come into reach: 15 lies past the first step
    // and gives quality 2, 25 lies past the second and gives SSR.
    table.model_piece_count_1 = 10;
    table.model_piece_count_2 = 20;
    table.model_piece_count_3 = 30;
    EXPECT_EQ(table.GetModelQuality(15), 2);
    EXPECT_EQ(table.GetModelRarityName(25), "SSR");
    EXPECT_EQ(table.GetModelRarityColor(15), "#E012C5");
    EXPECT_EQ(table.GetModelRarityColor(25), "#ECA830");
    // These overloads take the rarity itself and need no table; NONE has neither a name nor a
    // color.
    EXPECT_EQ(Game::Value_Table::GetModelRarityName(Game::ModelRarity::NONE), "");
    EXPECT_EQ(Game::Value_Table::GetModelRarityColor(Game::ModelRarity::NONE), "");
}

} // namespace
