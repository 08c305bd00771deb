#pragma once

#include "game/tables/TableIdIndex.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Game {

// Rows read as text cells, keyed by id (their first cell), kept in file order. The store keeps
// one copy of the text the rows were cut from; a row is where its cells lie in it.
class TableRowStore {
public:
    // Where a cell lies in the text.
    struct Cell {
        std::size_t start = 0;
        std::size_t length = 0;
    };

    // Keeps a copy of `text` and room for `rows` rows of `columns` cells; drops any rows held.
    void Reset(std::string_view text, std::size_t rows, std::size_t columns);
    // Stores a row of `columns` cells of the text; false (nothing stored) when its id is present.
    bool Add(const std::vector<Cell>& cells);
    std::string_view Text(const Cell& cell) const { return std::string_view(text_).substr(cell.start, cell.length); }

    // Row positions run from 0 to RowCount(), removed rows included.
    std::size_t RowCount() const { return removed_.size(); }
    bool Removed(std::size_t row) const { return removed_[row] != 0; }
    std::string_view Id(std::size_t row) const { return Text(cells_[row * columns_]); }
    // Replaces `cells` with the row's cells.
    void CellsOf(std::size_t row, std::vector<std::string_view>& cells) const;
    // The position of the row stored under `id`, or TableIdIndex::npos.
    std::size_t Find(std::string_view id) const;
    void Remove(std::string_view id);
    bool Empty() const { return index_.Count() == 0; }
    std::size_t Count() const { return index_.Count(); }
    bool NoneRemoved() const { return index_.Count() == RowCount(); }

private:
    auto IdAt() const {
        return [this](std::size_t row) { return Id(row); };
    }

    std::string text_;
    std::size_t columns_ = 0;
    std::vector<Cell> cells_;
    std::vector<unsigned char> removed_;
    TableIdIndex index_;
};

} // namespace Game
