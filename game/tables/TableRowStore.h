#pragma once

#include <string>
#include <unordered_map>
#include <vector>

namespace Game {

// Rows read as text cells, keyed by id, kept in file order.
class TableRowStore {
public:
    struct Row {
        std::string id;
        std::vector<std::string> cells;
        bool removed = false;
    };

    // False (nothing stored, the cells left as they were) when the id is already present.
    bool Add(std::vector<std::string>&& cells);
    void Reserve(std::size_t rows);
    std::vector<std::string>* Find(const std::string& id);
    void Remove(const std::string& id);
    bool Empty() const { return index_.empty(); }
    std::size_t Count() const { return index_.size(); }
    std::vector<Row>& Rows() { return rows_; }
    // Id -> position in Rows(); valid while no row has been removed.
    bool NoneRemoved() const { return index_.size() == rows_.size(); }
    std::unordered_map<std::string, std::size_t> TakeIndex() { return std::move(index_); }

private:
    std::vector<Row> rows_;
    std::unordered_map<std::string, std::size_t> index_;
};

} // namespace Game
