/*
 * Rebuilds both lists from their texts, splitting rewardPos at "|".
 */
#include "game/tables/ModelTrip_TableItem.h"

namespace Game {

void ModelTrip_TableItem::Init() {
    rewardPosList = SpliteToInts(rewardPos, {"|"}, -1);
    rewardList = ParseRewardList(reward);
}

} // namespace Game
