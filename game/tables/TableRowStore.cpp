#include "game/tables/TableRowStore.h"

namespace Game {

void TableRowStore::Reset(std::string_view text, std::size_t rows, std::size_t columns) {
    text_.assign(text);
    columns_ = columns;
    cells_.clear();
    cells_.reserve(rows * columns);
    removed_.clear();
    removed_.reserve(rows);
    index_.Clear();
    index_.Reserve(rows);
}

bool TableRowStore::Add(const std::vector<Cell>& cells) {
    if (!index_.Insert(Text(cells.front()), RowCount(), IdAt())) return false;
    cells_.insert(cells_.end(), cells.begin(), cells.begin() + static_cast<std::ptrdiff_t>(columns_));
    removed_.push_back(0);
    return true;
}

void TableRowStore::CellsOf(std::size_t row, std::vector<std::string_view>& cells) const {
    cells.clear();
    for (std::size_t i = 0; i < columns_; ++i) cells.push_back(Text(cells_[row * columns_ + i]));
}

std::size_t TableRowStore::Find(std::string_view id) const { return index_.Find(id, IdAt()); }

void TableRowStore::Remove(std::string_view id) {
    const std::size_t row = Find(id);
    if (row == TableIdIndex::npos) return;
    removed_[row] = 1;
    index_.Erase(id, IdAt());
}

} // namespace Game
