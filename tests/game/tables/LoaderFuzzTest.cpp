/*
 * Feeds random bytes and damaged copies of three real tables to the table readers. Each text goes
 * through feedAll, which reads it into fresh tables of three kinds, so nothing carries over
 * between inputs. The fixed seeds make a failing round repeatable.
 */
#include "../LoaderModules.h"
#include "engine/core/Debug.h"
#include "game/tables/Model_TableItem.h"
#include "game/tables/SevenDayReward_TableItem.h"
#include "game/tables/Table.h"
#include "game/tables/TableTextSource.h"
#include "game/tables/Value_Table.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

// Bad input must only ever give messages and a false result, never a crash. Whether each
// table read the text.
template <class TableType>
bool feed(const std::string& text) {
    TableType table;
    const bool read = table.ReadFromString("Table/Fuzz", text, true);
    // Rows are walked and looked up even after a failed read, because a half-read table must stay
    // usable.
    for (auto* row : table.getEnumerator()) (void)row;
    table.GetItemByID("1");
    return read;
}

std::vector<bool> feedAll(const std::string& text) {
    return {feed<Game::Table<Game::Model_TableItem>>(text), feed<Game::Table<Game::SevenDayReward_TableItem>>(text),
            feed<Game::Value_Table>(text)};
}

TEST(LoaderFuzz, RandomBytes) {
    engine::Debug::LogCapture quiet;
    std::mt19937 rng(12345);
    // The explicit length keeps the zero byte inside the literal from ending the alphabet.
    const std::string alphabet = std::string("\t\r\n\0%_|-.e5x", 13);
    for (int round = 0; round < 400; ++round) {
        std::string text;
        std::size_t length = rng() % 300;
        for (std::size_t i = 0; i < length; ++i)
            text += (rng() % 2) ? alphabet[rng() % alphabet.size()] : static_cast<char>(rng() % 256);
        // A text without tabs or line ends is an empty table; every other one is bad.
        const bool empty = text.find_first_of("\t\r\n") == std::string::npos;
        EXPECT_EQ(feedAll(text), std::vector<bool>(3, empty)) << "round " << round;
        quiet.Clear();
    }
}

TEST(LoaderFuzz, TruncatedAndMutatedShippedTables) {
    Game::Testing::LoaderModules loaders;
    engine::Debug::LogCapture quiet;
    std::mt19937 rng(777);
    for (const char* name : {"Table/Model", "Table/SevenDayReward", "Table/ConstValues"}) {
        std::string text = Game::TableTextSource::Load(name);
        ASSERT_FALSE(text.empty()) << name;
        // The step grows with the text, so a text of 970 bytes is cut every 11 bytes, about 89
        // times. Results are ignored here, since a shortened or altered table may still be valid.
        for (std::size_t cut = 0; cut <= text.size(); cut += 1 + text.size() / 97) feedAll(text.substr(0, cut));
        for (int round = 0; round < 100; ++round) {
            std::string mutated = text;
            for (int k = 0; k < 4; ++k) mutated[rng() % mutated.size()] = static_cast<char>(rng() % 256);
            feedAll(mutated);
        }
        quiet.Clear();
    }
}

} // namespace
