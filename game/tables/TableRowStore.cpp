/*
 * Keeps table rows as 32-bit offsets into one text instead of as copied cells. Reset points the
 * store at a text, Add records rows and indexes their ids, and Keep copies the text so that the
 * caller's may go away. Offsets count from the start of the text, so they hold for the copy too.
 */
#include "game/tables/TableRowStore.h"

#include "game/tables/TableError.h"

#include <limits>

namespace Game {

void TableRowStore::Reset(std::string_view text, std::size_t rows) {
    // Checked before any member changes, so a throw leaves the held rows intact. The limit keeps
    // each offset within 32 bits.
    if (text.size() >= std::numeric_limits<std::uint32_t>::max()) throw TableError("a table text of 4 GiB or more");
    text_ = text;
    kept_.clear();
    owned_ = false;
    rows_.clear();
    rows_.reserve(rows);
    removed_.clear();
    removed_.reserve(rows);
    index_.Clear();
    index_.Reserve(rows);
}

void TableRowStore::Keep() {
    if (owned_) return;
    // With no rows, nothing refers to the text, so it is dropped without a copy.
    if (RowCount() > 0) {
        kept_.assign(text_);
        owned_ = true;
    }
    text_ = {};
}

bool TableRowStore::Add(std::uint32_t line, const Cell& id) {
    // The index goes first: a duplicate id returns here before rows_ and removed_ grow, which
    // keeps both the same length.
    if (!index_.Insert(Text(id), RowCount(), IdAt())) return false;
    rows_.push_back({line, id});
    removed_.push_back(0);
    return true;
}

void TableRowStore::CellsOf(std::size_t row, std::vector<std::string_view>& cells) const {
    cells.clear();
    const std::string_view text = Whole();
    std::size_t cellStart = rows_[row].line;
    for (std::size_t i = cellStart;; ++i) {
        // NextBreak gives the text's size when it finds no break, so the row must have a line end
        // for the next read to stay in range.
        i = NextBreak(text, i);
        const char c = text[i];
        // A NUL discards the cell so far: "ab\0cd" followed by a tab yields "cd".
        if (c == '\0') {
            cellStart = i + 1;
        } else if (c == '\t' || c == '\r' || c == '\n') {
            cells.emplace_back(text.data() + cellStart, i - cellStart);
            if (c != '\t') return;
            cellStart = i + 1;
        }
    }
}

std::size_t TableRowStore::Find(std::string_view id) const { return index_.Find(id, IdAt()); }

void TableRowStore::Remove(std::string_view id) {
    const std::size_t row = Find(id);
    if (row == TableIdIndex::npos) return;
    // The row is only marked, not erased, so the positions of later rows, which the index stores,
    // stay right.
    removed_[row] = 1;
    index_.Erase(id, IdAt());
}

} // namespace Game
