#pragma once

#include "game/tables/TableIdIndex.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Game {

// Rows read as text cells, keyed by id (their first cell), kept in file order. A row is where
// its line and id lie in the text they were cut from; the store reads that text in place until
// Keep, and cuts a row's cells again when asked for them.
class TableRowStore {
public:
    // Where a cell lies in the text.
    struct Cell {
        std::uint32_t start = 0;
        std::uint32_t length = 0;
    };

    // The position of the first character at or below '\r' (every character that ends or restarts a
    // cell is one) from `from` on, or the text's size; eight characters are tested at a time.
    static std::size_t NextBreak(std::string_view text, std::size_t from);

    // Reads `text` in place (it must outlive the store or a Keep) with room for `rows` rows; drops
    // any rows held. Throws TableError for a text of 4 GiB or more.
    void Reset(std::string_view text, std::size_t rows);
    // Takes a copy of the text when rows are held, so the store no longer needs the caller's.
    void Keep();
    // Stores the row of the line starting at `line` (ended by a line end) whose first cell is
    // `id`; false (nothing stored) when its id is present.
    bool Add(std::uint32_t line, const Cell& id);
    std::string_view Text(const Cell& cell) const { return Whole().substr(cell.start, cell.length); }

    // Row positions run from 0 to RowCount(), removed rows included.
    std::size_t RowCount() const { return removed_.size(); }
    bool Removed(std::size_t row) const { return removed_[row] != 0; }
    std::string_view Id(std::size_t row) const { return Text(rows_[row].id); }
    // Replaces `cells` with the row's cells, cut as the rows were read: at tabs, up to the line
    // end, a NUL restarting the cell.
    void CellsOf(std::size_t row, std::vector<std::string_view>& cells) const;
    // The position of the row stored under `id`, or TableIdIndex::npos.
    std::size_t Find(std::string_view id) const;
    void Remove(std::string_view id);
    bool Empty() const { return index_.Count() == 0; }
    std::size_t Count() const { return index_.Count(); }
    bool NoneRemoved() const { return index_.Count() == RowCount(); }
    // Moves the id index out (row positions as stored); the store finds no id afterwards.
    TableIdIndex TakeIndex() { return std::exchange(index_, TableIdIndex()); }

private:
    struct Row {
        std::uint32_t line = 0;
        Cell id;
    };

    auto IdAt() const {
        return [this](std::size_t row) { return Id(row); };
    }

    std::string_view Whole() const { return owned_ ? std::string_view(kept_) : text_; }

    std::string_view text_;
    std::string kept_;
    bool owned_ = false;
    std::vector<Row> rows_;
    std::vector<unsigned char> removed_;
    TableIdIndex index_;
};

inline std::size_t TableRowStore::NextBreak(std::string_view text, std::size_t from) {
    if constexpr (std::endian::native == std::endian::little) {
        constexpr std::uint64_t kOnes = 0x0101010101010101ull;
        constexpr std::uint64_t kHighs = 0x8080808080808080ull;
        for (; from + 8 <= text.size(); from += 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, text.data() + from, sizeof word);
            // The lowest marked byte is the first below 14; characters of 128 and up are never marked.
            const std::uint64_t below = (word - kOnes * ('\r' + 1)) & ~word & kHighs;
            if (below != 0) return from + static_cast<std::size_t>(std::countr_zero(below) / 8);
        }
    }
    while (from < text.size() && static_cast<unsigned char>(text[from]) > '\r') ++from;
    return from;
}

} // namespace Game
