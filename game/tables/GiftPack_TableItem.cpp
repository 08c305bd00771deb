/*
 * Turns the two raw reward texts into reward lists once the columns are filled.
 */
#include "game/tables/GiftPack_TableItem.h"

#include "engine/text/TextSplit.h"

#include <algorithm>

namespace Game {

void GiftPack_TableItem::Init() {
    rewardList = ParseRewardList(rewardStr);
    if (rewardSetStr.empty()) return;
    // Adds one SET entry per part, so two parts give two entries. This appends, whereas rewardList
    // is replaced on each Init.
    for (std::string_view part : engine::SplitKeepingEmpty(rewardSetStr, '_'))
        rewardSetList.emplace_back(ItemType::SET, ParseDecimalInt(part));
}

// Looks at rewardList only; entries of rewardSetList do not count.
bool GiftPack_TableItem::getRewardHaveSet() const {
    return std::ranges::any_of(rewardList, [](const RewardItem& item) { return item.itemType == ItemType::SET; });
}

} // namespace Game
