/*
 * Wraps the offer's single reward in a list.
 */
#include "game/tables/DiamondStore_TableItem.h"

namespace Game {

void DiamondStore_TableItem::Init() { rewardList.push_back(RewardOfPair(rewardStr)); }

} // namespace Game
