#include "game/tables/TableItem.h"

#include "engine/core/Debug.h"
#include "game/core/TypeName.h"
#include "game/tables/CellParser.h"
#include "game/tables/TableError.h"

namespace Game {
namespace {

// Parts between any of the separators, empty ones dropped.
std::vector<std::string_view> splitDroppingEmpty(std::string_view text,
                                                 const std::vector<std::string_view>& separators) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t matched = 0;
        for (std::string_view separator : separators)
            if (!separator.empty() && text.substr(i, separator.size()) == separator) {
                matched = separator.size();
                break;
            }
        if (matched == 0) {
            ++i;
            continue;
        }
        if (i > start) parts.push_back(text.substr(start, i - start));
        i += matched;
        start = i;
    }
    if (start < text.size()) parts.push_back(text.substr(start));
    return parts;
}

template <class Number, class Parse, class Default>
std::vector<Number> numbersOf(const std::vector<std::string_view>& parts, Parse parse, Default defaultValue) {
    std::vector<Number> numbers;
    numbers.reserve(parts.size());
    std::string error;
    for (std::string_view part : parts) {
        auto value = parse(part, error);
        numbers.push_back(value ? static_cast<Number>(*value) : static_cast<Number>(defaultValue));
    }
    return numbers;
}

} // namespace

bool TableItem::FillData(std::vector<_DataItem>& datas) {
    // Rows reach their members only through declared bindings, so no column finds an accessor here.
    for (const _DataItem& data : datas)
        engine::Debug::LogWarning("read table Warning data_name:[" + TypeName::Full(typeid(*this)) + "]" +
                                  data.dataName);
    return true;
}

std::optional<std::string> TableItem::OutPut(int column) { return std::nullopt; }

std::vector<int> TableItem::SplitToInts(std::string_view text, int defaultValue) {
    return numbersOf<int>(SplitKeepingEmpty(text, keyParser), CellParser::Int32, defaultValue);
}

std::vector<float> TableItem::SplitToFloats(std::string_view text, int defaultValue) {
    return numbersOf<float>(SplitKeepingEmpty(text, keyParser), CellParser::Float, defaultValue);
}

std::vector<std::string> TableItem::SplitToString(std::string_view text) {
    std::vector<std::string> parts;
    for (std::string_view part : SplitKeepingEmpty(text, keyParser)) parts.emplace_back(part);
    return parts;
}

std::vector<int> TableItem::SpliteToInts(std::string_view text, const std::vector<std::string_view>& separators,
                                         int defaultValue) {
    return numbersOf<int>(splitDroppingEmpty(text, separators), CellParser::Int32, defaultValue);
}

std::vector<float> TableItem::SpliteToFloats(std::string_view text, const std::vector<std::string_view>& separators,
                                             float defaultValue) {
    return numbersOf<float>(splitDroppingEmpty(text, separators), CellParser::Float, defaultValue);
}

std::vector<std::string_view> TableItem::SplitKeepingEmpty(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        std::size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

RewardItem TableItem::RewardOfPair(std::string_view text) {
    auto pieces = SplitKeepingEmpty(text, '_');
    if (pieces.size() < 2) throw TableError("'" + std::string(text) + "' is not a type_count pair");
    return RewardItem(static_cast<ItemType>(ParseDecimalInt(pieces[0])), ParseDecimalInt(pieces[1]));
}

int TableItem::ParseDecimalInt(std::string_view text) {
    std::string error;
    auto value = CellParser::Int32(text, error);
    if (!value) throw TableError(error);
    return *value;
}

std::vector<RewardItem> TableItem::ParseRewardList(std::string_view text) {
    std::vector<RewardItem> rewards;
    for (std::string_view entry : SplitKeepingEmpty(text, keyParser)) {
        auto pieces = SplitKeepingEmpty(entry, '_');
        if (pieces.size() != 2) continue;
        rewards.emplace_back(static_cast<ItemType>(ParseDecimalInt(pieces[0])), ParseDecimalInt(pieces[1]));
    }
    return rewards;
}

} // namespace Game
