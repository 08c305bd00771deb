#pragma once

#include "game/tables/CheckInfo.h"
#include "game/tables/FieldPairTable.h"
#include "game/tables/TableItem.h"
#include "game/tables/TableRowStore.h"

#include <array>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Game {

enum class eColumType {
    eUInt = 0,
    eInt = 1,
    eFloat = 2,
    eString = 3,
    eDouble = 4
};

// Base of every table: reads a tab-separated text with three header lines (names, type
// words, notes) into text rows keyed by their first cell, and converts rows to typed values.
class TableLoader {
public:
    struct type {
        std::string _type;
        std::string _name;
        std::string _note;
        eColumType mType = eColumType::eUInt;
    };

    static constexpr int MAX_TABLE_ID = 0;
    static constexpr int Data_Begin_Line = 3;

    TableLoader() = default;
    TableLoader(const TableLoader&) = delete;
    TableLoader& operator=(const TableLoader&) = delete;
    virtual ~TableLoader() = default;

    virtual bool FillData() { return true; }
    virtual std::unique_ptr<TableItem> GenerateItem() { return nullptr; }
    virtual std::vector<TableItem*> getEnumerator() { return {}; }
    virtual void CheckRes(std::vector<std::string>& resources) {}
    virtual void Init(int kind) {}
    virtual void Check(CheckInfo& info) { info.tableName = fileName; }
    virtual bool Read(const std::string& path, bool replaceEnter);
    // Takes the stream over and closes it once its text is read.
    virtual bool ReadStrem(std::unique_ptr<std::istream> stream, const std::string& path, bool replaceEnter);
    virtual void Clear();
    // No content ("none") is an error; an empty text reads as an empty table.
    virtual bool ReadFromString(const std::string& path, std::optional<std::string_view> content, bool replaceEnter);

    static std::string LoadTxt(const std::string& path);
    // Reads the text's rows into the text store, without making row objects.
    bool Analyse(std::string_view content);
    int getColumIndex(const std::string& name) const;
    int MaxId() const { return maxId; }
    const std::vector<type>& GetTableTypes() const { return _data_type; }
    void SetTableTypes(const std::vector<type>* types);
    void ClearRowFileDataByLine(const std::string& id) { _file_datas.Remove(id); }
    // Typed values of a row's text cells.
    bool GenerateDataByLine(std::vector<std::string>& cells, std::vector<TableItem::_DataItem>& datas);
    FieldPairTable& makeFieldPairTable(TableItem& row);
    // Writes a source skeleton of a row class for the columns read; false when nothing was read.
    bool GenerateFile(const std::string& path) const;
    static std::string getTypeBack(int kind);
    // Column descriptions from the binding of the table's row class.
    void makeDataType();
    // Header of the write-back: the type words, then the column names.
    std::string makeHeaderString();

    static int toInt(std::string_view text);

    const std::string& FileName() const { return fileName; }
    // Whether the last Read found the table's text asset.
    bool AssetFound() const { return assetFound; }
    int ColumnCount() const { return columnCount; }

protected:
    // A row's OutPut texts for every column, ended by a line end.
    std::string itemString(TableItem& row);
    // Writes the text to the path; false for an empty path or a failed write.
    static bool WriteText(const std::string& path, const std::string& text);

    // A row of the table's class from its text cells.
    std::unique_ptr<TableItem> _createItemByRowDatas(std::string_view id, const std::vector<std::string_view>& cells);
    // Fills a new row from its text cells; false (and an error message) when they do not convert.
    bool fillItemByRowDatas(TableItem& row, std::string_view id, const std::vector<std::string_view>& cells);
    std::unique_ptr<TableItem> createItemByRowDatas(const std::string& id);

    std::string fileName;
    std::unordered_map<std::string, int> nameToColume;
    std::unique_ptr<FieldPairTable> fieldPairTable;
    bool hasCatchColume = false;
    int columnCount = 0;
    bool needReplaceEnter = false;
    std::vector<TableItem::_DataItem> catchDatas;
    int maxId = 0;
    std::vector<type> _data_type;
    TableRowStore _file_datas;
    // The cells of the row being turned into a row object, reused from row to row.
    std::vector<std::string_view> rowCells_;
    bool assetFound = false;

private:
    bool ReadData(std::string_view content);
    bool ReadType(std::string_view content, std::size_t& dataStart);
    bool GenerateType(const std::vector<std::string>& cells);
    void resolveColumns();
    std::vector<int> columnUses_;
    bool convertCell(const type& column, std::string_view cell, TableValue& value, std::string& error) const;
    bool generateData(const std::vector<std::string_view>& cells, std::vector<TableItem::_DataItem>& datas);
    static bool knownColumnType(eColumType kind);
    static void initCatch();

    static inline std::array<int, 128> s_catch{};
    static inline std::array<int, 128> s_catch_add{};
    static inline bool s_catchReady = false;
};

} // namespace Game
