/*
 * Derives the position and reward lists from their column texts.
 */
#include "game/tables/DailyActivity_TableItem.h"

namespace Game {

void DailyActivity_TableItem::Init() {
    rewardPosList = SpliteToInts(rewardPos, {"|"}, -1);
    rewardList = ParseRewardList(reward);
}

} // namespace Game
