#include "game/tables/TableRowStore.h"

#include "game/tables/TableError.h"

#include <limits>

namespace Game {

void TableRowStore::Reset(std::string_view text, std::size_t rows, std::size_t columns) {
    if (text.size() >= std::numeric_limits<std::uint32_t>::max()) throw TableError("a table text of 4 GiB or more");
    text_ = text;
    kept_.clear();
    owned_ = false;
    columns_ = columns;
    cells_.clear();
    cells_.reserve(rows * columns);
    removed_.clear();
    removed_.reserve(rows);
    index_.Clear();
    index_.Reserve(rows);
}

void TableRowStore::Keep() {
    if (owned_) return;
    if (RowCount() > 0) {
        kept_.assign(text_);
        owned_ = true;
    }
    text_ = {};
}

bool TableRowStore::Add(const std::vector<Cell>& cells) {
    if (!index_.Insert(Text(cells.front()), RowCount(), IdAt())) return false;
    cells_.insert(cells_.end(), cells.begin(), cells.begin() + static_cast<std::ptrdiff_t>(columns_));
    removed_.push_back(0);
    return true;
}

void TableRowStore::CellsOf(std::size_t row, std::vector<std::string_view>& cells) const {
    const std::string_view text = Whole();
    cells.resize(columns_);
    for (std::size_t i = 0; i < columns_; ++i) {
        const Cell& cell = cells_[row * columns_ + i];
        cells[i] = {text.data() + cell.start, cell.length};
    }
}

std::size_t TableRowStore::Find(std::string_view id) const { return index_.Find(id, IdAt()); }

void TableRowStore::Remove(std::string_view id) {
    const std::size_t row = Find(id);
    if (row == TableIdIndex::npos) return;
    removed_[row] = 1;
    index_.Erase(id, IdAt());
}

} // namespace Game
