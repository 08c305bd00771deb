/*
 * Parses the rewards and the ad counts.
 */
#include "game/tables/DailyAdSet_TableItem.h"

namespace Game {

void DailyAdSet_TableItem::Init() {
    rewardList = ParseRewardList(Reward);
    // Appends to the list, so Init counts on running once per item.
    for (const std::string& part : SplitToString(AdNum)) adNumList.push_back(ParseDecimalInt(part));
}

} // namespace Game
