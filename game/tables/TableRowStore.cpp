#include "game/tables/TableRowStore.h"

namespace Game {

bool TableRowStore::Add(std::vector<std::string>&& cells) {
    auto [at, added] = index_.try_emplace(cells.front(), rows_.size());
    if (!added) return false;
    rows_.push_back({at->first, std::move(cells)});
    return true;
}

void TableRowStore::Reserve(std::size_t rows) {
    rows_.reserve(rows);
    index_.reserve(rows);
}

std::vector<std::string>* TableRowStore::Find(const std::string& id) {
    auto found = index_.find(id);
    return found == index_.end() ? nullptr : &rows_[found->second].cells;
}

void TableRowStore::Remove(const std::string& id) {
    auto found = index_.find(id);
    if (found == index_.end()) return;
    rows_[found->second].removed = true;
    rows_[found->second].cells.clear();
    index_.erase(found);
}

} // namespace Game
