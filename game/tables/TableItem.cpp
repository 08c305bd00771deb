/*
 * Supplies the shared parsing that row classes call from Init. The list splitters replace an
 * unreadable number with a default, while the reward parsers throw TableError for it. Splite...
 * functions take a separator list and drop empty pieces; SplitToInts and SplitToFloats cut at
 * keyParser and keep them.
 */
#include "game/tables/TableItem.h"

#include "engine/core/Debug.h"
#include "engine/text/TextSplit.h"
#include "game/core/TypeName.h"
#include "game/tables/CellParser.h"
#include "game/tables/TableError.h"

namespace Game {
namespace {

// Parts between any of the separators, empty ones dropped.
std::vector<std::string_view> splitDroppingEmpty(std::string_view text,
                                                 const std::vector<std::string_view>& separators) {
    // The parts are views into text, so they are valid only as long as its characters are.
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t matched = 0;
        // The first match in list order wins, so a separator that begins with another one must be
        // listed before it. Empty separators are passed over, as they would match everywhere and
        // hide those after them.
        for (std::string_view separator : separators)
            if (!separator.empty() && text.substr(i, separator.size()) == separator) {
                matched = separator.size();
                break;
            }
        if (matched == 0) {
            ++i;
            continue;
        }
        // False at a leading separator or between two adjacent ones: in "1||2" the second '|'
        // finds i equal to start, leaving "1" and "2".
        if (i > start) parts.push_back(text.substr(start, i - start));
        i += matched;
        start = i;
    }
    if (start < text.size()) parts.push_back(text.substr(start));
    return parts;
}

// Gives one number for each part, in order, so positions in the result match those in parts. The
// parser's error text is discarded.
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
    // True whatever the columns were: the warnings do not count as a failure.
    return true;
}

// No column has an output text at this level; nullopt keeps that apart from an empty text.
std::optional<std::string> TableItem::OutPut(int column) { return std::nullopt; }

// Empty pieces go to the parser as well, so each number keeps its column position, unlike in
// SpliteToInts.
std::vector<int> TableItem::SplitToInts(std::string_view text, int defaultValue) {
    return numbersOf<int>(engine::SplitKeepingEmpty(text, keyParser), CellParser::Int32, defaultValue);
}

std::vector<float> TableItem::SplitToFloats(std::string_view text, int defaultValue) {
    return numbersOf<float>(engine::SplitKeepingEmpty(text, keyParser), CellParser::Float, defaultValue);
}

std::vector<std::string> TableItem::SplitToString(std::string_view text) {
    return engine::SplitToStrings(text, keyParser);
}

std::vector<int> TableItem::SpliteToInts(std::string_view text, const std::vector<std::string_view>& separators,
                                         int defaultValue) {
    return numbersOf<int>(splitDroppingEmpty(text, separators), CellParser::Int32, defaultValue);
}

std::vector<float> TableItem::SpliteToFloats(std::string_view text, const std::vector<std::string_view>& separators,
                                             float defaultValue) {
    return numbersOf<float>(splitDroppingEmpty(text, separators), CellParser::Float, defaultValue);
}

// Needs at least two pieces and ignores further ones: "3_10_7" gives type 3 and count 10, while
// "3" throws.
RewardItem TableItem::RewardOfPair(std::string_view text) {
    auto pieces = engine::SplitKeepingEmpty(text, '_');
    if (pieces.size() < 2) throw TableError("'" + std::string(text) + "' is not a type_count pair");
    return RewardItem(static_cast<ItemType>(ParseDecimalInt(pieces[0])), ParseDecimalInt(pieces[1]));
}

// Turns the parser's empty result into an exception, for values where a default would pass for
// real data.
int TableItem::ParseDecimalInt(std::string_view text) {
    std::string error;
    auto value = CellParser::Int32(text, error);
    if (!value) throw TableError(error);
    return *value;
}

std::vector<RewardItem> TableItem::ParseRewardList(std::string_view text) {
    std::vector<RewardItem> rewards;
    for (std::string_view entry : engine::SplitKeepingEmpty(text, keyParser)) {
        auto pieces = engine::SplitKeepingEmpty(entry, '_');
        // Stricter on shape than RewardOfPair, but silent: "4" and "5_1_2" are skipped, as are
        // empty entries, so an empty text gives an empty list.
        if (pieces.size() != 2) continue;
        // An unreadable number in a two-piece entry throws, and the rewards gathered so far are
        // lost with it.
        rewards.emplace_back(static_cast<ItemType>(ParseDecimalInt(pieces[0])), ParseDecimalInt(pieces[1]));
    }
    return rewards;
}

} // namespace Game
