/*
 * Turns tab-separated table text into typed row objects in two stages. Reading checks three header
 * lines, records the column types and stores the data lines as raw text keyed by their first cell;
 * FillData then decides what becomes of them. When a row object is wanted, its cells are converted
 * into a reused list of typed values, from which the row's bindings, or its own FillData, fill the
 * members. The match of bindings to columns is worked out once and kept for later rows, and
 * ReadFromString clears it before taking in another text. The remaining functions write headers,
 * rows and class skeletons as text.
 */
#include "game/tables/TableLoader.h"

#include "engine/core/Debug.h"
#include "game/core/utils/LogMask.h"
#include "game/tables/CellParser.h"
#include "game/tables/TableError.h"
#include "game/tables/TableTextSource.h"
#include "game/tables/TextStreamDecoder.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <istream>
#include <iterator>
#include <sstream>

namespace Game {
namespace {

bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

// Index of the position after a line end at index at (an LF right after it belongs to it).
std::size_t afterLineEnd(std::string_view content, std::size_t at) {
    // With CR at 10 and LF at 11 the result is 12; with a lone CR at 10 it is 11.
    std::size_t next = at + 1;
    if (next < content.size() && content[next] == '\n') ++next;
    return next;
}

// The recorded word ends up in the column's _type, so "stringlist" is kept there as "string". An
// unknown word leaves recorded untouched and returns nullopt, which makes GenerateType reject the
// whole table.
std::optional<eColumType> columnTypeOf(std::string_view word, std::string& recorded) {
    if (word == "uint") {
        recorded = "uint";
        return eColumType::eUInt;
    }
    if (word == "int") {
        recorded = "int";
        return eColumType::eInt;
    }
    if (word == "float") {
        recorded = "float";
        return eColumType::eFloat;
    }
    if (word == "double") {
        recorded = "double";
        return eColumType::eDouble;
    }
    if (word == "string" || word == "stringlist") {
        recorded = "string";
        return eColumType::eString;
    }
    return std::nullopt;
}

// Turns the two characters backslash and n into one line feed, so a, backslash, n, b shrinks from
// four characters to three. The search resumes just after the inserted line feed.
void replaceEnter(std::string& text) {
    std::size_t at = text.find("\\n");
    while (at != std::string::npos) {
        text.replace(at, 2, "\n");
        at = text.find("\\n", at + 1);
    }
}

// A '%' at index 1 or later: the number before it, divided by 100.
template <class Number, class Parse>
std::optional<Number> realCell(std::string_view cell, std::string& error, Parse parse) {
    // "12.5%" parses "12.5" and yields 0.125. Text after the percent sign is ignored, while a cell
    // that begins with the sign goes to the parser whole.
    std::size_t percent = cell.find('%');
    if (percent != std::string_view::npos && percent >= 1) {
        auto value = parse(cell.substr(0, percent), error);
        if (value) return *value / static_cast<Number>(100);
        return std::nullopt;
    }
    return parse(cell, error);
}

template <class Number>
bool store(std::optional<Number> parsed, TableValue& value) {
    // A failed parse leaves value as it was, so the caller must reset it, as generateData does.
    if (!parsed) return false;
    value = *parsed;
    return true;
}

} // namespace

// A text that is not found is read as an empty one, which ReadType accepts as a table without
// columns. The result can therefore be true for an absent asset, and callers need AssetFound to
// tell the two apart.
bool TableLoader::Read(const std::string& path, bool replaceEnter) {
    try {
        const std::optional<std::string> text = TableTextSource::Find(path);
        assetFound = text.has_value();
        return ReadFromString(path, text.value_or(std::string()), replaceEnter);
    } catch (const std::exception& error) {
        engine::Debug::LogError("read " + path + " error:" + error.what());
        return false;
    }
}

bool TableLoader::ReadStrem(std::unique_ptr<std::istream> stream, const std::string& path, bool replaceEnter) {
    if (!stream) return ReadFromString(path, std::nullopt, replaceEnter);
    std::string bytes{std::istreambuf_iterator<char>(*stream), std::istreambuf_iterator<char>()};
    // The bytes are already copied, so the stream is released before the parsing starts.
    stream.reset();
    return ReadFromString(path, TextStreamDecoder::Decode(bytes), replaceEnter);
}

std::string TableLoader::LoadTxt(const std::string& path) { return TableTextSource::Load(path); }

bool TableLoader::ReadFromString(const std::string& path, std::optional<std::string_view> content, bool replaceEnter) {
    if (!content) {
        engine::Debug::LogError(path + " is empty!");
        return false;
    }
    // Clear has to come first: it wipes fileName and needReplaceEnter, which are set next, and
    // zeroes columnCount, which ReadType counts up from its current value.
    Clear();
    needReplaceEnter = replaceEnter;
    fileName = path;
    bool filled = false;
    try {
        if (ReadData(*content))
            filled = FillData();
        else
            engine::Debug::LogError("table[" + path + "]load data error !");
    } catch (const std::exception& error) {
        engine::Debug::LogError("load [" + path + "]error!" + error.what());
    }
    // Reached after success, a logged failure or a caught exception alike. content is only a view
    // of the caller's text, which may be gone once this returns, as the local string in Read is.
    _file_datas.Keep();
    return filled;
}

bool TableLoader::Analyse(std::string_view content) {
    try {
        const bool read = ReadData(content);
        _file_datas.Keep();
        return read;
    } catch (...) {
        _file_datas.Keep();
        throw;
    }
}

// Drops the binding and its column matches together with the types, since they describe the old
// columns. assetFound is left alone because Read sets it before ReadFromString gets here.
void TableLoader::Clear() {
    needReplaceEnter = false;
    _data_type.clear();
    _file_datas = TableRowStore();
    nameToColume.clear();
    fieldPairTable.reset();
    hasCatchColume = false;
    maxId = 0;
    columnCount = 0;
    fileName.clear();
    catchDatas.clear();
    columnUses_.clear();
}

// Cuts the data lines into cells held as offset and length into content, so no cell text is copied
// or converted here. A line is added to the store only when its line end is met.
bool TableLoader::ReadData(std::string_view content) {
    maxId = 0;
    std::size_t position = 0;
    if (!ReadType(content, position)) {
        engine::Debug::LogError("[" + fileName + "] ReadType error!");
        return false;
    }
    const auto columns = static_cast<std::size_t>(columnCount);
    _file_datas.Reset(content, static_cast<std::size_t>(std::count(
                                   content.begin() + static_cast<std::ptrdiff_t>(position), content.end(), '\n')));
    std::vector<TableRowStore::Cell> cells(columns);
    std::size_t counter = 0;
    std::size_t lineStart = position;
    std::size_t cellStart = position;
    auto storeCell = [&](std::size_t end) {
        // Checked before the write, because cells has exactly one slot per column. ReadFromString
        // catches this error and reports the table as not loaded.
        if (counter >= columns)
            throw TableError("a data row holds more cells than the " + std::to_string(columns) + " columns");
        // With two columns and a line "7", tab, "abc" starting at offset 100, the cells are {100,
        // 1} and {102, 3}. Offsets count from the start of the whole text, header included.
        cells[counter++] = {static_cast<std::uint32_t>(cellStart), static_cast<std::uint32_t>(end - cellStart)};
    };
    auto logDuplicate = [this](std::string_view cell) {
        const std::string id = LogMask::Excerpt(cell);
        engine::Debug::LogError("table[" + fileName + "]load id " + id +
                                " error !An item with the same key has already been added. Key: " + id);
    };
    for (std::size_t i = TableRowStore::NextBreak(content, position); i < content.size();
         i = TableRowStore::NextBreak(content, i + 1)) {
        const char c = content[i];
        if (c == '\0') {
            // A NUL restarts the cell, so whatever stood before it in that cell is dropped.
            cellStart = i + 1;
        } else if (c == '\t') {
            storeCell(i);
            cellStart = i + 1;
        } else if (isLineEnd(c)) {
            storeCell(i);
            // Too few cells stop the read and fail the table, unlike a repeated id. storeCell has
            // just run, so counter is at least 1 and the index used in the message is valid.
            if (counter != columns) {
                engine::Debug::LogError("table[" + fileName + "]load id data colume error !data column:" +
                                        std::to_string(counter) + " , title colume" + std::to_string(columnCount) +
                                        ",lase element:" + LogMask::Excerpt(_file_datas.Text(cells[counter - 1])));
                return false;
            }
            // A rejected id is only logged, and reading goes on with the next line.
            if (!_file_datas.Add(static_cast<std::uint32_t>(lineStart), cells.front()))
                logDuplicate(_file_datas.Text(cells.front()));
            counter = 0;
            // Steps back by one because the loop header searches from i + 1. If a CR LF pair sits
            // at 105 and 106, i becomes 106 and the search resumes at 107.
            i = afterLineEnd(content, i) - 1;
            cellStart = i + 1;
            lineStart = cellStart;
        }
    }
    return true;
}

// Collects the cells of the three header lines into one flat list and counts columns on the first
// line only. Once the third line end is read, dataStart is the offset of the first data line;
// otherwise it stays at the end of the text.
bool TableLoader::ReadType(std::string_view content, std::size_t& dataStart) {
    std::vector<std::string> cells;
    int line = 0;
    std::size_t cellStart = 0;
    std::size_t i = 0;
    dataStart = content.size();
    auto storeCell = [&](std::size_t end) {
        cells.emplace_back(content.substr(cellStart, end - cellStart));
        if (line == 0) ++columnCount;
    };
    while (i < content.size() && line < Data_Begin_Line) {
        const char c = content[i];
        if (c == '\0') {
            cellStart = i + 1;
        } else if (c == '\t') {
            storeCell(i);
            cellStart = i + 1;
        } else if (isLineEnd(c)) {
            storeCell(i);
            ++line;
            i = afterLineEnd(content, i);
            cellStart = i;
            continue;
        }
        ++i;
    }
    if (line == Data_Begin_Line) dataStart = i;
    // A text with no lines at all is an empty table; otherwise all three lines must be there.
    const bool complete = columnCount == 0 || line == Data_Begin_Line;
    // Two columns need six header cells in total, for example.
    if (!complete || cells.size() != static_cast<std::size_t>(3 * columnCount)) return false;
    return GenerateType(cells);
}

// The flat list holds all names, then all type words, then all notes. With two columns, column 1
// takes its name from cells[1], its type from cells[3] and its note from cells[5].
bool TableLoader::GenerateType(const std::vector<std::string>& cells) {
    const auto columns = static_cast<std::size_t>(columnCount);
    _data_type.clear();
    _data_type.reserve(columns);
    for (std::size_t i = 0; i < columns; ++i) {
        type column;
        column._name = cells[i];
        column._note = cells[2 * columns + i];
        auto kind = columnTypeOf(cells[columns + i], column._type);
        if (!kind) {
            engine::Debug::LogError("not convert type:" + LogMask::Excerpt(cells[columns + i]));
            return false;
        }
        column.mType = *kind;
        _data_type.push_back(std::move(column));
    }
    return true;
}

int TableLoader::getColumIndex(const std::string& name) const {
    auto found = nameToColume.find(name);
    return found == nameToColume.end() ? -1 : found->second;
}

void TableLoader::SetTableTypes(const std::vector<type>* types) {
    // Null keeps the current types.
    if (types != nullptr) _data_type = *types;
}

bool TableLoader::convertCell(const type& column, std::string_view cell, TableValue& value, std::string& error) const {
    switch (column.mType) {
    case eColumType::eUInt:
        // An empty number cell counts as zero and not as an error, here and in the other numeric
        // cases.
        if (cell.empty()) {
            value = std::uint32_t{0};
            return true;
        }
        return store(CellParser::UInt32(cell, error), value);
    case eColumType::eInt:
        if (cell.empty()) {
            value = std::int32_t{0};
            return true;
        }
        return store(CellParser::Int32(cell, error), value);
    case eColumType::eFloat:
        if (cell.empty()) {
            value = 0.0f;
            return true;
        }
        return store(realCell<float>(cell, error, CellParser::Float), value);
    case eColumType::eDouble:
        if (cell.empty()) {
            value = 0.0;
            return true;
        }
        return store(realCell<double>(cell, error, CellParser::Double), value);
    case eColumType::eString: {
        std::string& text = value.emplace<std::string>(cell);
        if (needReplaceEnter) replaceEnter(text);
        return true;
    }
    }
    return false;
}

bool TableLoader::knownColumnType(eColumType kind) {
    return kind == eColumType::eUInt || kind == eColumType::eInt || kind == eColumType::eFloat ||
           kind == eColumType::eString || kind == eColumType::eDouble;
}

bool TableLoader::GenerateDataByLine(std::vector<std::string>& cells, std::vector<TableItem::_DataItem>& datas) {
    const std::vector<std::string_view> views(cells.begin(), cells.end());
    return generateData(views, datas);
}

// Needs at least one cell and no fewer cells than _data_type has entries. The list only grows, so
// its slots are reused from row to row.
bool TableLoader::generateData(const std::vector<std::string_view>& cells, std::vector<TableItem::_DataItem>& datas) {
    if (datas.size() < _data_type.size()) datas.resize(_data_type.size());
    const std::string_view id = cells.front();
    std::string error;
    for (std::size_t i = 0; i < _data_type.size(); ++i) {
        if (!knownColumnType(_data_type[i].mType)) return false;
        error.clear();
        if (!convertCell(_data_type[i], cells[i], datas[i].dataValue, error)) {
            // Without this the slot would still hold the value of an earlier row. The empty value
            // makes fillItemByRowDatas skip the member, and the other cells of the row are still
            // converted.
            datas[i].dataValue = std::monostate{};
            engine::Debug::LogError("table[" + fileName + "]load error:id[" + LogMask::Excerpt(id) + "]colume[" +
                                    LogMask::Excerpt(_data_type[i]._name) + "]error msg" + LogMask::Excerpt(error));
        }
    }
    return true;
}

// The binding table is created once per loaded text, but CollectFields runs for each row because
// the bindings must point at that row's own members. Use the returned reference for this row only;
// the next call rebinds it.
FieldPairTable& TableLoader::makeFieldPairTable(TableItem& row) {
    if (!fieldPairTable) {
        fieldPairTable = std::make_unique<FieldPairTable>();
        row.CollectFields(*fieldPairTable);
        fieldPairTable->catchField();
    } else {
        fieldPairTable->clear();
    }
    row.CollectFields(*fieldPairTable);
    // Columns are matched only once names are available in nameToColume, and then not again until
    // Clear resets the flag.
    if (!hasCatchColume && !nameToColume.empty()) resolveColumns();
    return *fieldPairTable;
}

void TableLoader::resolveColumns() {
    FieldPairTable& binding = *fieldPairTable;
    for (int b = 0; b < binding.Count(); ++b) {
        // A binding that already has a column keeps it, so only the others are looked up by name.
        if (binding.getCatchColume(b) >= 0) continue;
        const std::string& name = binding.Field(b).name;
        int column = getColumIndex(name);
        binding.setCatchColume(b, column);
        if (column < 0) engine::Debug::LogError("table[" + fileName + "]load error:not find [" + name + "]");
    }
    // Counts the bindings per column; fillItemByRowDatas reads the counts to decide whether a
    // value must be copied.
    columnUses_.assign(_data_type.size(), 0);
    for (int b = 0; b < binding.Count(); ++b)
        if (binding.getCatchColume(b) >= 0) ++columnUses_[static_cast<std::size_t>(binding.getCatchColume(b))];
    for (const type& column : _data_type)
        if (binding.getFiledIndexByName(column._name) < 0)
            engine::Debug::LogWarning("table[" + fileName + "] column:[" + LogMask::Excerpt(column._name) +
                                      "] Has not been used!");
    hasCatchColume = true;
}

std::unique_ptr<TableItem> TableLoader::_createItemByRowDatas(std::string_view id,
                                                              const std::vector<std::string_view>& cells) {
    std::unique_ptr<TableItem> row = GenerateItem();
    if (!row || !fillItemByRowDatas(*row, id, cells)) return nullptr;
    return row;
}

// Binds the row first, then converts all its cells, then hands the values over. False means the
// values could not be generated or the row's own FillData refused them; single bad cells are
// logged and still give true.
bool TableLoader::fillItemByRowDatas(TableItem& row, std::string_view id, const std::vector<std::string_view>& cells) {
    FieldPairTable& binding = makeFieldPairTable(row);
    if (!generateData(cells, catchDatas)) {
        engine::Debug::LogError("table[" + fileName + "] GenerateDataByLine error:id[" + LogMask::Excerpt(id) + "]");
        return false;
    }
    if (binding.isEmpty()) {
        if (row.FillData(catchDatas)) return true;
        engine::Debug::LogError("load table[" + fileName + "]error!");
        return false;
    }
    for (int b = 0; b < binding.Count(); ++b) {
        const int column = binding.getCatchColume(b);
        if (column < 0 || column >= columnCount) continue;
        TableValue& value = catchDatas[static_cast<std::size_t>(column)].dataValue;
        // The cell did not convert and was logged, so the member keeps the value it was
        // constructed with.
        if (std::holds_alternative<std::monostate>(value)) continue;
        // Caught per binding, so one TableError does not stop the remaining members from being
        // filled.
        try {
            // A column bound to several members feeds each of them a copy.
            if (columnUses_[static_cast<std::size_t>(column)] > 1) {
                TableValue copy = value;
                binding.SetValue(b, copy);
            } else {
                // The only user of a column gets the slot itself, which the next row overwrites
                // anyway.
                binding.SetValue(b, value);
            }
        } catch (const TableError& error) {
            engine::Debug::LogError("table[" + fileName + "]load error:[" + binding.Field(b).name +
                                    "]msg:" + error.what());
        }
    }
    return true;
}

// Builds one row on demand and then drops its text, so a second call with the same id finds
// nothing unless it is loaded again. Null means an unknown id or a row that could not be built.
std::unique_ptr<TableItem> TableLoader::createItemByRowDatas(const std::string& id) {
    const std::size_t at = _file_datas.Find(id);
    if (at == TableIdIndex::npos) return nullptr;
    _file_datas.CellsOf(at, rowCells_);
    std::unique_ptr<TableItem> row = _createItemByRowDatas(id, rowCells_);
    // Must follow the creation, since rowCells_ holds views and not copies. The text is removed
    // even when the row came out null.
    _file_datas.Remove(id);
    // Replacing the store once its last row is taken lets go of what it still holds.
    if (_file_datas.Empty()) _file_datas = TableRowStore();
    return row;
}

namespace {

// Member and accessor type of a skeleton for a column's type word.
const char* skeletonType(const std::string& typeWord) {
    if (typeWord == "uint") return "std::uint32_t";
    if (typeWord == "int") return "int";
    if (typeWord == "float") return "float";
    if (typeWord == "double") return "double";
    return "std::string";
}

template <class Text>
std::string joinedLine(const std::vector<TableLoader::type>& columns, Text text) {
    std::string line;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (i > 0) line += '\t';
        line += text(columns[i], static_cast<int>(i));
    }
    return line + '\n';
}

} // namespace

