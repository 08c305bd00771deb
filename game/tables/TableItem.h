#pragma once

#include "game/core/types/RewardItem.h"
#include "game/tables/TableValue.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Game {

class FieldPairTable;

// Base of every table row. A row class declares its column bindings in CollectFields.
class TableItem {
public:
    // One typed value per column of the row being converted.
    struct _DataItem {
        std::string dataName;
        TableValue dataValue;
    };

    static constexpr char keyParser = '|';

    TableItem() = default;
    TableItem(const TableItem&) = delete;
    TableItem& operator=(const TableItem&) = delete;
    virtual ~TableItem() = default;

    // Fill by member name, used only by a row class that declares no binding.
    virtual bool FillData(std::vector<_DataItem>& datas);
    virtual void CollectFields(FieldPairTable& table) = 0;
    virtual std::optional<std::string> OutPut(int column);
    virtual void Init() {}

    static std::vector<int> SplitToInts(std::string_view text, int defaultValue);
    static std::vector<float> SplitToFloats(std::string_view text, int defaultValue);
    static std::vector<std::string> SplitToString(std::string_view text);
    static std::vector<int> SpliteToInts(std::string_view text, const std::vector<std::string_view>& separators,
                                         int defaultValue);
    static std::vector<float> SpliteToFloats(std::string_view text, const std::vector<std::string_view>& separators,
                                             float defaultValue);

    // "type_count|type_count": entries of exactly two pieces; a non-number piece throws TableError.
    static std::vector<RewardItem> ParseRewardList(std::string_view text);
    // A decimal int; throws TableError naming the text when it is not one.
    static int ParseDecimalInt(std::string_view text);
    // "type_count[_more]": one reward of the first two pieces; throws TableError when they are not numbers.
    static RewardItem RewardOfPair(std::string_view text);
};

} // namespace Game
