/*
 * Turns a box's reward text into rolled rewards or into lines for display. Both public paths start
 * at Parse, which splits the text into fixed entries and random groups by item type, and both list
 * the fixed entries first. Rolling then draws one entry per group by weight and a count within its
 * bounds, while display merges the bounds of a whole group. The text is parsed anew on each call,
 * so a changed `reward` takes effect at once.
 */
#include "game/tables/TreasureBox_TableItem.h"

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/text/TextSplit.h"
#include "game/core/utils/LogMask.h"
#include "game/tables/CellParser.h"

#include <algorithm>

namespace Game {

namespace {

// A linear search keeps the groups in the order first met, where a map would sort them by type.
// The returned reference holds only until another group is added, so use it right away.
std::vector<TreasureBoxRewardData>& GroupOf(TreasureBox_TableItem::RewardGroups& groups, int type) {
    auto found = std::find_if(groups.begin(), groups.end(), [type](const auto& group) { return group.first == type; });
    if (found != groups.end()) return found->second;
    return groups.emplace_back(type, std::vector<TreasureBoxRewardData>{}).second;
}

// Weighted draw by running sum. With rates 10, 30 and 60 the sum is 100; a draw of 35 passes 10
// and stops at 40, the second entry. Rates are relative and need not add up to a fixed total.
// Returns null for an empty list or when no running sum reaches the draw.
const TreasureBoxRewardData* Pick(const std::vector<TreasureBoxRewardData>& entries) {
    float sum = 0.0f;
    for (const TreasureBoxRewardData& entry : entries) sum += entry.rewardRate;
    // The lower bound above zero keeps a leading entry of rate 0 from being chosen when the other
    // rates add up to more.
    const float drawn = engine::Random::Range(0.01f, sum);
    float running = 0.0f;
    for (const TreasureBoxRewardData& entry : entries) {
        running += entry.rewardRate;
        if (running >= drawn) return &entry;
    }
    return nullptr;
}

} // namespace

std::optional<TreasureBox_TableItem::Parsed> TreasureBox_TableItem::Parse() const {
    Parsed parsed;
    for (std::string_view piece : engine::SplitKeepingEmpty(reward, '|')) {
        const std::vector<std::string_view> fields = engine::SplitKeepingEmpty(piece, '_');
        // Pieces with another number of fields are skipped without an error, including the empty
        // piece after a trailing "|".
        if (fields.size() < 2 || fields.size() > 4) continue;
        std::string error;
        const std::optional<int> type = CellParser::Int32(fields[0], error);
        // Two fields hold the count at index 1; with three or four, index 1 is the rate and the
        // minimum moves to index 2. "5_30_4" has no maximum, so both bounds become 4.
        const std::optional<int> low = CellParser::Int32(fields[fields.size() == 2 ? 1 : 2], error);
        const std::optional<int> high = fields.size() == 4 ? CellParser::Int32(fields[3], error) : low;
        const std::optional<float> rate = fields.size() == 2 ? 0.0f : CellParser::Float(fields[1], error);
        if (!type || !low || !high || !rate) {
            engine::Debug::LogError("TreasureBox " + std::to_string(id) + " reward:" + LogMask::Excerpt(reward) +
                                    " error msg" + LogMask::Excerpt(error));
            // One bad number voids the whole box, entries already parsed included, so a caller
            // never gets a partial reward.
            return std::nullopt;
        }
        if (fields.size() == 2)
            parsed.fixed.push_back({*type, *low, std::string(fields[1])});
        else
            GroupOf(parsed.groups, *type).push_back({*type, *rate, *low, *high});
    }
    return parsed;
}

std::vector<RewardItem> TreasureBox_TableItem::GetBoxRandomReward() {
    // Cleared before parsing, so a failed parse leaves the list empty instead of holding the
    // previous roll.
    rewardList.clear();
    const std::optional<Parsed> parsed = Parse();
    if (!parsed) return rewardList;
    for (const FixedEntry& entry : parsed->fixed)
        rewardList.emplace_back(static_cast<ItemType>(entry.type), entry.count);
    for (const RewardItem& picked : GetReweardItemList(parsed->groups)) rewardList.push_back(picked);
    return rewardList;
}

std::vector<BoxShowItem> TreasureBox_TableItem::GetBoxShowInfo() const {
    std::vector<BoxShowItem> shown;
    const std::optional<Parsed> parsed = Parse();
    if (!parsed) return shown;
    for (const FixedEntry& entry : parsed->fixed) shown.push_back({entry.type, entry.text});
    for (BoxShowItem& line : GetReweardShowItemList(parsed->groups)) shown.push_back(std::move(line));
    return shown;
}

std::vector<RewardItem> TreasureBox_TableItem::GetReweardItemList(const RewardGroups& groups) {
    std::vector<RewardItem> picks;
    for (const auto& [type, entries] : groups) {
        const TreasureBoxRewardData* picked = Pick(entries);
        // The integer Range leaves out its upper bound, hence the + 1: bounds 1 and 3 draw from 1,
        // 2 and 3. A group without a pick still yields a reward, with count 0.
        const int count = picked ? engine::Random::Range(picked->rewardMinCount, picked->rewardMaxCount + 1) : 0;
        picks.emplace_back(static_cast<ItemType>(type), count);
    }
    return picks;
}

std::vector<BoxShowItem> TreasureBox_TableItem::GetReweardShowItemList(const RewardGroups& groups) {
    std::vector<BoxShowItem> lines;
    for (const auto& [type, entries] : groups) {
        if (entries.empty()) continue;
        int low = entries.front().rewardMinCount;
        int high = entries.front().rewardMaxCount;
        // Widens the bounds over all entries, whatever their rate: 5 to 10 and 8 to 20 show as
        // "5-20".
        for (const TreasureBoxRewardData& entry : entries) {
            low = std::min(low, entry.rewardMinCount);
            high = std::max(high, entry.rewardMaxCount);
        }
        lines.push_back({type, low == high ? std::to_string(low) : std::to_string(low) + "-" + std::to_string(high)});
    }
    return lines;
}

} // namespace Game
