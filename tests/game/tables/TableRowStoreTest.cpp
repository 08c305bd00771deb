#include "game/tables/TableRowStore.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Game::TableRowStore;

// Every character that ends or restarts a cell is found after text of any length, wherever it
// falls in an eight-character word, and no character above '\r' (multi-byte ones included) is.
TEST(TableRowStore, NextBreakFindsTheFirstCellEndAfterAnyText) {
    const std::string fillers[] = {"a", "\xC3\xA9", "\x0E", "\xFF", "\x80"};
    const char ends[] = {'\0', '\t', '\r', '\n', '\x01'};
    for (const std::string& filler : fillers) {
        std::string text;
        for (int length = 0; length < 20; ++length, text += filler) {
            SCOPED_TRACE(testing::Message() << "filler " << static_cast<int>(filler[0]) << " bytes " << text.size());
            EXPECT_EQ(TableRowStore::NextBreak(text, 0), text.size());
            for (const char end : ends) {
                const std::string line = text + end + "after\tmore";
                for (std::size_t from = 0; from <= text.size(); ++from)
                    EXPECT_EQ(TableRowStore::NextBreak(line, from), text.size());
            }
        }
    }
}

} // namespace
