#pragma once

#include "game/tables/Table.h"

#include <map>
#include <vector>

namespace Game {

// A table whose rows are also sorted, in file order, into lists keyed by one int column.
template <class Row, int Row::*Key>
class GroupedTable : public Table<Row> {
public:
    bool FillData() override {
        bool filled = Table<Row>::FillData();
        if (!filled) return filled;
        for (Row* row : this->Items()) groups_[row->*Key].push_back(row);
        return filled;
    }

    void Clear() override {
        Table<Row>::Clear();
        groups_.clear();
    }

protected:
    // The rows of a key, or none when no row carries it.
    const std::vector<Row*>* group(int key) const {
        auto found = groups_.find(key);
        return found == groups_.end() ? nullptr : &found->second;
    }
    const std::map<int, std::vector<Row*>>& allGroups() const { return groups_; }

private:
    std::map<int, std::vector<Row*>> groups_;
};

} // namespace Game