// The class is named after the file stem, so "out/Foo.h" gives class Foo. An int column "id"
// becomes an accessor id() that returns a member m_id.
bool TableLoader::GenerateFile(const std::string& path) const {
    if (_data_type.empty()) return false;
    const std::string className = std::filesystem::path(path).stem().string();
    std::ostringstream source;
    source << "#pragma once\n\n#include <cstdint>\n#include <string>\n\nclass " << className << " {\npublic:\n";
    for (const type& column : _data_type)
        source << "    " << skeletonType(column._type) << " " << column._name << "() const { return m_" << column._name
               << "; }\n";
    source << "\nprivate:\n";
    for (const type& column : _data_type)
        source << "    " << skeletonType(column._type) << " m_" << column._name << "{};\n";
    source << "};\n";
    return WriteText(path, source.str());
}

// Numbers 0 to 4 follow the values of eColumType, so the two must change together. Any other
// number gives "stringlist", which columnTypeOf reads as a string column.
std::string TableLoader::getTypeBack(int kind) {
    switch (kind) {
    case 0:
        return "uint";
    case 1:
        return "int";
    case 2:
        return "float";
    case 3:
        return "string";
    case 4:
        return "double";
    default:
        return "stringlist";
    }
}

// Creates a throwaway row just to read its bindings, giving one column per binding in binding
// order, with empty notes. If GenerateItem returns null, _data_type stays as it is.
void TableLoader::makeDataType() {
    std::unique_ptr<TableItem> probe = GenerateItem();
    if (!probe) return;
    FieldPairTable& binding = makeFieldPairTable(*probe);
    std::vector<type> columns;
    columns.reserve(static_cast<std::size_t>(binding.Count()));
    for (int b = 0; b < binding.Count(); ++b) {
        const FieldPair& pair = binding.Field(b);
        type column;
        column._name = pair.name;
        column._type = pair.filed->TypeWord();
        std::string recorded;
        column.mType = columnTypeOf(column._type, recorded).value_or(eColumType::eUInt);
        columns.push_back(std::move(column));
    }
    _data_type = std::move(columns);
}

