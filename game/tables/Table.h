#pragma once

#include "engine/core/Debug.h"
#include "game/tables/TableIdIndex.h"
#include "game/tables/TableLoader.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Game {

// A table of one row class: rows by text id, in file order.
template <class Row>
class Table : public TableLoader {
public:
    using RowMap = std::vector<std::pair<std::string, std::unique_ptr<TableItem>>>;

    Table() = default;
    // A table over the rows handed in, in their order.
    explicit Table(RowMap rows) {
        item_dic.reserve(rows.size());
        for (auto& [id, row] : rows) item_dic.emplace_back(std::move(id), RowPtr(row.release()));
        index_.Reserve(item_dic.size());
        for (std::size_t i = 0; i < item_dic.size(); ++i) index_.Insert(item_dic[i].first, i, IdAt());
    }

    bool FillData() override {
        catchDatas.assign(_data_type.size(), {});
        for (std::size_t i = 0; i < _data_type.size(); ++i) {
            catchDatas[i].dataName = _data_type[i]._name;
            nameToColume[_data_type[i]._name] = static_cast<int>(i);
        }
        Row probe;
        FieldPairTable& binding = makeFieldPairTable(probe);
        if (binding.Count() > 0 && columnCount != binding.Count())
            engine::Debug::Log("table[" + fileName + "]load warning:table filed[" + std::to_string(columnCount) +
                               "]exe filed[" + std::to_string(binding.Count()) + "]");
        // Rows taken whole into an empty table keep the store's positions, and so its id index.
        const bool samePositions = item_dic.empty() && _file_datas.NoneRemoved();
        item_dic.reserve(item_dic.size() + _file_datas.Count());
        if (!samePositions) index_.Reserve(item_dic.size() + _file_datas.Count());
        // The rows of one read live in one block, made before they are filled.
        std::unique_ptr<Row[]> block(_file_datas.Empty() ? nullptr : new Row[_file_datas.Count()]);
        Row* next = block.get();
        for (std::size_t at = 0; at < _file_datas.RowCount(); ++at) {
            if (_file_datas.Removed(at)) continue;
            _file_datas.CellsOf(at, rowCells_);
            Row& row = *next++;
            RowPtr filled(fillItemByRowDatas(row, rowCells_.front(), rowCells_) ? &row : nullptr, RowRelease{false});
            if (samePositions)
                item_dic.emplace_back(std::string(rowCells_.front()), std::move(filled));
            else
                store(std::string(rowCells_.front()), std::move(filled));
        }
        if (block) blocks_.push_back(std::move(block));
        if (samePositions) index_ = _file_datas.TakeIndex();
        _file_datas = TableRowStore();
        for (auto& entry : item_dic)
            if (entry.second) entry.second->Init();
        return true;
    }

    std::unique_ptr<TableItem> GenerateItem() override { return std::make_unique<Row>(); }

    std::vector<TableItem*> getEnumerator() override {
        std::vector<TableItem*> rows;
        for (auto& entry : item_dic)
            if (entry.second) rows.push_back(entry.second.get());
        return rows;
    }

    void Clear() override {
        TableLoader::Clear();
        item_dic.clear();
        blocks_.clear();
        index_.Clear();
    }

    // The row stored under the id; none (and an info message) for an absent id.
    Row* GetItemByID(const std::string& id) {
        const std::size_t found = index_.Find(id, IdAt());
        if (found == TableIdIndex::npos) {
            engine::Debug::Log("Not Find id:" + id + " in " + fileName);
            return nullptr;
        }
        auto& row = item_dic[found].second;
        if (!row && _file_datas.Find(id) != TableIdIndex::npos) row = RowPtr(createItemByRowDatas(id).release());
        return static_cast<Row*>(row.get());
    }
    Row* GetItemByID(int id) { return GetItemByID(std::to_string(id)); }

    // The indexer: a lookup that also warns when it yields none.
    Row* operator[](const std::string& id) {
        Row* row = GetItemByID(id);
        if (row == nullptr) engine::Debug::LogWarning("[" + fileName + "] table not find [" + id + "] item ");
        return row;
    }
    Row* operator[](int id) { return (*this)[std::to_string(id)]; }

    std::vector<Row*> Items() {
        std::vector<Row*> rows;
        rows.reserve(item_dic.size());
        for (auto& entry : item_dic)
            if (entry.second) rows.push_back(static_cast<Row*>(entry.second.get()));
        return rows;
    }
    std::vector<TableItem*> ResItems() { return getEnumerator(); }
    int ItemCount() const { return static_cast<int>(item_dic.size()); }

    TableValue GetItemValueByName(const std::string& id, const std::string& column) {
        Row* row = GetItemByID(id);
        if (row == nullptr) return std::monostate{};
        FieldPairTable& binding = makeFieldPairTable(*row);
        int index = binding.getFiledIndexByName(column);
        if (index < 0) {
            engine::Debug::LogError("not find file [" + fileName + "]field[" + column + "]");
            return std::monostate{};
        }
        return binding.GetValue(index);
    }
    TableValue GetItemValueByName(int id, const std::string& column) {
        return GetItemValueByName(std::to_string(id), column);
    }

    // Whether a file exists at the path.
    static bool CheckFile(const std::string& path) {
        std::error_code error;
        return std::filesystem::is_regular_file(path, error);
    }

    // Write-back: the OutPut texts of the row's columns; the empty text for an id without a row.
    std::string makeItemString(const std::string& id) {
        Row* row = GetItemByID(id);
        return row == nullptr ? std::string() : itemString(*row);
    }
    std::string makeTableString() {
        std::string text = makeHeaderString();
        for (auto& entry : item_dic)
            if (entry.second) text += makeItemString(entry.first);
        return text;
    }
    bool WriteTableToFile(const std::string& path) { return !path.empty() && WriteText(path, makeTableString()); }

protected:
    // Frees a row made on its own; a row of a block is freed with its block.
    struct RowRelease {
        bool own = true;
        void operator()(TableItem* row) const {
            if (own) delete row;
        }
    };
    using RowPtr = std::unique_ptr<TableItem, RowRelease>;

    // Blocks of the rows read from text; declared first so that they outlive the entries.
    std::vector<std::unique_ptr<Row[]>> blocks_;
    // Rows of the table's own store, for subclasses that walk them in file order.
    std::vector<std::pair<std::string, RowPtr>> item_dic;

private:
    auto IdAt() const {
        return [this](std::size_t at) { return std::string_view(item_dic[at].first); };
    }
    void store(std::string id, RowPtr row) {
        if (index_.Insert(id, item_dic.size(), IdAt()))
            item_dic.emplace_back(std::move(id), std::move(row));
        else
            item_dic[index_.Find(id, IdAt())].second = std::move(row);
    }

    TableIdIndex index_;
};

} // namespace Game
