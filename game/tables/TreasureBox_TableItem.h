#pragma once

#include "game/core/types/RewardItem.h"
#include "game/tables/BoxShowItem.h"
#include "game/tables/FieldPairTable.h"
#include "game/tables/TableItem.h"
#include "game/tables/TreasureBoxRewardData.h"

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Game {

// A treasure box and its reward text ("type_count" fixed entries, "type_rate_min[_max]" random
// entries, "|" between entries); owns the list that each roll refills.
class TreasureBox_TableItem : public TableItem {
public:
    // Random entries by item type, types in the order first met, entries in text order.
    using RewardGroups = std::vector<std::pair<int, std::vector<TreasureBoxRewardData>>>;

    void CollectFields(FieldPairTable& table) override {
        table.addField(this, &TreasureBox_TableItem::id, "id");
        table.addField(this, &TreasureBox_TableItem::reward, "reward");
    }

    // Refills `rewardList` with the fixed entries, then one pick per random group, and returns a
    // copy: a list already handed out never changes under its holder.
    std::vector<RewardItem> GetBoxRandomReward();
    // The fixed entries as written, then one line per random group ("5" or "5-20").
    std::vector<BoxShowItem> GetBoxShowInfo() const;
    // One reward per group: a weighted pick, then a count within its bounds.
    static std::vector<RewardItem> GetReweardItemList(const RewardGroups& groups);
    static std::vector<BoxShowItem> GetReweardShowItemList(const RewardGroups& groups);

    int id = 0;
    std::string reward;
    std::vector<RewardItem> rewardList;

private:
    struct FixedEntry {
        int type = 0;
        int count = 0;
        std::string text; // the count as written
    };
    struct Parsed {
        std::vector<FixedEntry> fixed;
        RewardGroups groups;
    };
    // None (with an error) when a field is not a number.
    std::optional<Parsed> Parse() const;
};

} // namespace Game