std::string TableLoader::makeHeaderString() {
    // Types that were read or set earlier win; the row class is asked only when there are none.
    if (_data_type.empty()) makeDataType();
    return joinedLine(_data_type, [](const type& column, int) { return column._type; }) +
           joinedLine(_data_type, [](const type& column, int) { return column._name; });
}

std::string TableLoader::itemString(TableItem& row) {
    // A column without output becomes an empty cell, which keeps the number of tabs equal in all
    // rows.
    return joinedLine(_data_type, [&row](const type&, int column) { return row.OutPut(column).value_or(""); });
}

bool TableLoader::WriteText(const std::string& path, const std::string& text) {
    if (path.empty()) return false;
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
    // Closing flushes the buffer, so the stream state is tested afterwards to catch late write
    // errors as well as a failed open.
    file.close();
    return static_cast<bool>(file);
}

// Gives each character a factor and an addend for toInt. A digit multiplies by 10 and adds itself;
// a letter has factor 0, which discards what was read before it.
void TableLoader::initCatch() {
    s_catch.fill(0);
    s_catch_add.fill(0);
    for (int digit = 0; digit <= 9; ++digit) {
        s_catch['0' + digit] = 10;
        s_catch_add['0' + digit] = digit;
    }
    s_catch['-'] = -1;
    s_catchReady = true;
}

int TableLoader::toInt(std::string_view text) {
    if (!s_catchReady) initCatch();
    std::uint32_t value = 0;
    for (char c : text) {
        const auto code = static_cast<unsigned char>(c);
        // The lookup arrays have 128 entries, so higher codes must be stopped before they are used
        // as an index.
        if (code >= 128) throw TableError("character outside the conversion table");
        // "12" runs 0 * 10 + 1 = 1, then 1 * 10 + 2 = 12, and "1a2" ends as 2. Unsigned arithmetic
        // makes large numbers wrap instead of overflowing a signed int.
        value = static_cast<std::uint32_t>(s_catch_add[code]) + value * static_cast<std::uint32_t>(s_catch[code]);
    }
    return static_cast<int>(value);
}

} // namespace Game
