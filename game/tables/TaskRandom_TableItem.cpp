/*
 * Turns the reward text of a filled row into a flat list of integers, so "1_50|2_10" becomes 1,
 * 50, 2, 10.
 */
#include "game/tables/TaskRandom_TableItem.h"

namespace Game {

void TaskRandom_TableItem::Init() { rewardArr = SpliteToInts(reward, {"|", "_"}, -1); }

} // namespace Game
